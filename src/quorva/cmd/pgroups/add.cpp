// `compute pgroups add <PGroup> <Instance>`: puts a VM instance into a placement group.

#include "platform/cli/args.h"
#include "quorva/cmd/pgroups/records.h"
#include "quorva/cmd/pgroups/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/pgroups/pgroups.h"

namespace quorva::cmd::pgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The cloud ID is read first; then the format is checked before the service is called, so an
// unknown --format fails with status 1 and leaves the group unchanged.
RunResult add(Command&, const std::vector<std::string>& args) {
  const std::string& pgroup = args[0];
  const std::string& instance = args[1];
  Log.Debugf("adding instance %s to pgroup %s", instance, pgroup);
  const std::string cloudID = config::Config().MustGetCloudID();
  if (!groupFormatKnown()) return 1;
  auto group = quorva::pgroups::Service->Add(cloudID, pgroup, instance);
  if (!group) {
    Log.Errorf("could not add instance to group: %v", group.error());
    return 1;
  }
  // The change has already been made at this point, so showChangedGroup turns a failed instance
  // listing into a warning and leaves the members as IDs.
  return showChangedGroup(*group);
}

}  // namespace

std::unique_ptr<Command> NewAddCmd() {
  auto cmd = std::make_unique<Command>("add <PGroup> <Instance>");
  cmd->shortText = "Add Instance to Placement Group";
  cmd->longText = "Add a VVM Instance to a Placement Group.";
  // Exactly two words are required, so args[0] and args[1] always exist in add.
  cmd->args = platform::cli::ExactArgs(2);
  cmd->run = add;
  return cmd;
}

}  // namespace quorva::cmd::pgroups

// `compute pgroups remove <PGroup> <Instance>`: takes a VM instance out of a placement group.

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

// Mirrors add: the format is checked after the cloud ID is read and before the service call, so a
// bad --format leaves the group untouched.
RunResult remove(Command&, const std::vector<std::string>& args) {
  const std::string& pgroup = args[0];
  const std::string& instance = args[1];
  Log.Debugf("removing instance %s from pgroup %s", instance, pgroup);
  const std::string cloudID = config::Config().MustGetCloudID();
  if (!groupFormatKnown()) return 1;
  auto group = quorva::pgroups::Service->Remove(cloudID, pgroup, instance);
  if (!group) {
    Log.Errorf("could not remove instance from group: %v", group.error());
    return 1;
  }
  // The removal has already happened, so showChangedGroup warns instead of failing when instances
  // cannot be listed, and keeps member IDs.
  return showChangedGroup(*group);
}

}  // namespace

std::unique_ptr<Command> NewRemoveCmd() {
  auto cmd = std::make_unique<Command>("remove <PGroup> <Instance>");
  cmd->shortText = "Remove Instance from Placement Group";
  cmd->longText = "Remove a VVM Instance from a Placement Group.";
  // Two words are required, so args[1] always exists.
  cmd->args = platform::cli::ExactArgs(2);
  cmd->run = remove;
  return cmd;
}

}  // namespace quorva::cmd::pgroups

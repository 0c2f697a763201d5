// `compute pgroups describe <PGroup>`: one placement group.

#include "platform/cli/args.h"
#include "quorva/cmd/pgroups/records.h"
#include "quorva/cmd/pgroups/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/pgroups/pgroups.h"
#include "quorva/util/completion/pgroups.h"

namespace quorva::cmd::pgroups {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The order matches add: cloud ID, then the format check, then the service, then the output. A bad
// --format therefore sends no request at all.
RunResult describe(Command&, const std::vector<std::string>& args) {
  const std::string& pgroup = args[0];
  Log.Debugf("describing pgroup %s", pgroup);
  const std::string cloudID = config::Config().MustGetCloudID();
  if (!groupFormatKnown()) return 1;
  auto group = quorva::pgroups::Service->Describe(cloudID, pgroup);
  if (!group) {
    Log.Error(group.error());
    return 1;
  }
  // This uses showGroup rather than showChangedGroup, so a failure to list instances is not
  // softened into a warning here.
  return showGroup(*group);
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <PGroup>");
  cmd->shortText = "Describe Placement Group";
  cmd->longText = "Describe a Placement Group.";
  cmd->args = platform::cli::ExactArgs(1);
  // The single group argument is completed from the placement groups, and ExactArgs(1) guarantees
  // that args[0] exists.
  cmd->validArgsFunction = util::completion::ValidArgsPlacementGroups;
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::pgroups

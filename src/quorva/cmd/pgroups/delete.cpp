// `compute pgroups delete <PGroup>`: deletes a placement group, without asking.

#include "platform/cli/args.h"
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

RunResult deleteGroup(Command&, const std::vector<std::string>& args) {
  const std::string& pgroup = args[0];
  Log.Debugf("deleting pgroup %s", pgroup);
  const std::string cloudID = config::Config().MustGetCloudID();
  if (auto deleted = quorva::pgroups::Service->Delete(cloudID, pgroup); !deleted) {
    Log.Error(deleted.error());
    return 1;
  }
  // The group as the user named it, although the request went out with its ID.
  Log.Infof("deleted placement group %s", pgroup);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDeleteCmd() {
  auto cmd = std::make_unique<Command>("delete <PGroup>");
  cmd->shortText = "Delete Placement Group";
  cmd->longText = "Delete a Placement Group.";
  cmd->args = platform::cli::ExactArgs(1);
  cmd->validArgsFunction = util::completion::ValidArgsPlacementGroups;
  cmd->run = deleteGroup;
  return cmd;
}

}  // namespace quorva::cmd::pgroups

// `compute volumes clones describe <VolumeCloneID>`: one clone request with its cloned volumes.

#include "quorva/clones/clones.h"
#include "quorva/cmd/volumes/clone/records.h"
#include "quorva/cmd/volumes/clone/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::volumes::clone {

using logging::Log;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Checks that the YAML format can be used before asking for the request, then hands the detail to
// displayCloneDetail, whose result becomes the exit status.
RunResult v2CloneReqDescribe(Command&, const std::vector<std::string>& args) {
  const std::string cloudID = cloneCommandCloudID("v2-clone-request-describe");
  if (!formatKnown("yaml", "clone")) return 1;
  auto detail = clones::Service->Describe(cloudID, args[0]);
  if (!detail) {
    // A failed lookup logs the service error and returns 1 without rendering anything.
    Log.Errorf("issue retrieving request detail: %v", detail.error());
    return 1;
  }
  return displayCloneDetail(*detail);
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <VolumeCloneID>");
  cmd->shortText = "Describe a Volume Clone Request";
  cmd->longText = "Describe a Volume Clone Request";
  // args[0] in v2CloneReqDescribe relies on this check of the one VolumeCloneID parameter.
  cmd->args = util::CheckNamedParams({{"VolumeCloneID", "one"}});
  cmd->run = v2CloneReqDescribe;
  return cmd;
}

}  // namespace quorva::cmd::volumes::clone

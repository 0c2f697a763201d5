// `compute instances describe <InstanceName>`: one VM instance in full, with its attached volumes.

#include "quorva/cmd/instances/records.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/config/command_cloud.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/completion/instances.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// Reads the instance, then the volumes listed for it, and renders both as one record in yaml; the
// first failing read is returned as is and nothing is rendered.
std::expected<void, Error> describeInstance(const std::string& cloudID, const std::string& instance) {
  auto vm = quorva::instances::Service->Describe(cloudID, instance);
  if (!vm) return std::unexpected(std::move(vm.error()));
  auto vols = quorva::volumes::Service->List(cloudID, instance, false);
  if (!vols) return std::unexpected(std::move(vols.error()));
  return util::renderer::Render(loadVVMInstance(cloudID, *vm, *vols), "yaml");
}

RunResult describe(Command&, const std::vector<std::string>& args) {
  // The verb passed to CommandCloudID is "describe"; with no cloud ID the command ends with 1
  // before any read.
  auto cloudID = config::CommandCloudID("describe");
  if (!cloudID) return 1;
  // Only the first argument is used; the args check set in NewDescribeCmd asks for one
  // InstanceName.
  const std::string& instance = args[0];
  Log.Debugf("Using \"%s\" CloudID and \"%s\" VM Instance\n", *cloudID, instance);
  // A failure of either read or of rendering is logged once, with advice to check the name with
  // the list command, and gives exit code 1.
  if (auto shown = describeInstance(*cloudID, instance); !shown) {
    Log.Error(msgs::GetErrorWhileDoingAdvice(
        "describe", instance, "VM Instance", shown.error(),
        msgs::GetVerifyAdvice("VM Instance", {"quorva compute instances list"})));
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDescribeCmd() {
  auto cmd = std::make_unique<Command>("describe <InstanceName>");
  cmd->shortText = Localize("QuorvaInstanceDescribeShort", "Describe VM Instance");
  cmd->longText =
      Localize("QuorvaInstanceDescribeLong",
               "Describe VM Instance with details.\n Output format depends on --format option.\n Note "
               "that InstanceID can be used as parameter instead of InstanceName.");
  cmd->args = util::CheckNamedParams({{"InstanceName", "one"}}, {"quorva compute instances list"});
  cmd->validArgsFunction = util::completion::ValidArgsInstances;
  // describe ignores the Command it receives; all its input comes from args and the cloud ID
  // lookup.
  cmd->run = describe;
  return cmd;
}

}  // namespace quorva::cmd::instances

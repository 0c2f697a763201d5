/*
 * Runs a VM instance state action over named instances, and builds the verb command that triggers
 * it. newActionCmd sets up a command whose run closure passes its arguments and fixed action word
 * to actionVVMInstances. That function resolves the cloud ID once, then confirms, validates and
 * sends the action for each name, and collects cancellations and failures for one report at the
 * end.
 */
#include "quorva/cmd/instances/action.h"

#include "quorva/config/command_cloud.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/completion/instances.h"
#include "quorva/util/named_params.h"
#include "quorva/util/prompt.h"

namespace quorva::cmd::instances {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

constexpr std::string_view kVMInstance = "VM Instance";

}  // namespace

RunResult actionVVMInstances(const std::vector<std::string>& names, const std::string& action, bool quiet) {
  // With no cloud ID, nothing is attempted and no name is processed.
  auto cloudID = config::CommandCloudID("actionVVMInstances");
  if (!cloudID) return 1;
  msgs::OwnText canceled, failures;
  // One body is built once and sent for every name.
  models::VVMInstanceAction body;
  body.Action = action;
  for (const std::string& name : names) {
    // A declined confirmation skips that name without stopping the loop. Cancellations alone leave
    // the status at 0.
    if (!quiet && !util::ConfirmActionOnResourceTypeAndResource(action, kVMInstance, name)) {
      canceled += msgs::GetActionCanceled(action, name, kVMInstance) + "\n";
      continue;
    }
    // Valid is checked before Action, so a name that fails Valid never gets a request.
    if (auto valid = quorva::instances::Service->Valid(*cloudID, name); !valid) {
      failures += msgs::GetErrorWhileDoing(action, name, kVMInstance, valid.error()) + "\n";
      continue;
    }
    if (auto sent = quorva::instances::Service->Action(*cloudID, name, body); !sent) {
      failures += msgs::GetErrorWhileDoing(action, name, kVMInstance, sent.error()) + "\n";
      continue;
    }
    Log.Info(msgs::GetLaunchingOperation(action, name, kVMInstance));
  }
  if (!canceled.text.empty()) Log.Warning(canceled);
  if (!failures.text.empty()) {
    Log.Error(failures);
    return 1;
  }
  return 0;
}

std::unique_ptr<Command> newActionCmd(std::string use, std::string shortText, std::string longText,
                                      std::string action, std::string quietUsage) {
  auto cmd = std::make_unique<Command>(std::move(use));
  cmd->shortText = std::move(shortText);
  cmd->longText = std::move(longText);
  cmd->args = util::CheckNamedParams({{"InstanceName", "many"}}, {"quorva compute instances list"});
  cmd->validArgsFunction = util::completion::ValidArgsInstances;
  // quiet is null when no quietUsage was given. The flag lives in cmd's flag set, so the pointer
  // stays valid as long as cmd does.
  const Flag* quiet =
      quietUsage.empty() ? nullptr : &cmd->Flags().Bool("quiet", "q", false, std::move(quietUsage));
  cmd->run = [action = std::move(action), quiet](Command&, const std::vector<std::string>& args) {
    Log.Debugf("%s", action);
    // With no flag, quiet is always true and no prompt is shown. With a flag, quiet is true only
    // when it is set.
    return actionVVMInstances(args, action, !quiet || quiet->Bool());
  };
  return cmd;
}

}  // namespace quorva::cmd::instances

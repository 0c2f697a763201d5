// `setboot <VolumeName> --instance <VM>`: makes a volume the boot volume of a VM instance. Built with
// its flags, but attached to no group, so it cannot be run.

#include "quorva/cmd/volumes/common.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/completion/volumes.h"
#include "quorva/util/named_params.h"
#include "quorva/util/prompt.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Steps run in order: cloud ID, check that the volume is valid, confirmation, then the boot
// change. An early failure stops before the user is prompted.
RunResult setBoot(const Flag& quietFlag, const Flag& instanceFlag, const std::vector<std::string>& args) {
  Log.Debug("setboot");
  const bool quiet = quietFlag.Bool();
  Log.Debugf("paramQuiet=%v", quiet);
  auto cloudID = config::CommandCloudID();
  // Returns 1 with no message of its own when no cloud ID is available.
  if (!cloudID) return 1;
  const std::string& volume = args[0];
  const std::string instance = instanceFlag.String();
  // The volume is checked before prompting, so a bad name fails without asking the user anything.
  if (auto valid = quorva::volumes::Service->Valid(*cloudID, volume, ""); !valid) {
    Log.Errorf("%v", valid.error());
    return 1;
  }
  // --quiet skips the prompt. Otherwise the message fills {{.VM}} and {{.Vol}} from the instance
  // and volume names, and its text names no as the default answer.
  const bool confirmed =
      quiet ||
      util::PromptForConfirmation(Localize(
          "Confirmation3",
          "WARNING: setting of the \"{{.VM}}\" VM Instance boot order must be manually updated on the VM to "
          "reflect the \"{{.Vol}}\" Volume you want the VM to boot from. Do you want to continue? "
          "(1=yes/[0=no])",
          {{"VM", instance}, {"Vol", volume}}));
  // Declining is not a failure: a warning is logged and the exit code is 0.
  if (!confirmed) {
    Log.Warning(msgs::GetSetBootCanceled(instance, volume));
    return 0;
  }
  Log.Debugf("Setting \"%s\" Volume as boot Volume of \"%s\" VM Instance", volume, instance);
  // Note the argument order: instance before volume.
  if (auto set = quorva::volumes::Service->SetBoot(*cloudID, instance, volume); !set) {
    Log.Errorf("%v\n", set.error());
    return 1;
  }
  Log.Info(msgs::GetSetBoot(volume, instance));
  return 0;
}

}  // namespace

// --instance is required and --quiet defaults to false.
std::unique_ptr<Command> NewSetBootCmd() {
  auto cmd = std::make_unique<Command>("setboot <VolumeName>");
  cmd->shortText = Localize("QuorvaVolumeSetBootShort", "Set as boot Volume");
  cmd->longText =
      Localize("QuorvaVolumeSetBootLong",
               "Set a Volume as a boot Volume of a VMInstance.\n Note that VolumeID can be used as "
               "parameter instead of VolumeName.");
  cmd->args = util::CheckNamedParams({{"VolumeName", "one"}}, {"quorva compute volumes list"});
  cmd->validArgsFunction = util::completion::ValidArgsVolumes;
  const auto& quiet = cmd->Flags().Bool("quiet", "q", false, msgs::QuorvaGlobalParamSetBootQuiet);
  const auto& instance =
      cmd->Flags()
          .String("instance", "i", "", Localize("QuorvaVolumeSetBootInstanceName", "VM Instance Name"))
          .Required();
  // Captures the flags by reference, so the run reads the values parsed into the command's own
  // flag set.
  cmd->run = [&quiet, &instance](Command&, const std::vector<std::string>& args) {
    return setBoot(quiet, instance, args);
  };
  return cmd;
}

}  // namespace quorva::cmd::volumes

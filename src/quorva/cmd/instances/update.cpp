// `compute instances update <InstanceName> [options]`: changes the name, processors, memory, pin
// policy, licences or (with the "spp" feature) virtual cores of one VM instance. Every option
// problem is reported at once, before the instance is looked up and the change is sent.

#include "quorva/cmd/instances/options.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/instances.h"
#include "quorva/util/named_params.h"
#include "quorva/util/validation_basket.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

bool validPinPolicy(const std::string& value) {
  return value == "hard" || value == "none" || value == "soft";
}

RunResult update(Command& cmd, const std::vector<std::string>& args) {
  Log.Debug("update");
  const std::string& instance = args[0];
  const auto& flags = cmd.Flags();
  const std::string name = flags.Lookup("name")->String();
  const double cores = flags.Lookup("cores")->Float();
  const std::string procType = flags.Lookup("proctype")->String();
  const double memory = flags.Lookup("memory")->Float();
  const std::string pinPolicy = flags.Lookup("pinPolicy")->String();

  auto problems = util::NewValidationBasket();
  models::VVMInstanceUpdate body;
  const bool sppOn = userprefs::Prefs().IsFeatureEnabled("spp");
  const platform::cli::Flag* vcFlag = flags.Lookup("virtualCores");
  const bool vcGiven = sppOn && vcFlag && vcFlag->Changed();
  std::optional<std::int64_t> vcpus;
  if (vcGiven) {
    vcpus = vcFlag->Int();
    if (cores > 0 && cores > static_cast<double>(*vcpus)) {
      problems.Add("Option \"--virtualCores\" must be greater or equal to than \"--cores %v\"\n", cores);
    }
    body.VirtualCores = models::VirtualCores{};
    body.VirtualCores->Assigned = *vcpus;
  }
  Log.Debugf(
      "paramVvmName=%s, paramVvmCores=%-4f, paramVvmProcType=%s, paramVvmMemory=%-4f, paramPinPolicy=%s, "
      "vcpus=%v",
      name, cores, procType, memory, pinPolicy, vcpus ? std::to_string(*vcpus) : std::string("<nil>"));

  if (name.empty() && cores == 0 && procType.empty() && memory == 0 && pinPolicy.empty()) {
    if (sppOn && !vcGiven) {
      problems.Add(msgs::GetErrorAtLeastOneChangeReq(
          {"name", "cores", "proctype", "memory", "pinpolicy", "virtualCores"}));
    } else if (!sppOn) {
      problems.Add(msgs::GetErrorAtLeastOneChangeReq({"name", "cores", "proctype", "memory", "pinpolicy"}));
    }
  }
  auto cloudID = config::Config().GetCloudID();
  if (!cloudID) problems.Add(cloudID.error().Text());
  if (!pinPolicy.empty()) {
    if (validPinPolicy(pinPolicy)) {
      body.PinPolicy = pinPolicy;
    } else {
      problems.Add(msgs::GetInvalidValue("--pinPolicy", pinPolicy));
      problems.Add(msgs::OptionMustBeOneOf("--pinPolicy", {"none", "soft", "hard"}));
    }
  }
  auto [licenses, licenseValues] = validateLicenses(cmd);
  problems.FailWhenValidationErrors(cmd);

  body.ServerName = name;
  body.Processors = cores;
  body.ProcType = procType;
  body.Memory = memory;
  if (!licenseValues.empty()) body.SoftwareLicenses = licenses;

  if (auto valid = quorva::instances::Service->Valid(*cloudID, instance); !valid) {
    Log.Error(msgs::GetErrorWhileDoing("update", instance, "VM Instance", valid.error()));
    return 1;
  }
  auto updated = quorva::instances::Service->Update(*cloudID, instance, body);
  if (updated && updated->empty()) updated = std::unexpected(Error("vvmInstanceID == \"\""));
  if (!updated) {
    Log.Error(msgs::GetErrorWhileDoing("update", instance, "VM Instance", updated.error()));
    return 1;
  }
  Log.Info(msgs::GetLaunchingOperation("update", instance, "VM Instance"));
  return 0;
}

void preRun(Command& cmd, const std::vector<std::string>& args) {
  Log.Debug("PreRun");
  maybeRequireDWSUsers(cmd, args);
}

}  // namespace

std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update <InstanceName>");
  cmd->shortText = Localize("QuorvaInstanceUpdateShort", "Update a VM Instance");
  cmd->longText =
      Localize("QuorvaInstanceUpdateLong",
               "Update a VM Instance in Norvan Vantor Cloud.\n Note that InstanceID can be used as "
               "parameter instead of InstanceName.");
  cmd->args = util::CheckNamedParams({{"InstanceName", "one"}}, {"quorva compute instances list"});
  cmd->validArgsFunction = util::completion::ValidArgsInstances;
  cmd->preRun = preRun;
  cmd->run = update;
  auto& flags = cmd->Flags();
  flags.String("name", "n", "", Localize("QuorvaInstanceUpdateParamName", "New name of the VM Instance"));
  flags.Float(
      "cores", "c", 0,
      Localize("QuorvaInstanceUpdateParamCores", "New number of cores to allocate to the VM instance"));
  flags.String("proctype", "t", "",
               Localize("QuorvaInstanceUpdateParamProctype",
                        "New Processing Type (must be one of {\"dedicated\", \"shared\", \"capped\"})"));
  flags.Float(
      "memory", "m", 0,
      Localize("QuorvaInstanceUpdateParamMemory", "New memory size (in GB) to allocate to the VM instance"));
  flags.String("pinPolicy", "P", "",
               Localize("QuorvaInstanceUpdateParamPinPolicy",
                        "New VM pinning policy (must be one of {\"none\", \"soft\", \"hard\"})"));
  flagLicenses(*cmd);
  flagDwsUsers(*cmd);
  if (userprefs::Prefs().IsFeatureEnabled("spp")) {
    flags.Int(
        "virtualCores", "", 0,
        "For a VM instance within an SPP, set the Virtual Cores.\nThis must be greater than or equal to the "
        "--cores\nand has further constraints based on the given --systype.");
  }
  return cmd;
}

}  // namespace quorva::cmd::instances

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
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Only these three exact lowercase spellings pass. An empty value never gets here, because update
// skips the check when --pinPolicy is empty.
bool validPinPolicy(const std::string& value) {
  return value == "hard" || value == "none" || value == "soft";
}

// The flags of update, as the command defined them; virtualCores only while the feature "spp" is on.
struct UpdateFlags {
  const Flag& name;
  const Flag& cores;
  const Flag& procType;
  const Flag& memory;
  const Flag& pinPolicy;
  const Flag& license;
  const Flag& dwsUsers;
  // Held as a pointer, unlike the other flags, because it is null when the feature was off as the
  // command was built. update also rechecks the feature before reading it.
  const Flag* virtualCores;
};

// Returns 0 once Update has accepted the change. It returns 1 when the Valid lookup fails, or when
// Update fails or names no instance.
RunResult update(const UpdateFlags& flags, Command& cmd, const std::vector<std::string>& args) {
  Log.Debug("update");
  // Relies on the argument check set in NewUpdateCmd requiring exactly one InstanceName.
  const std::string& instance = args[0];
  const std::string name = flags.name.String();
  // Zero cores or memory means the option was not given, matching the flag defaults of 0.
  const double cores = flags.cores.Float();
  const std::string procType = flags.procType.String();
  const double memory = flags.memory.Float();
  const std::string pinPolicy = flags.pinPolicy.String();

  auto problems = util::NewValidationBasket();
  models::VVMInstanceUpdate body;
  const bool sppOn = userprefs::Prefs().IsFeatureEnabled("spp");
  const Flag* vcFlag = flags.virtualCores;
  // Virtual cores count only when spp is on now, the flag exists, and the user set it. A default 0
  // is never sent.
  const bool vcGiven = sppOn && vcFlag && vcFlag->Changed();
  std::optional<std::int64_t> vcpus;
  if (vcGiven) {
    vcpus = vcFlag->Int();
    // Compared only when --cores is positive. For example, --cores 2.5 with --virtualCores 2 adds
    // a problem, while --virtualCores 3 passes because 2.5 <= 3.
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

  // No change option given. With spp on, the request fails only if --virtualCores is also missing,
  // and the listed options include it. With spp off, the five-option list is used.
  if (name.empty() && cores == 0 && procType.empty() && memory == 0 && pinPolicy.empty()) {
    if (sppOn && !vcGiven) {
      problems.Add(msgs::GetErrorAtLeastOneChangeReq(
          {"name", "cores", "proctype", "memory", "pinpolicy", "virtualCores"}));
    } else if (!sppOn) {
      problems.Add(msgs::GetErrorAtLeastOneChangeReq({"name", "cores", "proctype", "memory", "pinpolicy"}));
    }
  }
  // A missing cloud ID is collected with the option problems rather than reported on its own.
  auto cloudID = config::Config().GetCloudID();
  if (!cloudID) problems.Add(cloudID.error());
  // An invalid policy adds two problems, the bad value and the allowed set, and leaves
  // body.PinPolicy unset.
  if (!pinPolicy.empty()) {
    if (validPinPolicy(pinPolicy)) {
      body.PinPolicy = pinPolicy;
    } else {
      problems.Add(msgs::GetInvalidValue("--pinPolicy", pinPolicy));
      problems.Add(msgs::OptionMustBeOneOf("--pinPolicy", {"none", "soft", "hard"}));
    }
  }
  // Licenses are validated before the basket is reported. licenseValues decides below whether any
  // licenses go into the body.
  auto [licenses, licenseValues] = validateLicenses(flags.license, flags.dwsUsers);
  problems.FailWhenValidationErrors(cmd);

  // Name, processors, proc type and memory are copied even when empty or zero. Licenses, by
  // contrast, are added only when values were given.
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
  // An update that succeeds but names no instance ID is turned into an error, so the same failure
  // path below reports it.
  if (updated && updated->empty()) updated = std::unexpected(Error("vvmInstanceID == \"\""));
  if (!updated) {
    Log.Error(msgs::GetErrorWhileDoing("update", instance, "VM Instance", updated.error()));
    return 1;
  }
  // Success is reported as an operation being launched for the instance.
  Log.Info(msgs::GetLaunchingOperation("update", instance, "VM Instance"));
  return 0;
}

}  // namespace

// Defines update with one instance name or ID, its option flags, and a preRun that calls
// maybeRequireDWSUsers on the license and dws-users flags before update runs.
std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update <InstanceName>");
  cmd->shortText = Localize("QuorvaInstanceUpdateShort", "Update a VM Instance");
  cmd->longText =
      Localize("QuorvaInstanceUpdateLong",
               "Update a VM Instance in Norvan Vantor Cloud.\n Note that InstanceID can be used as "
               "parameter instead of InstanceName.");
  cmd->args = util::CheckNamedParams({{"InstanceName", "one"}}, {"quorva compute instances list"});
  cmd->validArgsFunction = util::completion::ValidArgsInstances;
  auto& flags = cmd->Flags();
  auto& name =
      flags.String("name", "n", "", Localize("QuorvaInstanceUpdateParamName", "New name of the VM Instance"));
  auto& cores = flags.Float(
      "cores", "c", 0,
      Localize("QuorvaInstanceUpdateParamCores", "New number of cores to allocate to the VM instance"));
  auto& procType =
      flags.String("proctype", "t", "",
                   Localize("QuorvaInstanceUpdateParamProctype",
                            "New Processing Type (must be one of {\"dedicated\", \"shared\", \"capped\"})"));
  auto& memory = flags.Float(
      "memory", "m", 0,
      Localize("QuorvaInstanceUpdateParamMemory", "New memory size (in GB) to allocate to the VM instance"));
  auto& pinPolicy =
      flags.String("pinPolicy", "P", "",
                   Localize("QuorvaInstanceUpdateParamPinPolicy",
                            "New VM pinning policy (must be one of {\"none\", \"soft\", \"hard\"})"));
  auto& license = flagLicenses(*cmd);
  auto& dwsUsers = flagDwsUsers(*cmd);
  // --virtualCores is defined only if spp was on when the command was built; otherwise this
  // pointer stays null.
  const Flag* virtualCores = nullptr;
  if (userprefs::Prefs().IsFeatureEnabled("spp")) {
    virtualCores = &flags.Int(
        "virtualCores", "", 0,
        "For a VM instance within an SPP, set the Virtual Cores.\nThis must be greater than or equal to the "
        "--cores\nand has further constraints based on the given --systype.");
  }
  // The lambda keeps references to flags obtained from cmd->Flags(), so it reads their values at
  // run time, not their values now.
  cmd->preRun = [&license, &dwsUsers](Command&, const std::vector<std::string>&) {
    Log.Debug("PreRun");
    maybeRequireDWSUsers(license, dwsUsers);
  };
  // given is captured by value, but its members are still references into the command's flags,
  // read afresh on each run.
  const UpdateFlags given{name, cores, procType, memory, pinPolicy, license, dwsUsers, virtualCores};
  cmd->run = [given](Command& c, const std::vector<std::string>& args) { return update(given, c, args); };
  return cmd;
}

}  // namespace quorva::cmd::instances

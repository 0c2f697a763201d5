// `compute instances clone <InstanceID> <CloneName> [options]`: a new VM instance made from an
// existing one. The SSH key, networks and volumes are checked first and all problems reported at
// once; the new instance is shown as the service returns it.

#include "platform/cli/args.h"
#include "quorva/cmd/instances/options.h"
#include "quorva/cmd/instances/records.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/instances.h"
#include "quorva/util/renderer/render.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::instances {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The flags of clone, as the command defined them.
struct CloneFlags {
  // Clones a VM instance. CloneFlags carries references to the flags that NewCloneCmd defines; the
  // run lambda copies it, and clone reads the values only at run time. clone takes sizes straight
  // from the flags and builds the body from the validated key name, the validated networks and the
  // volume list. It then sends the body with the source as typed and renders the returned instance
  // through loadVVMInstance.
  const Flag& keypair;
  const Flag& memory;
  const Flag& procType;
  const Flag& cores;
  const Flag& license;
  const Flag& dwsUsers;
  const Flag& volume;
  const Flag& network;
};

RunResult clone(const CloneFlags& flags, const std::vector<std::string>& args) {
  Log.Debug("clone");
  const std::string& source = args[0];
  const std::string& cloneName = args[1];
  const std::string cloudID = config::Config().MustGetCloudID();
  // The format is checked before any validation or request, so a bad format ends the run with 1
  // and nothing is sent.
  if (!util::renderer::CheckFormat("yaml", {.LogError = true})) return 1;
  const double cores = flags.cores.Float();
  const std::string procType = flags.procType.String();
  const double memory = flags.memory.Float();

  msgs::OwnText problems;
  auto [keyName, keyProblem] = validateKeypair(flags.keypair);
  // Each validator returns a value and a problem text. An empty text means the value passed.
  if (!keyProblem.text.empty()) problems += keyProblem + "\n";
  auto [networks, networkProblem] = validateNetworks(flags.network, cloudID);
  if (!networkProblem.text.empty()) problems += networkProblem + "\n";
  const std::vector<std::string>& volumeValues = flags.volume.StringList();
  for (const std::string& volume : volumeValues) {
    // Volumes are tested with an empty storage type, and every failing one is listed.
    if (auto valid = quorva::volumes::Service->Valid(cloudID, volume, ""); !valid) {
      problems += msgs::GetOptionIncorrectValue("--volume", volume, valid.error()) + "\n";
    }
  }
  // Licenses are read here but add nothing to the problems gathered above.
  auto [licenses, licenseValues] = validateLicenses(flags.license, flags.dwsUsers);
  if (!problems.text.empty()) {
    Log.Error(msgs::GetCannotGetClone(cloneName, "VM Clone", problems));
    return 1;
  }

  models::VVMInstanceClone body;
  body.Name = cloneName;
  body.Processors = cores;
  body.ProcType = procType;
  body.Memory = memory;
  body.KeyPairName = keyName;
  // Networks is always set, from the validated values rather than the raw flag text.
  body.Networks.emplace();
  for (auto& network : networks) body.Networks->push_back(std::move(network));
  body.VolumeIDs = volumeValues;
  // Licenses are sent only when at least one value was given.
  if (!licenseValues.empty()) body.SoftwareLicenses = licenses;

  auto cloned = quorva::instances::Service->Clone(cloudID, source, body);
  if (!cloned) {
    Log.Errorf("error cloning instance: %v", cloned.error());
    return 1;
  }
  // The reply is loaded again as a full instance for display. A render failure also gives exit
  // code 1.
  return util::renderer::Render(loadVVMInstance(cloudID, *cloned, {}), "yaml", {.LogError = true}) ? 0 : 1;
}

}  // namespace

std::unique_ptr<Command> NewCloneCmd() {
  auto cmd = std::make_unique<Command>("clone <InstanceID> <CloneName> [options]");
  cmd->shortText = "Clone a VM Instance";
  cmd->longText = "Clone a VM instance";
  // The pool note is added only while the spp feature is on.
  if (userprefs::Prefs().IsFeatureEnabled("spp")) {
    cmd->longText +=
        "\n\nNOTE: when the source VM Instance is in a Shared Processor Pool (SPP),\nthe cloned VM Instance "
        "will also "
        "be placed into that same SPP.";
  }
  // Exactly two arguments are taken: the source instance and the name of the clone.
  cmd->args = platform::cli::ExactArgs(2);
  cmd->validArgsFunction = util::completion::ValidArgsInstances;
  auto& keypair = flagKeypair(*cmd);
  auto& memory = flagMemory(*cmd);
  auto& procType = flagProcType(*cmd);
  auto& cores = flagCores(*cmd);
  auto& license = flagLicenses(*cmd);
  auto& dwsUsers = flagDwsUsers(*cmd);
  auto& volume = flagVolume(*cmd);
  auto& network = flagNetwork(*cmd).Required();
  // Runs after parsing and before run, with the license and DWS-user flags.
  cmd->preRun = [&license, &dwsUsers](Command&, const std::vector<std::string>&) {
    maybeRequireDWSUsers(license, dwsUsers);
  };
  const CloneFlags given{keypair, memory, procType, cores, license, dwsUsers, volume, network};
  cmd->run = [given](Command&, const std::vector<std::string>& args) { return clone(given, args); };
  return cmd;
}

}  // namespace quorva::cmd::instances

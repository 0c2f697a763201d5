// `compute instances attach-volume <InstanceName> --volume <VolumeID>`: every volume given, attached by
// one request; the service judges the volumes.

#include "quorva/cmd/instances/target.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/completion/volumes.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Runs attach-volume: takes every --volume value, puts the list unchanged into one VolumesAttach
// body, checks the instance to get its cloud ID and sends AttachVolumes once. No volume is checked
// here. After a successful reply it writes one info line per volume, in the order given. Any
// failure gives exit code 1.
RunResult attachVolume(Command& cmd, const std::vector<std::string>& args, const Flag& volumeFlag) {
  const std::string& instance = args[0];
  const std::vector<std::string> volumes = volumeFlag.StringList();
  Log.Debugf("paramVolumes=%v", volumes);
  models::VolumesAttach body;
  // The list is sent as typed, names and IDs alike, duplicates included.
  body.VolumeIDs = volumes;
  auto cloudID = cloudOfReadableInstance("attach-volume", instance);
  if (!cloudID) return 1;
  if (auto attached = changedInstance(quorva::instances::Service->AttachVolumes(*cloudID, instance, body));
      !attached) {
    Log.Error(msgs::GetErrorWhileDoing("attach-volume", instance, kInstance, attached.error()));
    return 1;
  }
  // These lines are written only after the single request succeeded. They say the attach has
  // started, because completion is not immediate.
  for (const std::string& volume : volumes) {
    Log.Info(
        Localize("AttachedVolume",
                 "\"{{.Volume}}\" Volume being attached to \"{{.VM}}\" VM Instance (complete attach is not "
                 "immediate)",
                 {{"Volume", volume}, {"VM", instance}}));
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewAttachVolumeCmd() {
  auto cmd = oneInstanceCommand(
      "attach-volume <InstanceName> --volume <VolumeID> (several --volume allowed)",
      Localize("QuorvaInstanceAttachVolumeShort", "Attach volumes to a VM Instance"),
      Localize(
          "QuorvaInstanceAttachVolumesLong",
          "Attach volumes to a VM Instance in Norvan Vantor Cloud.\n Note that InstanceID can be used as "
          "parameter instead of InstanceName."));
  auto& volumeFlag =
      cmd->Flags()
          .StringList(
              "volume", "v", {},
              Localize(
                  "QuorvaInstanceAttachVolumesParam",
                  "Volume to attach to the VM Instance (note that 'VolumeName' or 'VolumeID' can be used. "
                  "Several --volume allowed) (required)"))
          .Required()
          .Complete(util::completion::ValidArgsVolumes);
  // The flag is captured by reference, so the list is read when the command runs.
  cmd->run = [&volumeFlag](Command& c, const std::vector<std::string>& args) {
    return attachVolume(c, args, volumeFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::instances

// `compute instances detach-volume <InstanceName> --volume <VolumeName>`: each volume given, one after
// the other, after a check that it exists; a failure does not stop the others, and all failures are
// reported together at the end with a summary.

#include "quorva/cmd/instances/target.h"
#include "quorva/cmd/instances/verbs.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/util/completion/volumes.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::instances {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Outcome of the loop: the volumes detached and those not, each in the order given.
struct Detached {
  std::vector<std::string> detached;
  std::vector<std::string> notDetached;
  msgs::OwnText failures;  // one entry and a line break per volume not detached
};

// Goes through volumes in order; each is first checked with the volumes service and only then
// detached, and a failure in either step is recorded without stopping the loop.
Detached detachMultiVolumes(const std::string& cloudID, const std::string& instance,
                            const std::vector<std::string>& volumes) {
  Detached d;
  for (const std::string& volume : volumes) {
    Log.Debugf("Checking \"%s\" %s before detach\n", volume, "Volume");
    std::expected<void, Error> done = quorva::volumes::Service->Valid(cloudID, volume, "");
    if (done) {
      Log.Debugf("Detaching \"%s\" %s", volume, "Volume");
      Log.Debugf("Detaching \"%s\" Volume from \"%s\" VM Instance ...\n", volume, instance);
      done = changedInstance(quorva::instances::Service->DetachVolume(cloudID, instance, volume));
    }
    // Each failure appends a non-empty line to failures, so failures.text is empty exactly when
    // notDetached is, which detachVolume relies on.
    if (!done) {
      d.failures += msgs::GetErrorWhileDoingFor("detach-volume", volume, "Volume", done.error()) + "\n";
      d.notDetached.push_back(volume);
      continue;
    }
    // Each success is logged at once, before the next volume is tried.
    Log.Info(Localize("DetachedVolume", "\"{{.Volume}}\" Volume detached from \"{{.VM}}\" VM Instance",
                      {{"Volume", volume}, {"VM", instance}}) +
             "\n");
    d.detached.push_back(volume);
  }
  return d;
}

RunResult detachVolume(Command& cmd, const std::vector<std::string>& args, const Flag& volumeFlag) {
  const std::string& instance = args[0];
  // Every --volume given is collected; the flag is required, so the list has at least one entry.
  const std::vector<std::string> volumes = volumeFlag.StringList();
  Log.Debugf("paramVolumes=%v", volumes);
  // The instance is looked up before any volume is touched; if that fails the command ends with 1.
  auto cloudID = cloudOfReadableInstance("detach-volume", instance);
  if (!cloudID) return 1;

  const Detached d = detachMultiVolumes(*cloudID, instance, volumes);
  if (!d.detached.empty()) Log.Debugf("\"%s\" %s detach launched.", msgs::Join(d.detached, " "), "Volume(s)");
  // E.g. volumes a, b, c with b failing: detached is [a c] and the summary reads "Detach volumes
  // of 2 Volumes(s) out of 3 have been done : [a c]".
  const msgs::OwnText summary =
      d.detached.empty()
          ? Localize("NoDetachVolumeLaunched", "No Detach volume has been launched")
          : Localize("DetachVolumesLaunched",
                     "Detach volumes of {{.NbDetached}} {{.ObjType}} out of {{.NbToDetach}} have been done : "
                     "{{.DechatedVol}}",
                     {{"NbDetached", d.detached.size()},
                      {"ObjType", "Volumes(s)"},
                      {"NbToDetach", volumes.size()},
                      {"DechatedVol", "[" + msgs::Join(d.detached, " ") + "]"}});
  // All failures go into one error log with the comma-joined volumes not detached and the summary,
  // and the exit code is 1 even when some volumes were detached.
  if (!d.failures.text.empty()) {
    Log.Error(msgs::GetErrorWhileDoingForAdvice("detach-volume", instance, kInstance,
                                                msgs::Join(d.notDetached, ","), "Volume(s)",
                                                Error(d.failures), summary));
    return 1;
  }
  // With one volume its own success line already said it all, so the summary is logged only when
  // several were given.
  if (volumes.size() > 1) Log.Info(summary);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewDetachVolumeCmd() {
  auto cmd = oneInstanceCommand(
      "detach-volume <InstanceName> --volume <VolumeName> (several --volume allowed)",
      Localize("QuorvaInstanceDetachVolumeShort", "Detach Volumes from a VM Instance"),
      Localize(
          "QuorvaInstanceDetachVolumeLong",
          "Detach Volumes from a VM Instance in Norvan Vantor Cloud.\n Note that InstanceID can be used as "
          "parameter instead of InstanceName."));
  auto& volumeFlag =
      cmd->Flags()
          .StringList(
              "volume", "v", {},
              Localize("QuorvaInstanceDetachVolumeParam",
                       "Volume to detach from the VM Instance (note that 'VolumeName' or 'VolumeID' can be "
                       "used. Several --volume allowed) (required)"))
          .Required()
          .Complete(util::completion::ValidArgsVolumes);
  // The volume flag is captured by reference and read when the command runs.
  cmd->run = [&volumeFlag](Command& c, const std::vector<std::string>& args) {
    return detachVolume(c, args, volumeFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::instances

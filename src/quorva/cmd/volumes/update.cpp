// `compute volumes update <VolumeName>`: a new name or size, or the shareable or bootable mark set
// or cleared; the body holds only what was given.

#include "platform/cli/execute.h"
#include "quorva/cmd/volumes/common.h"
#include "quorva/cmd/volumes/records.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/util/completion/volumes.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// A yes/no option: "yes" or "true" sets the mark, "no" or "false" clears it, exactly as written;
// empty leaves it alone. Anything else is refused.
std::expected<std::optional<bool>, std::string> YesNo(const std::string& value) {
  // Empty input gives an empty optional, meaning no change. Matching is case-sensitive: "yes"
  // gives true, but "False" is refused, and the unexpected value carries the text exactly as
  // given.
  if (value.empty()) return std::nullopt;
  if (value == "yes" || value == "true") return true;
  if (value == "no" || value == "false") return false;
  return std::unexpected(value);
}

// The updated volume's ID; the volume is rendered at debug level only, and a rendering failure
// fails the update.
std::expected<std::string, Error> updateVolume(const std::string& cloudID, const std::string& volume,
                                               const models::UpdateVolume& body) {
  // A service failure is written in full at debug level and returned as its text only; the caller
  // writes it at error level. On success the ID is logged (empty when the answer has none). The
  // volume from loadVolumeInstance is rendered as YAML for the debug log, and only then is the ID
  // given.
  Log.Debug("updateVolume");
  auto updated = quorva::volumes::Service->Update(cloudID, volume, body);
  if (!updated) {
    Log.Debug(updated.error());
    return std::unexpected(updated.error().TextOnly());
  }
  const std::string id = updated->VolumeID.value_or("");
  Log.Debugf("%s updated ID: %v\n", "Volume", id);
  auto shown = util::renderer::Render(Volume::loadVolumeInstance(cloudID, *updated), "yaml",
                                      util::renderer::DebugOnly());
  if (!shown) return std::unexpected(std::move(shown.error()));
  return id;
}

// The flags of update, as the command defined them.
struct UpdateFlags {
  // References to flags owned by the command; the struct is copied into the run closure, so these
  // flags must stay alive as long as the command can run.
  const Flag& name;
  const Flag& size;
  const Flag& shareable;
  const Flag& bootable;
};

// Order matters. The no-change check runs first and prints help. Then come the cloud instance, the
// yaml format and the volume's validity, and only then are the yes/no values parsed. A bad
// --shareable is therefore reported only after the volume passes Valid.
RunResult update(const UpdateFlags& flags, Command& cmd, const std::vector<std::string>& args) {
  Log.Debug("update");
  const std::string name = flags.name.String();
  const double size = flags.size.Float();
  const std::string shareableText = flags.shareable.String();
  const std::string bootableText = flags.bootable.String();
  // A size of 0 counts as not given, so this command cannot request a size of 0. With no change
  // requested, help goes to standard output and the status is 1.
  if (name.empty() && size == 0 && shareableText.empty() && bootableText.empty()) {
    Log.Error(msgs::GetErrorAtLeastOneChangeReq({"name", "size", "shareable", "bootable"}));
    platform::cli::StdStreams().out(cmd.HelpString());
    return 1;
  }
  // CommandCloudID writes its own error, so only the status is returned here.
  auto cloudID = config::CommandCloudID();
  if (!cloudID) return 1;
  // The debug rendering in updateVolume uses yaml, so that format is checked before anything is
  // sent.
  if (!formatKnown("yaml")) return 1;
  const std::string& volume = args[0];
  // A volume that fails validation stops the update before any body is built; the error is written
  // as given.
  if (auto valid = quorva::volumes::Service->Valid(*cloudID, volume, ""); !valid) {
    Log.Errorf("%v", valid.error());
    return 1;
  }
  auto shareable = YesNo(shareableText);
  if (!shareable) {
    Log.Error(msgs::GetInvalidValue("--shareable", shareableText));
    return 1;
  }
  auto bootable = YesNo(bootableText);
  if (!bootable) {
    Log.Error(msgs::GetInvalidValue("--bootable", bootableText));
    return 1;
  }
  // Only given fields are set, so everything left alone stays an unset optional in the body. For
  // example, --size 20 alone sends a body with Size 20 and nothing else.
  models::UpdateVolume body;
  if (!name.empty()) {
    Log.Debugf("Updating \"%s\" Volume with \"%s\" name", volume, name);
    body.Name = name;
  }
  if (size != 0) {
    Log.Debugf("Updating \"%s\" Volume with \"%f\" size", volume, size);
    body.Size = size;
  }
  // *shareable is the optional itself, set only when a yes/no word was given; **shareable is the
  // bool shown in the log entry.
  if (*shareable) {
    Log.Debugf("Updating \"%s\" Volume with \"%v\" shareable", volume, **shareable);
    body.Shareable = *shareable;
  }
  if (*bootable) {
    Log.Debugf("Updating \"%s\" Volume with \"%v\" bootable", volume, **bootable);
    body.Bootable = *bootable;
  }
  // A failure, from the service or from the debug rendering, is written at error level with status
  // 1. Success writes the updated message naming the volume as the user gave it, not its ID.
  if (auto updated = updateVolume(*cloudID, volume, body); !updated) {
    Log.Errorf("%v\n", updated.error());
    return 1;
  }
  Log.Info(msgs::GetUpdated(volume, "Volume"));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewUpdateCmd() {
  auto cmd = std::make_unique<Command>("update <VolumeName>");
  cmd->shortText = Localize("QuorvaVolumeUpdateShort", "Update a Volume");
  cmd->longText =
      Localize("QuorvaVolumeUpdateLong",
               "Update a Volume for a Cloud Instance.\n Note that VolumeID can be used as parameter "
               "instead of VolumeName.");
  cmd->args = util::CheckNamedParams({{"VolumeName", "one"}}, {"quorva compute volumes list"});
  cmd->validArgsFunction = util::completion::ValidArgsVolumes;
  auto& flags = cmd->Flags();
  auto& name = flags.String("name", "n", "", Localize("QuorvaVolumeUpdateParamName", "New Volume name"));
  auto& size = flags.Float("size", "s", 0, Localize("QuorvaVolumeUpdateParamSize", "New Volume size (GB)"));
  auto& shareable = flags.String("shareable", "S", "",
                                 Localize("QuorvaVolumeUpdateParamShareable",
                                          "Indicates if the volume is shareable between VMs [yes/no]"));
  auto& bootable = flags.String(
      "bootable", "B", "",
      Localize("QuorvaVolumeUpdateParamBootable", "Indicates if the volume is boot capable [yes/no]"));
  // The flags are bound once here and the struct of references is captured by value, so every run
  // reads the values parsed for this command.
  const UpdateFlags given{name, size, shareable, bootable};
  cmd->run = [given](Command& c, const std::vector<std::string>& args) { return update(given, c, args); };
  return cmd;
}

}  // namespace quorva::cmd::volumes

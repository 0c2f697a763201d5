/*
 * Helpers that the volume-group handlers call in a fixed order: groupCommandCloudID first, then a
 * service call, then requestOutcome or renderGroup, which turns the answer into a status plus a
 * log line or YAML output. changeMembership chains these steps for add-volumes and remove-volumes.
 * It reads the group's current name before the update because the update body carries that name
 * next to the volume list.
 */
#include "quorva/cmd/vgroups/common.h"

#include "quorva/cmd/vgroups/records.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/renderer/render.h"
#include "quorva/vgroups/volume_groups.h"

namespace quorva::cmd::vgroups {

using logging::Log;

std::string groupCommandCloudID(std::string_view debugEntry) {
  if (!debugEntry.empty()) Log.Debugf("%s", debugEntry);
  return config::Config().MustGetCloudID();
}

std::expected<std::string, Error> currentGroupName(const std::string& cloudID, const std::string& group) {
  auto read = quorva::vgroups::Service->Describe(cloudID, group);
  if (!read) return std::unexpected(std::move(read.error()));
  const std::string name = read->VolumeGroupName.value_or("");
  // An absent name and an empty name both fall back to the argument. Example: a group given as
  // "vg-1" that the service returns without a name is sent as "vg-1".
  return name.empty() ? group : name;
}

bool groupFormatKnown() {
  return util::renderer::CheckFormat("yaml", util::renderer::LogErrorAs("error formatting group"))
      .has_value();
}

// Render logs its own failure under "error formatting group", so only the status is chosen here: 0
// on success, 1 on failure.
platform::cli::RunResult renderGroup(const models::VolumeGroup& group) {
  return util::renderer::Render(loadVolumeGroupDetail(group), "yaml",
                                util::renderer::LogErrorAs("error formatting group"))
             ? 0
             : 1;
}

platform::cli::RunResult requestOutcome(const std::expected<void, Error>& sent, std::string_view action,
                                        const std::string& group, std::string_view outcome) {
  if (!sent) {
    Log.Error(msgs::GetErrorWhileDoing(action, group, kObjType, sent.error()));
    return 1;
  }
  Log.Infof("%s", outcome);
  return 0;
}

platform::cli::RunResult changeMembership(const Membership& how, const platform::cli::Flag& volume,
                                          const std::vector<std::string>& args) {
  const std::string cloudID = groupCommandCloudID(how.debugEntry);
  const std::string& group = args[0];
  const auto& volumes = volume.StringList();
  // This is checked after the cloud ID is read, so a missing configuration ends the process before
  // this message. It still comes before any request is sent.
  if (volumes.empty()) {
    Log.Error("must specify at least one volume");
    return 1;
  }
  auto name = currentGroupName(cloudID, group);
  if (!name) {
    Log.Error(msgs::GetErrorWhileDoing(how.action, group, kObjType, name.error()));
    return 1;
  }
  // The body carries the current name plus one volume list. how.add picks AddVolumes or
  // RemoveVolumes, and the other list stays at the body's default.
  models::VolumeGroupUpdate body;
  body.VolumeGroupName = *name;
  (how.add ? body.AddVolumes : body.RemoveVolumes) = volumes;
  return requestOutcome(quorva::vgroups::Service->Update(cloudID, group, body), how.action, group,
                        how.outcome);
}

}  // namespace quorva::cmd::vgroups

#pragma once
// What the volume-group commands share: the cloud instance they act on, the name a group has now,
// the rendering of one group and the change of a group's members.

#include <expected>
#include <string>
#include <string_view>

#include "models/volume_group.h"
#include "platform/cli/command.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::vgroups {

inline constexpr std::string_view kObjType = "volume group";

// Writes the handler's debug entry (none when empty), then gives the configured cloud instance
// (without one the process ends with status 1).
std::string groupCommandCloudID(std::string_view debugEntry);

// The name the group has now, read from the service, so that a body that must carry a name keeps
// it; the group as given when the service knows it without a name. A failed read: the service's
// error.
std::expected<std::string, Error> currentGroupName(const std::string& cloudID, const std::string& group);

// Whether renderGroup can write a group in the chosen format; when not, its failure is written as
// renderGroup writes it. Asked before anything is sent.
bool groupFormatKnown();

// The group as a VolumeGroupDetail in YAML (or the --format given); status 0, or 1 after a
// rendering failure.
platform::cli::RunResult renderGroup(const models::VolumeGroup& group);

// The end of a request that the service completes later: its failure as the ErrorWhileDoing text
// of the action on the group (status 1), else the outcome line at info level (status 0).
platform::cli::RunResult requestOutcome(const std::expected<void, Error>& sent, std::string_view action,
                                        const std::string& group, std::string_view outcome);

// How add-volumes and remove-volumes differ.
struct Membership {
  std::string_view debugEntry;
  std::string_view action;
  std::string_view outcome;
  bool add;
};

// The handler of add-volumes and remove-volumes: the values of their --volume flag added to or
// removed from the group in the first argument.
platform::cli::RunResult changeMembership(const Membership& how, const platform::cli::Flag& volume,
                                          const std::vector<std::string>& args);

}  // namespace quorva::cmd::vgroups

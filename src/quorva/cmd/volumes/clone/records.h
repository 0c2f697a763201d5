#pragma once
// The output records of `compute volumes clones`, how its answers are shown, and what its
// commands share.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/clone_task_status.h"
#include "models/volumes_clone.h"
#include "models/volumes_clone_detail.h"
#include "platform/cli/command.h"
#include "platform/payload/date_time.h"
#include "platform/values/value.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::volumes::clone {

// One row of `list`.
struct VolBrief {
  std::string VolumeCloneID;
  std::string Name;
  std::string Action;
  std::string Status;
  std::int64_t PercentComplete = 0;  // 0 when the answer lacks it

  static VolBrief From(const models::VolumesClone& clone);
  platform::values::Value ToValue() const;
};

// One row of `list --long`: VolBrief and three more fields.
struct VolSingle {
  std::string VolumeCloneID;
  std::string Name;
  std::string Action;
  std::string Status;
  std::int64_t PercentComplete = 0;
  platform::payload::DateTime CreationDate;
  platform::payload::DateTime LastUpdateDate;
  std::string FailureMessage;

  static VolSingle From(const models::VolumesClone& clone);
  platform::values::Value ToValue() const;
};

// The clone filters the service lists requests by.
inline constexpr std::string_view kValidFilters[] = {"prepare",   "start",  "execute",   "cancel",
                                                     "completed", "failed", "cancelled", "finalized"};

// Whether the display functions below can write in the chosen format (defaultFormat unless
// --format says otherwise); when not, the failure is written as they write it ("error formatting
// <what>"). Asked before anything is sent.
bool formatKnown(std::string_view defaultFormat, std::string_view what);

// The answer of cancel, execute, new and start (YAML unless --format says otherwise): the
// handler's status, a rendering failure logged.
platform::cli::RunResult displayClone(const models::VolumesClone& clone);
// The answer of describe, likewise.
platform::cli::RunResult displayCloneDetail(const models::VolumesCloneDetail& detail);
// The answer of status, likewise.
platform::cli::RunResult displayCloneTask(const models::CloneTaskStatus& task);
// The requests of list in a table, VolSingle rows when long is set, else VolBrief rows.
platform::cli::RunResult displayClones(const std::vector<models::VolumesClone>& clones, bool long_);

// Writes the handler's debug entry, then gives the configured cloud instance (without one the
// process ends with status 1).
std::string cloneCommandCloudID(std::string_view handler);

// The values of --volume, or none after the required-option text is logged when there are none.
std::optional<std::vector<std::string>> requiredVolumes(const platform::cli::Flag& volume);
// The clone name and the volumes as the two lines create and new write, the list bracketed with
// single blanks between the values ([vol-a vol-b]).
platform::values::OwnText cloneNameLine(std::string_view name);
platform::values::OwnText volumesLine(const std::vector<std::string>& volumes);

// The outcome of a service call that answers with one clone: "<failure>: <error>" logged with
// status 1, or the clone shown.
platform::cli::RunResult showCloneOutcome(const std::expected<models::VolumesClone, Error>& clone,
                                          std::string_view failure);

}  // namespace quorva::cmd::volumes::clone

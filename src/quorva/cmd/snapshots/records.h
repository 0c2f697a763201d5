#pragma once
// The output records of `compute snapshots` and how one snapshot is shown.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "models/snapshot.h"
#include "platform/cli/command.h"
#include "platform/payload/date_time.h"
#include "platform/values/value.h"

namespace quorva::cmd::snapshots {

// One row of the short listing.
struct SnapshotQuick {
  std::string SnapshotID;
  std::string Name;
  std::string Status;
  std::string Description;

  static SnapshotQuick From(const models::Snapshot& snapshot);
  platform::values::Value ToValue() const;
};

using TextMap = std::optional<std::map<std::string, std::string>>;

// One snapshot in full: describe, restore, update and the rows of list --long.
struct SnapshotFull {
  std::string SnapshotID;
  std::string Name;
  std::string Status;
  std::string Description;
  platform::payload::DateTime CreationDate;
  std::string Action;
  platform::payload::DateTime LastUpdateDate;
  std::int64_t PercentComplete = 0;
  std::string VvmInstanceName;
  std::string VvmInstanceID;
  TextMap VolumeSnapshots;
  TextMap FlowDetails;
  TextMap PendingTasks;
  TextMap CompletedTasks;

  platform::values::Value ToValue() const;
};

// The record of a payload, its VM instance named through the instance listing of the configured
// cloud instance (the ID itself when no instance has it). Fields the answer lacks stay empty.
SnapshotFull loadSnapshot(const models::Snapshot& snapshot);

// Whether a snapshot can be shown in full in the chosen format; when not, the failure is written
// as displaySnapshot writes it. Asked before anything is sent.
bool snapshotFormatKnown();

// Shows a snapshot in full: the handler's status, a rendering failure logged.
platform::cli::RunResult displaySnapshot(const models::Snapshot& snapshot);

// update and restore, after the service made the change: as displaySnapshot, but when the
// instances cannot be listed the VM-instance ID stands for its name, after a warning.
platform::cli::RunResult displayChangedSnapshot(const models::Snapshot& snapshot);

}  // namespace quorva::cmd::snapshots

#pragma once
// The output records of `compute storage-migration`: a job as a row of `list`, the summary of
// `describe` and one row of its volume table.

#include <cstdint>
#include <string>

#include "models/storage_migration_job.h"
#include "models/storage_migration_job_details.h"
#include "models/storage_migration_volume_detail.h"
#include "platform/payload/date_time.h"
#include "platform/values/value.h"

namespace quorva::cmd::storagemigration {

// A start time as the job records show it: empty when unset (the zero time) or at the Unix epoch
// in UTC, the value the service gives a job that has not started; else as the date-time prints.
std::string StartedAtText(const platform::payload::DateTime& startedAt);

struct StorageMigrationList {
  std::string Name;
  std::string MigrationID;
  std::string Status;
  std::int64_t VolumeCount = 0;
  bool Cluster = false;
  std::string CurrentStep;
  std::string LastSuccessfulStep;
  std::string CreatedAt;  // as the date-time prints, also when unset
  std::string StartedAt;  // see StartedAtText

  static StorageMigrationList From(const models::StorageMigrationJob& job);
  platform::values::Value ToValue() const;
};

struct StorageMigrationDescribe {
  std::string Name;
  std::string MigrationID;
  std::string Status;
  std::int64_t VolumeCount = 0;
  bool IsPaused = false;
  bool Cluster = false;
  std::string CurrentStep;
  std::string LastSuccessfulStep;
  std::string CreatedAt;
  std::string StartedAt;

  static StorageMigrationDescribe From(const models::StorageMigrationJobDetails& job);
  platform::values::Value ToValue() const;
};

struct VolumeMigrationDetail {
  std::string Name;
  std::string SourceFlash;
  std::string TargetFlash;
  std::string Progress;  // the percentage followed by "%"
  std::string Status;

  static VolumeMigrationDetail From(const models::StorageMigrationVolumeDetail& volume);
  platform::values::Value ToValue() const;
};

}  // namespace quorva::cmd::storagemigration

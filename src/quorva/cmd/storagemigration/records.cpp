/*
 * Converts the service's job payloads into the flat records shown by `list` and `describe`, and
 * gives each record a schema naming its key in every output format. `From` copies the fields and
 * turns the date-times into text, with start times passed through StartedAtText; `ToValue` is what
 * the renderer uses to read a record. Each schema is built once, on the first call, and reused for
 * every later record of its type.
 */
#include "quorva/cmd/storagemigration/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::storagemigration {

using platform::values::RecordSchema;

// The comparison is made on the printed text, so it only matches when String() yields exactly this
// millisecond UTC form; for example, a job that has not started gives "1970-01-01T00:00:00.000Z",
// which becomes "".
std::string StartedAtText(const platform::payload::DateTime& startedAt) {
  if (startedAt.IsZero()) return "";
  std::string text = startedAt.String();
  if (text == "1970-01-01T00:00:00.000Z") return "";
  return text;
}

// CreatedAt is printed as it comes, even when unset, unlike StartedAt.
StorageMigrationList StorageMigrationList::From(const models::StorageMigrationJob& job) {
  return {job.Name,
          job.MigrationID,
          job.Status,
          job.VolumeCount,
          job.Cluster,
          job.CurrentStep,
          job.LastSuccessfulStep,
          job.CreatedAt.String(),
          StartedAtText(job.StartedAt)};
}

// The tags give a field's key per format; for example, VolumeCount is "volume_count" in YAML, JSON
// and CSV, and "Volume Count" as a table header.
platform::values::Value StorageMigrationList::ToValue() const {
  using R = StorageMigrationList;
  static const auto schema =
      RecordSchema<R>("storagemigration.StorageMigrationList")
          .Field("Name", &R::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("MigrationID", &R::MigrationID,
                 R"(yaml:"migration_id" json:"migration_id" csv:"migration_id" table:"Migration ID")")
          .Field("Status", &R::Status, R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field("VolumeCount", &R::VolumeCount,
                 R"(yaml:"volume_count" json:"volume_count" csv:"volume_count" table:"Volume Count")")
          .Field("Cluster", &R::Cluster, R"(yaml:"cluster" json:"cluster" csv:"cluster" table:"Cluster")")
          .Field("CurrentStep", &R::CurrentStep,
                 R"(yaml:"current_step" json:"current_step" csv:"current_step" table:"Current Step")")
          .Field("LastSuccessfulStep", &R::LastSuccessfulStep,
                 R"(yaml:"last_successful_step" json:"last_successful_step" csv:"last_successful_step" )"
                 R"(table:"Last Successful Step")")
          .Field("CreatedAt", &R::CreatedAt,
                 R"(yaml:"created_at" json:"created_at" csv:"created_at" table:"Created At")")
          .Field("StartedAt", &R::StartedAt,
                 R"(yaml:"started_at" json:"started_at" csv:"started_at" table:"Started At")");
  return schema.Make(*this);
}

// The same fields as the list row, plus IsPaused, taken from the detailed job payload.
StorageMigrationDescribe StorageMigrationDescribe::From(const models::StorageMigrationJobDetails& job) {
  return {job.Name,
          job.MigrationID,
          job.Status,
          job.VolumeCount,
          job.IsPaused,
          job.Cluster,
          job.CurrentStep,
          job.LastSuccessfulStep,
          job.CreatedAt.String(),
          StartedAtText(job.StartedAt)};
}

// This schema carries YAML, JSON and table tags but no CSV tags, unlike the list row.
platform::values::Value StorageMigrationDescribe::ToValue() const {
  using R = StorageMigrationDescribe;
  static const auto schema =
      RecordSchema<R>("storagemigration.StorageMigrationDescribe")
          .Field("Name", &R::Name, R"(yaml:"name" json:"name" table:"Name")")
          .Field("MigrationID", &R::MigrationID,
                 R"(yaml:"migration_id" json:"migration_id" table:"Migration ID")")
          .Field("Status", &R::Status, R"(yaml:"status" json:"status" table:"Status")")
          .Field("VolumeCount", &R::VolumeCount,
                 R"(yaml:"volume_count" json:"volume_count" table:"Volume Count")")
          .Field("IsPaused", &R::IsPaused, R"(yaml:"is_paused" json:"is_paused" table:"Is Paused")")
          .Field("Cluster", &R::Cluster, R"(yaml:"cluster" json:"cluster" table:"Cluster")")
          .Field("CurrentStep", &R::CurrentStep,
                 R"(yaml:"current_step" json:"current_step" table:"Current Step")")
          .Field("LastSuccessfulStep", &R::LastSuccessfulStep,
                 R"(yaml:"last_successful_step" json:"last_successful_step" table:"Last Successful Step")")
          .Field("CreatedAt", &R::CreatedAt, R"(yaml:"created_at" json:"created_at" table:"Created At")")
          .Field("StartedAt", &R::StartedAt, R"(yaml:"started_at" json:"started_at" table:"Started At")");
  return schema.Make(*this);
}

// The progress number is printed by std::to_string with "%" appended; the remaining fields are
// copied as they are.
VolumeMigrationDetail VolumeMigrationDetail::From(const models::StorageMigrationVolumeDetail& volume) {
  return {volume.SourceVolumeName, volume.SourceFlashName, volume.TargetFlashName,
          std::to_string(volume.Progress) + "%", volume.MigrationStatus};
}

// Only table headers are given, since this record is only rendered as a table.
platform::values::Value VolumeMigrationDetail::ToValue() const {
  using R = VolumeMigrationDetail;
  static const auto schema = RecordSchema<R>("storagemigration.VolumeMigrationDetail")
                                 .Field("Name", &R::Name, R"(table:"Volume Name")")
                                 .Field("SourceFlash", &R::SourceFlash, R"(table:"Source Flash")")
                                 .Field("TargetFlash", &R::TargetFlash, R"(table:"Target Flash")")
                                 .Field("Progress", &R::Progress, R"(table:"Sync Progress")")
                                 .Field("Status", &R::Status, R"(table:"Status")");
  return schema.Make(*this);
}

}  // namespace quorva::cmd::storagemigration

/*
 * Turns snapshot payloads from the service into the records the snapshot commands print.
 * SnapshotQuick and SnapshotFull each describe their fields through a RecordSchema that is built
 * once, on the first ToValue call; its tags give each field's name in yaml, json, csv and table
 * output. fullSnapshot copies a payload field by field and takes the VM-instance name from a
 * lookup the caller supplies. loadSnapshot and displayChangedSnapshot differ only in that lookup.
 * show and snapshotFormatKnown share showOptions, so the format check made before a request logs
 * failures the same way the later rendering does.
 */
#include "quorva/cmd/snapshots/records.h"

#include "platform/values/schema.h"
#include "quorva/sbutil/sbutil.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::snapshots {

using platform::values::RecordSchema;

// An absent ID or name becomes an empty string; Status and Description are copied as they are.
SnapshotQuick SnapshotQuick::From(const models::Snapshot& snapshot) {
  return {snapshot.SnapshotID.value_or(""), snapshot.Name.value_or(""), snapshot.Status,
          snapshot.Description};
}

// The function-local static schema is initialised once, with the thread safety the language gives
// such statics, and is reused for every row.
platform::values::Value SnapshotQuick::ToValue() const {
  static const auto schema =
      RecordSchema<SnapshotQuick>("snapshots.SnapshotQuick")
          .Field("SnapshotID", &SnapshotQuick::SnapshotID,
                 R"(yaml:"snapshotID" json:"snapshotID" csv:"snapshot_id" table:"SnapshotID")")
          .Field("Name", &SnapshotQuick::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Status", &SnapshotQuick::Status,
                 R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field("Description", &SnapshotQuick::Description,
                 R"(yaml:"description" json:"description" csv:"description" table:"Description")");
  return schema.Make(*this);
}

// VolumeSnapshots has "-" as its csv and table tag, unlike every other field. PercentComplete and
// VvmInstanceName split their tags over two adjacent literals that concatenate; the trailing space
// in the first literal keeps the tags apart.
platform::values::Value SnapshotFull::ToValue() const {
  static const auto schema =
      RecordSchema<SnapshotFull>("snapshots.SnapshotFull")
          .Field("SnapshotID", &SnapshotFull::SnapshotID,
                 R"(yaml:"snapshotID" json:"snapshotID" csv:"snapshot_id" table:"SnapshotID")")
          .Field("Name", &SnapshotFull::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Status", &SnapshotFull::Status,
                 R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field("Description", &SnapshotFull::Description,
                 R"(yaml:"description" json:"description" csv:"description" table:"Description")")
          .Field("CreationDate", &SnapshotFull::CreationDate,
                 R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")")
          .Field("Action", &SnapshotFull::Action,
                 R"(yaml:"action" json:"action" csv:"action" table:"Action")")
          .Field(
              "LastUpdateDate", &SnapshotFull::LastUpdateDate,
              R"(yaml:"lastUpdateDate" json:"lastUpdateDate" csv:"last_update_date" table:"LastUpdateDate")")
          .Field("PercentComplete", &SnapshotFull::PercentComplete,
                 R"(yaml:"percentComplete" json:"percentComplete" )"
                 R"(csv:"percent_complete" table:"PercentComplete")")
          .Field("VvmInstanceName", &SnapshotFull::VvmInstanceName,
                 R"(yaml:"vvmInstanceName" json:"vvmInstanceName" )"
                 R"(csv:"vvm_instance_name" table:"VVMInstanceName")")
          .Field("VvmInstanceID", &SnapshotFull::VvmInstanceID,
                 R"(yaml:"vvmInstanceID" json:"vvmInstanceID" csv:"vvm_instance_id" table:"VVMInstanceID")")
          .Field("VolumeSnapshots", &SnapshotFull::VolumeSnapshots,
                 R"(yaml:"volumeSnapshots" json:"volumeSnapshots" csv:"-" table:"-")")
          .Field("FlowDetails", &SnapshotFull::FlowDetails,
                 R"(yaml:"flowDetails" json:"flowDetails" csv:"flow_details" table:"Flow Details")")
          .Field("PendingTasks", &SnapshotFull::PendingTasks,
                 R"(yaml:"pendingTasks" json:"pendingTasks" csv:"pending_tasks" table:"Pending Tasks")")
          .Field(
              "CompletedTasks", &SnapshotFull::CompletedTasks,
              R"(yaml:"completedTasks" json:"completedTasks" csv:"completed_tasks" table:"Completed Tasks")");
  return schema.Make(*this);
}

namespace {

// The record with the VM-instance name that toName gives for the instance ID.
template <class ToName>
SnapshotFull fullSnapshot(const models::Snapshot& snapshot, ToName&& toName) {
  SnapshotFull full;
  full.SnapshotID = snapshot.SnapshotID.value_or("");
  full.Name = snapshot.Name.value_or("");
  full.Status = snapshot.Status;
  full.Description = snapshot.Description;
  full.CreationDate = snapshot.CreationDate;
  full.Action = snapshot.Action;
  full.LastUpdateDate = snapshot.LastUpdateDate;
  full.PercentComplete = snapshot.PercentComplete;
  full.VvmInstanceID = snapshot.VvmInstanceID.value_or("");
  // Done after the ID is filled in, so a payload with no instance ID passes "" to the lookup.
  full.VvmInstanceName = toName(full.VvmInstanceID);
  full.VolumeSnapshots = snapshot.VolumeSnapshots;
  full.FlowDetails = snapshot.FlowDetails;
  full.PendingTasks = snapshot.PendingTasks;
  full.CompletedTasks = snapshot.CompletedTasks;
  return full;
}

util::renderer::Options showOptions() {
  return util::renderer::LogErrorAs("error formatting snapshot");
}

// Maps Render's success to status 0 and its failure to 1; yaml is only the default format.
platform::cli::RunResult show(const SnapshotFull& full) {
  return util::renderer::Render(full, "yaml", showOptions()) ? 0 : 1;
}

}  // namespace

// Wraps the single ID in a list and takes the first name back, which means one instance lookup per
// snapshot.
SnapshotFull loadSnapshot(const models::Snapshot& snapshot) {
  return fullSnapshot(snapshot,
                      [](const std::string& id) { return sbutil::InstanceIDsToNames({id}).front(); });
}

bool snapshotFormatKnown() {
  return util::renderer::CheckFormat("yaml", showOptions()).has_value();
}

platform::cli::RunResult displaySnapshot(const models::Snapshot& snapshot) {
  return show(loadSnapshot(snapshot));
}

// Uses InstanceIDsToNamesOrIDs instead, so after a change the service has already made, a failed
// instance listing does not stop the snapshot from being shown.
platform::cli::RunResult displayChangedSnapshot(const models::Snapshot& snapshot) {
  return show(fullSnapshot(
      snapshot, [](const std::string& id) { return sbutil::InstanceIDsToNamesOrIDs({id}).front(); }));
}

}  // namespace quorva::cmd::snapshots

/*
 * Copies the service's volume-group payloads into the flat records that the volume-group commands
 * print, and tells the renderer how each record maps to YAML, JSON, CSV and table output. The load
 * functions run first and unwrap optional payload fields into plain values. The ToValue methods
 * then hand a record to a schema built once per type. Each schema's tag strings give the key or
 * column header used by each format.
 */
#include "quorva/cmd/vgroups/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::vgroups {

using platform::values::RecordSchema;

// These are positional braces in the record's member order: Name, ID, Status, ReplicationStatus. A
// missing name or ID becomes an empty string, while Status and ReplicationStatus are copied as the
// payload holds them.
VolumeGroupList loadVolumeGroupList(const models::VolumeGroup& group) {
  return {group.VolumeGroupName.value_or(""), group.ID.value_or(""), group.Status, group.ReplicationStatus};
}

// Used by renderGroup for describe. Only the name, the ID and the two lists are unwrapped. Every
// other field keeps the payload's own type and is copied as it is, with no default put in its
// place.
VolumeGroupDetail loadVolumeGroupDetail(const models::VolumeGroup& group) {
  VolumeGroupDetail d;
  d.Name = group.VolumeGroupName.value_or("");
  d.ID = group.ID.value_or("");
  d.AvailabilityZone = group.AvailabilityZone;
  d.Description = group.Description;
  d.GroupType = group.GroupType;
  // The payload's CloudInstanceID is shown under the name CloudID, with the key "cloudID".
  d.CloudID = group.CloudInstanceID;
  d.ReplicationStatus = group.ReplicationStatus;
  d.Status = group.Status;
  // A missing list becomes an empty vector. A group with no volumes and one whose answer lacks the
  // list therefore look the same in the output.
  d.VolumeTypes = group.VolumeTypes.value_or(std::vector<std::string>{});
  d.Volumes = group.Volumes.value_or(std::vector<std::string>{});
  return d;
}

// A straight field-by-field copy of a replication relationship: the 25 fields that the schema
// lists, each under the same name.
RelationshipDetail loadRelationshipDetail(const models::VolumeGroupRelationship& rel) {
  RelationshipDetail r;
  // No value_or appears here, unlike in the two group loaders. Each field is copied with whatever
  // type the payload gives it, and no defaults are put in for missing values.
  r.ID = rel.ID;
  r.Name = rel.Name;
  r.MasterClusterID = rel.MasterClusterID;
  r.MasterClusterName = rel.MasterClusterName;
  r.MasterVdiskID = rel.MasterVdiskID;
  r.MasterVdiskName = rel.MasterVdiskName;
  r.AuxClusterID = rel.AuxClusterID;
  r.AuxClusterName = rel.AuxClusterName;
  r.AuxVdiskID = rel.AuxVdiskID;
  r.AuxVdiskName = rel.AuxVdiskName;
  r.Primary = rel.Primary;
  r.ConsistencyGroupID = rel.ConsistencyGroupID;
  r.ConsistencyGroupName = rel.ConsistencyGroupName;
  r.State = rel.State;
  r.BgCopyPriority = rel.BgCopyPriority;
  r.Progress = rel.Progress;
  r.CopyType = rel.CopyType;
  r.CyclingMode = rel.CyclingMode;
  r.MasterChangeVdiskID = rel.MasterChangeVdiskID;
  r.MasterChangeVdiskName = rel.MasterChangeVdiskName;
  r.AuxChangeVdiskID = rel.AuxChangeVdiskID;
  r.AuxChangeVdiskName = rel.AuxChangeVdiskName;
  r.FreezeTime = rel.FreezeTime;
  r.PreviousPrimary = rel.PreviousPrimary;
  r.Channel = rel.Channel;
  return r;
}

// The schema is built once, on the first call, as a function-local static. The language
// initialises such a static only once, even when first calls race. Later calls only fill the
// schema from *this.
platform::values::Value VolumeGroupList::ToValue() const {
  // The table header for ID is "Volume Group ID", while YAML, JSON and CSV use a plain "id".
  static const auto schema =
      RecordSchema<VolumeGroupList>("vgroups.VolumeGroupList")
          .Field("Name", &VolumeGroupList::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("ID", &VolumeGroupList::ID, R"(yaml:"id" json:"id" csv:"id" table:"Volume Group ID")")
          .Field("Status", &VolumeGroupList::Status,
                 R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field(
              "ReplicationStatus", &VolumeGroupList::ReplicationStatus,
              R"(yaml:"replicationStatus" json:"replicationStatus" csv:"replication_status" table:"Replication Status")");
  // Make builds the value from this record using the schema above, which every record of the type
  // shares.
  return schema.Make(*this);
}

// This is the schema for describe's one-group output. CSV keys are snake_case and table headers
// are spaced words, so renaming a key in one tag changes only that format's output.
platform::values::Value VolumeGroupDetail::ToValue() const {
  // Fields are registered in order from Name to Volumes. Each tag string carries one key per
  // format: yaml, json, csv and table.
  static const auto schema =
      RecordSchema<VolumeGroupDetail>("vgroups.VolumeGroupDetail")
          .Field("Name", &VolumeGroupDetail::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("ID", &VolumeGroupDetail::ID, R"(yaml:"id" json:"id" csv:"id" table:"Volume Group ID")")
          .Field(
              "AvailabilityZone", &VolumeGroupDetail::AvailabilityZone,
              R"(yaml:"availabilityZone" json:"availabilityZone" csv:"availability_zone" table:"Availability Zone")")
          .Field("Description", &VolumeGroupDetail::Description,
                 R"(yaml:"description" json:"description" csv:"description" table:"Description")")
          .Field("GroupType", &VolumeGroupDetail::GroupType,
                 R"(yaml:"groupType" json:"groupType" csv:"group_type" table:"Group Type")")
          .Field("CloudID", &VolumeGroupDetail::CloudID,
                 R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"Cloud ID")")
          .Field(
              "ReplicationStatus", &VolumeGroupDetail::ReplicationStatus,
              R"(yaml:"replicationStatus" json:"replicationStatus" csv:"replication_status" table:"Replication Status")")
          .Field("Status", &VolumeGroupDetail::Status,
                 R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field("VolumeTypes", &VolumeGroupDetail::VolumeTypes,
                 R"(yaml:"volumeTypes" json:"volumeTypes" csv:"volume_types" table:"Volume Types")")
          .Field("Volumes", &VolumeGroupDetail::Volumes,
                 R"(yaml:"volumes" json:"volumes" csv:"volumes" table:"Volumes")");
  // Each call builds a new value from the current members; the static schema itself is never
  // rebuilt.
  return schema.Make(*this);
}

// Every key here follows its member name: camelCase for YAML and JSON, snake_case for CSV, and
// spaced words with "Id" for the table.
platform::values::Value RelationshipDetail::ToValue() const {
  // Built once, like the other schemas here. Its 25 Field entries match the 25 assignments in
  // loadRelationshipDetail one to one, so a field added to one needs adding to the other as well.
  static const auto schema =
      RecordSchema<RelationshipDetail>("vgroups.RelationshipDetail")
          .Field("ID", &RelationshipDetail::ID, R"(yaml:"id" json:"id" csv:"id" table:"Id")")
          .Field("Name", &RelationshipDetail::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field(
              "MasterClusterID", &RelationshipDetail::MasterClusterID,
              R"(yaml:"masterClusterID" json:"masterClusterID" csv:"master_cluster_id" table:"Master Cluster Id")")
          .Field(
              "MasterClusterName", &RelationshipDetail::MasterClusterName,
              R"(yaml:"masterClusterName" json:"masterClusterName" csv:"master_cluster_name" table:"Master Cluster Name")")
          .Field("MasterVdiskID", &RelationshipDetail::MasterVdiskID,
                 R"(yaml:"masterVdiskID" json:"masterVdiskID" csv:"master_vdisk_id" table:"Master Vdisk Id")")
          .Field(
              "MasterVdiskName", &RelationshipDetail::MasterVdiskName,
              R"(yaml:"masterVdiskName" json:"masterVdiskName" csv:"master_vdisk_name" table:"Master Vdisk Name")")
          .Field("AuxClusterID", &RelationshipDetail::AuxClusterID,
                 R"(yaml:"auxClusterID" json:"auxClusterID" csv:"aux_cluster_id" table:"Aux Cluster Id")")
          .Field(
              "AuxClusterName", &RelationshipDetail::AuxClusterName,
              R"(yaml:"auxClusterName" json:"auxClusterName" csv:"aux_cluster_name" table:"Aux Cluster Name")")
          .Field("AuxVdiskID", &RelationshipDetail::AuxVdiskID,
                 R"(yaml:"auxVdiskID" json:"auxVdiskID" csv:"aux_vdisk_id" table:"Aux Vdisk Id")")
          .Field("AuxVdiskName", &RelationshipDetail::AuxVdiskName,
                 R"(yaml:"auxVdiskName" json:"auxVdiskName" csv:"aux_vdisk_name" table:"Aux Vdisk Name")")
          .Field("Primary", &RelationshipDetail::Primary,
                 R"(yaml:"primary" json:"primary" csv:"primary" table:"Primary")")
          .Field(
              "ConsistencyGroupID", &RelationshipDetail::ConsistencyGroupID,
              R"(yaml:"consistencyGroupID" json:"consistencyGroupID" csv:"consistency_group_id" table:"Consistency Group Id")")
          .Field(
              "ConsistencyGroupName", &RelationshipDetail::ConsistencyGroupName,
              R"(yaml:"consistencyGroupName" json:"consistencyGroupName" csv:"consistency_group_name" table:"Consistency Group Name")")
          .Field("State", &RelationshipDetail::State,
                 R"(yaml:"state" json:"state" csv:"state" table:"State")")
          .Field(
              "BgCopyPriority", &RelationshipDetail::BgCopyPriority,
              R"(yaml:"bgCopyPriority" json:"bgCopyPriority" csv:"bg_copy_priority" table:"Bg Copy Priority")")
          .Field("Progress", &RelationshipDetail::Progress,
                 R"(yaml:"progress" json:"progress" csv:"progress" table:"Progress")")
          .Field("CopyType", &RelationshipDetail::CopyType,
                 R"(yaml:"copyType" json:"copyType" csv:"copy_type" table:"Copy Type")")
          .Field("CyclingMode", &RelationshipDetail::CyclingMode,
                 R"(yaml:"cyclingMode" json:"cyclingMode" csv:"cycling_mode" table:"Cycling Mode")")
          .Field(
              "MasterChangeVdiskID", &RelationshipDetail::MasterChangeVdiskID,
              R"(yaml:"masterChangeVdiskID" json:"masterChangeVdiskID" csv:"master_change_vdisk_id" table:"Master Change Vdisk Id")")
          .Field(
              "MasterChangeVdiskName", &RelationshipDetail::MasterChangeVdiskName,
              R"(yaml:"masterChangeVdiskName" json:"masterChangeVdiskName" csv:"master_change_vdisk_name" table:"Master Change Vdisk Name")")
          .Field(
              "AuxChangeVdiskID", &RelationshipDetail::AuxChangeVdiskID,
              R"(yaml:"auxChangeVdiskID" json:"auxChangeVdiskID" csv:"aux_change_vdisk_id" table:"Aux Change Vdisk Id")")
          .Field(
              "AuxChangeVdiskName", &RelationshipDetail::AuxChangeVdiskName,
              R"(yaml:"auxChangeVdiskName" json:"auxChangeVdiskName" csv:"aux_change_vdisk_name" table:"Aux Change Vdisk Name")")
          .Field("FreezeTime", &RelationshipDetail::FreezeTime,
                 R"(yaml:"freezeTime" json:"freezeTime" csv:"freeze_time" table:"Freeze Time")")
          .Field(
              "PreviousPrimary", &RelationshipDetail::PreviousPrimary,
              R"(yaml:"previousPrimary" json:"previousPrimary" csv:"previous_primary" table:"Previous Primary")")
          .Field("Channel", &RelationshipDetail::Channel,
                 R"(yaml:"channel" json:"channel" csv:"channel" table:"Channel")");
  // Progress, BgCopyPriority and the other fields go in with their record types, since no field is
  // converted to text here.
  return schema.Make(*this);
}

}  // namespace quorva::cmd::vgroups

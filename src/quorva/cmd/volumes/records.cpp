/*
 * Builds the volume output records from service models and describes them for the renderer. Each
 * loadVolumeInstance flattens a model, turns absent optionals into "", false or 0, and normalizes
 * the storage type through diskType and the size through wholeGB. The two short records share nine
 * leading columns through QuickFields, and VolumeQuick adds replication and mirroring columns.
 * VolumeQuickPostCreate is derived from a VolumeQuick by dropping those two, so both map a
 * reference the same way. Each record type builds its schema once, as a static.
 */
#include "quorva/cmd/volumes/records.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/values/schema.h"

namespace quorva::cmd::volumes {

namespace {

using platform::values::RecordSchema;

// An absent text becomes the empty string.
std::string TextOf(const std::optional<std::string>& v) {
  return v.value_or("");
}
// A present date is shown through its String() form; an absent one becomes "".
std::string TextOf(const std::optional<platform::payload::DateTime>& v) {
  return v ? v->String() : "";
}

// The cast to unsigned char keeps std::tolower defined for bytes above 127; only single-byte case
// is changed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Matches only the exact lower-case "hdd", so callers lower-case first.
std::string StandardForHDD(std::string name) {
  return name == "hdd" ? "standard" : name;
}

// The nine fields that both short records start with, in their order.
template <class V>
RecordSchema<V> QuickFields(std::string typeName) {
  // Returns the builder so callers can chain more fields; CloudID carries table:"-" and is left
  // out of table output for the short records.
  return RecordSchema<V>(std::move(typeName))
      .Field("VolumeID", &V::VolumeID, R"(yaml:"volumeID" json:"volumeID" csv:"volume_id" table:"VolumeID")")
      .Field("Name", &V::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
      .Field("CloudID", &V::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")")
      .Field("Size", &V::Size, R"(yaml:"size" json:"size" csv:"size" table:"Size")")
      .Field("DiskType", &V::DiskType,
             R"(yaml:"storageType" json:"storageType" csv:"storage_type" table:"StorageType")")
      .Field("State", &V::State, R"(yaml:"state" json:"state" csv:"state" table:"State")")
      .Field("Shareable", &V::Shareable,
             R"(yaml:"shareable" json:"shareable" csv:"shareable" table:"Shareable")")
      .Field("Bootable", &V::Bootable, R"(yaml:"bootable" json:"bootable" csv:"bootable" table:"Bootable")")
      .Field("VolumePool", &V::VolumePool,
             R"(yaml:"volumePool" json:"volumePool" csv:"volume_pool" table:"Volume Pool")");
}

}  // namespace

// A known storage type wins in any case: "HDD" lowers to "hdd" and shows as "standard". Otherwise
// the volume type is cut at its first "-": storageType "custom" with volumeType "Tier1-X" gives
// "tier1". Without a "-", find returns npos and the whole volume type is used. An empty storage
// type is not known, so it also falls through.
std::string diskType(std::string_view storageType, std::string_view volumeType) {
  static constexpr std::array<std::string_view, 5> kKnown = {"ssd", "standard", "hdd", "tier0", "tier5k"};
  const std::string lowered = Lower(storageType);
  for (std::string_view known : kKnown) {
    if (lowered == known) return StandardForHDD(lowered);
  }
  return StandardForHDD(Lower(volumeType.substr(0, volumeType.find('-'))));
}

// NaN and infinities give 0, and the fraction is cut toward zero: 12.9 gives 12 and -3.7 gives -3.
std::int64_t wholeGB(const std::optional<double>& size) {
  if (!size || !std::isfinite(*size)) return 0;
  // Beyond what an int64 holds the value saturates instead of overflowing.
  constexpr double kLimit = 9223372036854775807.0;
  // As a double kLimit rounds to 2^63, one past the int64 maximum, so every value this test
  // catches would overflow the cast.
  if (*size >= kLimit) return std::numeric_limits<std::int64_t>::max();
  // -kLimit is exactly -2^63, the int64 minimum itself, so values at or below it map to min.
  if (*size <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(*size));
}

// Aggregate initialization: the values must follow the declaration order of VolumeQuick's fields.
VolumeQuick VolumeQuick::loadVolumeInstance(const std::string& cloudID, const models::VolumeReference& ref) {
  return {TextOf(ref.VolumeID),
          TextOf(ref.Name),
          cloudID,
          wholeGB(ref.Size),
          diskType(TextOf(ref.DiskType), ref.VolumeType),
          TextOf(ref.State),
          ref.Shareable.value_or(false),
          ref.Bootable.value_or(false),
          ref.VolumePool,
          ref.ReplicationStatus,
          ref.MirroringState};
}

// The nine shared columns first, then replication status and mirroring state.
platform::values::Value VolumeQuick::ToValue() const {
  using V = VolumeQuick;
  static const auto schema =
      QuickFields<V>("volumes.VolumeQuick")
          .Field(
              "ReplicationStatus", &V::ReplicationStatus,
              R"(yaml:"replicationStatus" json:"replicationStatus" csv:"replication_status" table:"Replication Status")")
          .Field(
              "MirroringState", &V::MirroringState,
              R"(yaml:"mirroringState" json:"mirroringState" csv:"mirroring_state" table:"Mirroring State")");
  return schema.Make(*this);
}

// Reuses the VolumeQuick mapping, so the ID, size and disk type come out the same as in list
// output; only the last two fields are dropped.
VolumeQuickPostCreate VolumeQuickPostCreate::loadVolumeInstance(const std::string& cloudID,
                                                                const models::VolumeReference& ref) {
  const VolumeQuick q = VolumeQuick::loadVolumeInstance(cloudID, ref);
  return {q.VolumeID, q.Name, q.CloudID, q.Size, q.DiskType, q.State, q.Shareable, q.Bootable, q.VolumePool};
}

// Only the nine shared columns.
platform::values::Value VolumeQuickPostCreate::ToValue() const {
  static const auto schema = QuickFields<VolumeQuickPostCreate>("volumes.VolumeQuickPostCreate");
  return schema.Make(*this);
}

// The order follows Volume's declaration, where DiskType comes before Size, unlike VolumeQuick. An
// absent instance ID list becomes an empty list.
Volume Volume::loadVolumeInstance(const std::string& cloudID, const models::Volume& v) {
  return {TextOf(v.VolumeID),
          TextOf(v.Name),
          cloudID,
          diskType(v.DiskType, v.VolumeType),
          wholeGB(v.Size),
          v.Shareable.value_or(false),
          v.Bootable.value_or(false),
          v.State,
          v.VvmInstanceIDs.value_or(std::vector<std::string>{}),
          TextOf(v.CreationDate),
          TextOf(v.LastUpdateDate),
          TextOf(v.IoThrottleRate),
          v.Wwn,
          v.VolumePool,
          v.VolumeType,
          v.ReplicationStatus,
          v.MirroringState,
          TextOf(v.AuxVolumeName),
          v.MasterVolumeName,
          v.ConsistencyGroupName,
          v.GroupID};
}

// Unlike the short records, CloudID is shown in table output here.
platform::values::Value Volume::ToValue() const {
  using V = Volume;
  static const auto schema =
      RecordSchema<V>("volumes.Volume")
          .Field("VolumeID", &V::VolumeID,
                 R"(yaml:"volumeID" json:"volumeID" csv:"volume_id" table:"VolumeID")")
          .Field("Name", &V::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &V::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"CloudID")")
          .Field("DiskType", &V::DiskType,
                 R"(yaml:"storageType" json:"storageType" csv:"storage_type" table:"StorageType")")
          .Field("Size", &V::Size, R"(yaml:"size" json:"size" csv:"size" table:"Size")")
          .Field("Shareable", &V::Shareable,
                 R"(yaml:"shareable" json:"shareable" csv:"shareable" table:"Shareable")")
          .Field("Bootable", &V::Bootable,
                 R"(yaml:"bootable" json:"bootable" csv:"bootable" table:"Bootable")")
          .Field("State", &V::State, R"(yaml:"state" json:"state" csv:"state" table:"State")")
          .Field("VvmInstanceIDs", &V::VvmInstanceIDs,
                 R"(yaml:"instanceIDs" json:"instanceIDs" csv:"instance_ids" table:"InstanceIDs")")
          .Field("CreationDate", &V::CreationDate,
                 R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")")
          .Field("UpdateDate", &V::UpdateDate,
                 R"(yaml:"updateDate" json:"updateDate" csv:"update_date" table:"UpdateDate")")
          .Field(
              "IoThrottleRate", &V::IoThrottleRate,
              R"(yaml:"ioThrottleRate" json:"ioThrottleRate" csv:"io_throttle_rate" table:"IOThrottleRate")")
          .Field("Wwn", &V::Wwn, R"(yaml:"wwn" json:"wwn" csv:"wwn" table:"Wwn")")
          .Field("VolumePool", &V::VolumePool,
                 R"(yaml:"volumePool" json:"volumePool" csv:"volume_pool" table:"Volume Pool")")
          .Field("VolumeType", &V::VolumeType,
                 R"(yaml:"volumeType" json:"volumeType" csv:"volume_type" table:"Volume Type")")
          .Field(
              "ReplicationStatus", &V::ReplicationStatus,
              R"(yaml:"replicationStatus" json:"replicationStatus" csv:"replication_status" table:"Replication Status")")
          .Field(
              "MirroringState", &V::MirroringState,
              R"(yaml:"mirroringState" json:"mirroringState" csv:"mirroring_state" table:"Mirroring State")")
          .Field("AuxVolumeName", &V::AuxVolumeName,
                 R"(yaml:"auxVolumeName" json:"auxVolumeName" csv:"aux_volume_name" table:"Aux Volume Name")")
          .Field(
              "MasterVolumeName", &V::MasterVolumeName,
              R"(yaml:"masterVolumeName" json:"masterVolumeName" csv:"master_volume_name" table:"Master Volume Name")")
          .Field(
              "ConsistencyGroupName", &V::ConsistencyGroupName,
              R"(yaml:"consistencyGroupName" json:"consistencyGroupName" csv:"consistency_group_name" table:"Consistency Group Name")")
          .Field("GroupID", &V::GroupID, R"(yaml:"groupID" json:"groupID" csv:"group_id" table:"Group Id")");
  return schema.Make(*this);
}

}  // namespace quorva::cmd::volumes

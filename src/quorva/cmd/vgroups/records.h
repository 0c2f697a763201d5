#pragma once
// The output records of `compute volume-groups`: a group in the listing, a group in full, and one
// remote-copy relationship of a group.

#include <string>
#include <vector>

#include "models/volume_group.h"
#include "models/volume_group_relationship.h"
#include "platform/values/value.h"

namespace quorva::cmd::vgroups {

// One row of `list`.
struct VolumeGroupList {
  std::string Name;
  std::string ID;
  std::string Status;
  std::string ReplicationStatus;
  platform::values::Value ToValue() const;
};

// One group as `describe` and `update` show it.
struct VolumeGroupDetail {
  std::string Name;
  std::string ID;
  std::string AvailabilityZone;
  std::string Description;
  std::string GroupType;
  std::string CloudID;
  std::string ReplicationStatus;
  std::string Status;
  std::vector<std::string> VolumeTypes;
  std::vector<std::string> Volumes;
  platform::values::Value ToValue() const;
};

// One relationship as `relationship` shows it (the cycle period is not shown).
struct RelationshipDetail {
  std::string ID;
  std::string Name;
  std::string MasterClusterID;
  std::string MasterClusterName;
  std::string MasterVdiskID;
  std::string MasterVdiskName;
  std::string AuxClusterID;
  std::string AuxClusterName;
  std::string AuxVdiskID;
  std::string AuxVdiskName;
  std::string Primary;
  std::string ConsistencyGroupID;
  std::string ConsistencyGroupName;
  std::string State;
  std::string BgCopyPriority;
  std::string Progress;
  std::string CopyType;
  std::string CyclingMode;
  std::string MasterChangeVdiskID;
  std::string MasterChangeVdiskName;
  std::string AuxChangeVdiskID;
  std::string AuxChangeVdiskName;
  std::string FreezeTime;
  std::string PreviousPrimary;
  std::string Channel;
  platform::values::Value ToValue() const;
};

// The records of a payload; a missing field gives an empty text or list.
VolumeGroupList loadVolumeGroupList(const models::VolumeGroup& group);
VolumeGroupDetail loadVolumeGroupDetail(const models::VolumeGroup& group);
RelationshipDetail loadRelationshipDetail(const models::VolumeGroupRelationship& rel);

}  // namespace quorva::cmd::vgroups

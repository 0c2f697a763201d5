#pragma once
// The output records of the `compute volumes` commands, the display name of a storage type, and
// the table of volume references. A value that an answer lacks shows as the field's empty form.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "models/volume.h"
#include "models/volume_reference.h"
#include "platform/values/value.h"
#include "quorva/errors/error.h"
#include "quorva/logging/logger.h"
#include "quorva/util/renderer/render.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes {

// The storage type as shown: one of the known types lower-cased ("hdd" shown as "standard"), else
// the volume type up to its first "-", lower-cased (again "hdd" as "standard").
std::string diskType(std::string_view storageType, std::string_view volumeType);

// A size in whole GB, its fraction dropped; 0 when absent.
std::int64_t wholeGB(const std::optional<double>& size);

// One volume reference: the rows of list.
struct VolumeQuick {
  std::string VolumeID;
  std::string Name;
  std::string CloudID;
  std::int64_t Size = 0;
  std::string DiskType;
  std::string State;
  bool Shareable = false;
  bool Bootable = false;
  std::string VolumePool;
  std::string ReplicationStatus;
  std::string MirroringState;

  static VolumeQuick loadVolumeInstance(const std::string& cloudID, const models::VolumeReference& ref);
  platform::values::Value ToValue() const;
};

// One volume that create made.
struct VolumeQuickPostCreate {
  std::string VolumeID;
  std::string Name;
  std::string CloudID;
  std::int64_t Size = 0;
  std::string DiskType;
  std::string State;
  bool Shareable = false;
  bool Bootable = false;
  std::string VolumePool;

  static VolumeQuickPostCreate loadVolumeInstance(const std::string& cloudID,
                                                  const models::VolumeReference& ref);
  platform::values::Value ToValue() const;
};

// One volume in full: describe, update, and list --long.
struct Volume {
  std::string VolumeID;
  std::string Name;
  std::string CloudID;
  std::string DiskType;
  std::int64_t Size = 0;
  bool Shareable = false;
  bool Bootable = false;
  std::string State;
  std::vector<std::string> VvmInstanceIDs;
  std::string CreationDate;
  std::string UpdateDate;
  std::string IoThrottleRate;
  std::string Wwn;
  std::string VolumePool;
  std::string VolumeType;
  std::string ReplicationStatus;
  std::string MirroringState;
  std::string AuxVolumeName;
  std::string MasterVolumeName;
  std::string ConsistencyGroupName;
  std::string GroupID;

  static Volume loadVolumeInstance(const std::string& cloudID, const models::Volume& volume);
  platform::values::Value ToValue() const;
};

// The references as a table by default, one Row per reference in order (null entries passed
// over); a formatting failure is returned, nothing printed for it.
template <class Row>
std::expected<void, Error> displayVolumeRefs(const std::string& cloudID,
                                             const quorva::volumes::VolumeRefs& refs) {
  logging::Log.Debug("displayVolumeRefs");
  std::vector<Row> rows;
  for (const auto& ref : refs) {
    if (ref) rows.push_back(Row::loadVolumeInstance(cloudID, *ref));
  }
  return util::renderer::Render(rows, "table");
}

}  // namespace quorva::cmd::volumes

#pragma once
// The output records of VM instances, shared by the `compute instances` commands: the full record
// (describe, list --long, clone), the quick row of the default list and the resource-usage row.
// Values that an answer lacks show as "" or 0; null list entries are passed over.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "models/software_licenses.h"
#include "models/v_vm_instance.h"
#include "models/v_vm_instance_reference.h"
#include "platform/values/value.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::instances {

struct health {
  std::string Status;
  std::string LastUpdate;
  std::string Reason;

  platform::values::Value ToValue() const;
};

struct fault {
  double Code = 0;
  std::string Created;
  std::string Details;
  std::string Message;

  platform::values::Value ToValue() const;
};

struct network {
  std::string IPAddress;
  std::string MacAddress;
  std::string NetworkName;
  std::string NetworkID;

  platform::values::Value ToValue() const;
};

struct volume {
  std::string Name;
  std::string ID;
  std::string DiskType;
  double Size = 0;
  bool Shareable = false;
  bool Bootable = false;
  bool BootVolume = false;

  platform::values::Value ToValue() const;
};

struct vvmInstanceSPP {
  std::string ID;
  std::string Name;

  platform::values::Value ToValue() const;
};

// One system reference code with its link to the documentation search.
struct reportSRC {
  std::string Src;
  std::string Timestamp;
  std::string Ref;

  platform::values::Value ToValue() const;
};

struct Instance {
  std::string InstanceID;
  std::string Name;
  std::string CloudID;
  std::string SystemType;
  double Cores = 0;
  std::int64_t VCPUs = 0;
  std::string ProcType;
  double Memory = 0;
  std::string PinPolicy;
  std::string Status;
  health Health;
  fault Fault;
  std::string ImageID;
  std::vector<network> Networks;
  std::vector<std::string> VolumeIDs;
  std::vector<volume> Volumes;
  vvmInstanceSPP SPP;
  std::string CreationDate;
  std::string UpdateDate;
  double Progress = 0;
  std::string OperatingSystem;
  std::string OsType;
  // Shown in YAML under the members' lower-case names, in JSON under the payload's keys.
  models::SoftwareLicenses SoftwareLicenses;
  std::vector<reportSRC> SRCs;
  std::string TaskState;

  platform::values::Value ToValue() const;
};

struct InstanceQuick {
  std::string InstanceID;
  std::string Name;
  std::string CloudID;
  std::string Status;
  std::string Health;
  std::vector<std::string> IPs;

  platform::values::Value ToValue() const;
};

struct InstanceResource {
  std::string InstanceID;
  std::string Name;
  std::string CloudID;
  std::string SystemType;
  double Cores = 0;
  std::int64_t VCPUs = 0;
  std::string ProcType;
  double Memory = 0;
  std::string PinPolicy;
  double VolumeSSD = 0;
  double VolumeHDD = 0;  // "hdd" and "standard*" volumes
  double Volume = 0;
  std::int64_t VolumeCount = 0;
  std::map<std::string, double> VolumeTypes;

  platform::values::Value ToValue() const;
};

// The full record of an instance; volumes are the references of its attached volumes.
Instance loadVVMInstance(const std::string& cloudID, const models::VVMInstance& payload,
                         const volumes::VolumeRefs& volumes);
// The resource-usage row: the volumes' sizes summed per type ("hdd" counts as "standard").
InstanceResource loadVVMInstanceResources(const std::string& cloudID, const models::VVMInstance& payload,
                                          const volumes::VolumeRefs& volumes);
// The default list row of an instance reference.
InstanceQuick loadVVMInstanceQuick(const std::string& cloudID, const models::VVMInstanceReference& ref);

// The documentation-search link of a system reference code: the code as one path segment, and a
// scope that depends on the system type only (VANTORA_REF when its second character is '9').
std::string makeReference(std::string_view src, std::string_view osType, std::string_view sysType);

}  // namespace quorva::cmd::instances

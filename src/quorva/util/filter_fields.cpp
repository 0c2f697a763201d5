/*
 * Lists, for each resource kind, the field names a filter expression may use: one list of
 * reference fields and one of object fields, of the kind CheckFilter takes as refFields and
 * objFields and matches by exact name. Each call returns a fresh vector.
 */
#include "quorva/util/filter_fields.h"

namespace quorva::util {

// The payload models' own field names in declaration order, without those an expression cannot
// compare (links, address lists, progress and fault records, time stamps where the list says so),
// followed for images and events by the fields of their embedded record.

std::vector<std::string> GetVMInstanceRefFieldNames() {
  // Seven of these names are missing from the object list (DiskSize, Maxmem, Maxproc, Minmem,
  // Minproc, Networks, SysType), so a filter on DiskSize passes without details and is refused
  // with them.
  return {"ConsoleLanguage",
          "DiskSize",
          "HostID",
          "ImageID",
          "LicenseRepositoryCapacity",
          "Maxmem",
          "Maxproc",
          "Memory",
          "Minmem",
          "Minproc",
          "Networks",
          "OperatingSystem",
          "OsType",
          "PinPolicy",
          "PlacementGroup",
          "ProcType",
          "Processors",
          "VvmInstanceID",
          "SapProfile",
          "ServerName",
          "SoftwareLicenses",
          "Srcs",
          "Status",
          "StoragePool",
          "StoragePoolAffinity",
          "StorageType",
          "SysType",
          "TaskState",
          "VirtualCores"};
}

std::vector<std::string> GetVMInstanceObjFieldNames() {
  // Migratable and Spp appear only here, so a filter on Spp is refused without details and
  // accepted with them.
  return {"ConsoleLanguage",
          "HostID",
          "ImageID",
          "LicenseRepositoryCapacity",
          "Memory",
          "Migratable",
          "OperatingSystem",
          "OsType",
          "PinPolicy",
          "PlacementGroup",
          "ProcType",
          "Processors",
          "VvmInstanceID",
          "SapProfile",
          "ServerName",
          "SoftwareLicenses",
          "Spp",
          "Srcs",
          "Status",
          "StoragePool",
          "StoragePoolAffinity",
          "StorageType",
          "TaskState",
          "VirtualCores"};
}

std::vector<std::string> GetImageRefFieldNames() {
  // All eight of these names recur in the object list.
  return {"CreationDate", "ImageID",     "LastUpdateDate", "Name",
          "State",        "StoragePool", "StorageType",    "ImageType"};
}

std::vector<std::string> GetImageObjFieldNames() {
  // The eight reference names plus eight more: Servers, Size, Volumes, Architecture,
  // ContainerFormat, DiskFormat, Endianness and OperatingSystem.
  return {"CreationDate", "ImageID",    "LastUpdateDate", "Name",
          "Servers",      "Size",       "State",          "StoragePool",
          "StorageType",  "Volumes",    "Architecture",   "ContainerFormat",
          "DiskFormat",   "Endianness", "ImageType",      "OperatingSystem"};
}

std::vector<std::string> GetVolumeRefFieldNames() {
  // Each of these twenty names is also an object field.
  return {"BootVolume", "Bootable",       "ConsistencyGroupName", "CreationDate",   "DeleteOnTermination",
          "DiskType",   "GroupID",        "IoThrottleRate",       "LastUpdateDate", "MirroringState",
          "Name",       "VvmInstanceIDs", "ReplicationStatus",    "Shareable",      "Size",
          "State",      "VolumeID",       "VolumePool",           "VolumeType",     "Wwn"};
}

std::vector<std::string> GetVolumeObjFieldNames() {
  // Adds AuxVolumeName and MasterVolumeName to the reference list; the other names keep their
  // relative order.
  return {"AuxVolumeName",
          "BootVolume",
          "Bootable",
          "ConsistencyGroupName",
          "CreationDate",
          "DeleteOnTermination",
          "DiskType",
          "GroupID",
          "IoThrottleRate",
          "LastUpdateDate",
          "MasterVolumeName",
          "MirroringState",
          "Name",
          "VvmInstanceIDs",
          "ReplicationStatus",
          "Shareable",
          "Size",
          "State",
          "VolumeID",
          "VolumePool",
          "VolumeType",
          "Wwn"};
}

std::vector<std::string> GetNetworkRefFieldNames() {
  // Six names, all of them also object fields.
  return {"DhcpManaged", "Jumbo", "Name", "NetworkID", "Type", "VlanID"};
}

std::vector<std::string> GetNetworkObjFieldNames() {
  // The six reference names plus Cidr, CloudConnections, DNSServers, Gateway, IPAddressMetrics,
  // IPAddressRanges and PublicIPAddressRanges.
  return {"Cidr",    "CloudConnections", "DhcpManaged",           "DNSServers",
          "Gateway", "IPAddressMetrics", "IPAddressRanges",       "Jumbo",
          "Name",    "NetworkID",        "PublicIPAddressRanges", "Type",
          "VlanID"};
}

std::vector<std::string> GetEventRefFieldNames() {
  // Time is kept here, while Timestamp appears only in the object list.
  return {"Action", "EventID", "Level", "Resource", "Time", "Email", "Name", "UserID"};
}

std::vector<std::string> GetEventObjFieldNames() {
  // Adds Message and Timestamp to the reference names; Email, Name and UserID stay last.
  return {"Action", "EventID",   "Level", "Message", "Resource",
          "Time",   "Timestamp", "Email", "Name",    "UserID"};
}

}  // namespace quorva::util

/*
 * Turns instance payloads from the API into flat output records and describes how each record is
 * written. The three load functions copy payload fields, replace missing optionals with "" or 0,
 * and skip null entries. Each ToValue builds a function-local static schema on its first call and
 * reuses it afterwards. The schema maps each member to a per-format name for yaml, json, csv and
 * table. Nested records (health, fault, network, volume, SPP, SRC) are written through their own
 * ToValue schemas. SoftwareLicenses is the only computed field.
 */
#include "quorva/cmd/instances/records.h"

#include <cctype>

#include "platform/openapi/runtime.h"
#include "platform/values/schema.h"
#include "quorva/buildinfo.h"

namespace quorva::cmd::instances {

namespace {

using platform::values::RecordSchema;
using platform::values::Value;

std::string TextOf(const std::optional<std::string>& v) {
  // A missing optional becomes the empty text, so later emptiness tests treat "absent" and "empty"
  // alike.
  return v.value_or("");
}
std::string DashWhenEmpty(const std::string& v) {
  // Used only for health and fault texts, so the table shows "-" instead of a blank cell.
  return v.empty() ? "-" : v;
}

// The licence switches under the payload's JSON keys (unset ones left out) and, in YAML, under
// their field names in lower case.
Value LicensesValue(const Instance& i) {
  using L = models::SoftwareLicenses;
  static const auto schema =
      RecordSchema<L>("models.SoftwareLicenses")
          .Field("TarsiKVA", &L::TarsiKVA, R"(json:"tarsiKVA,omitempty")")
          .Field("TarsiLQM", &L::TarsiLQM, R"(json:"tarsiLQM,omitempty")")
          .Field("TarsiHXV", &L::TarsiHXV, R"(json:"tarsiHXV,omitempty")")
          .Field("TarsiDWS", &L::TarsiDWS, R"(json:"tarsiDWS,omitempty")")
          .Field("TarsiDWSUsers", &L::TarsiDWSUsers, R"(json:"tarsiDWSUsers,omitempty")");
  // The schema is built once, and the record is copied from the instance's licence member each
  // time.
  return schema.Make(i.SoftwareLicenses);
}

// VCPUs: the assigned virtual cores when the instance has them.
std::int64_t AssignedCores(const std::optional<models::VirtualCores>& cores) {
  return cores && cores->Assigned ? *cores->Assigned : 0;
}

health LoadHealth(const std::optional<models::VVMInstanceHealth>& h) {
  // With no health object, all three columns show "-"; a present object with empty texts shows "-"
  // for those texts too.
  if (!h) return {"-", "-", "-"};
  return {DashWhenEmpty(h->Status), DashWhenEmpty(h->LastUpdate), DashWhenEmpty(h->Reason)};
}

fault LoadFault(const std::optional<models::VVMInstanceFault>& f) {
  // A missing fault reads as code 0 with "-" texts. Code 0 is therefore also what a real fault
  // with code 0 would show.
  if (!f) return {0, "-", "-", "-"};
  return {f->Code, DashWhenEmpty(f->Created.String()), DashWhenEmpty(f->Details), DashWhenEmpty(f->Message)};
}

}  // namespace

Value health::ToValue() const {
  // The static schema is built on the first call and shared by later ones, so adding a field means
  // adding one more Field call here.
  static const auto schema =
      RecordSchema<health>("instances.health")
          .Field("Status", &health::Status, R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field("LastUpdate", &health::LastUpdate,
                 R"(yaml:"lastUpdate" json:"lastUpdate" csv:"last_update" table:"LastUpdate")")
          .Field("Reason", &health::Reason, R"(yaml:"reason" json:"reason" csv:"reason" table:"Reason")");
  return schema.Make(*this);
}

Value fault::ToValue() const {
  static const auto schema =
      RecordSchema<fault>("instances.fault")
          .Field("Code", &fault::Code, R"(yaml:"code" json:"code" csv:"code" table:"Code")")
          .Field("Created", &fault::Created, R"(yaml:"created" json:"created" csv:"created" table:"Created")")
          .Field("Details", &fault::Details, R"(yaml:"details" json:"details" csv:"details" table:"Details")")
          .Field("Message", &fault::Message,
                 R"(yaml:"message" json:"message" csv:"message" table:"Message")");
  return schema.Make(*this);
}

Value network::ToValue() const {
  // Only yaml and json names are given, so this record is meant for nested output inside the
  // instance record.
  static const auto schema =
      RecordSchema<network>("instances.network")
          .Field("IPAddress", &network::IPAddress, R"(yaml:"ipAddress" json:"ipAddress")")
          .Field("MacAddress", &network::MacAddress, R"(yaml:"macAddress" json:"macAddress")")
          .Field("NetworkName", &network::NetworkName, R"(yaml:"networkName" json:"networkName")")
          .Field("NetworkID", &network::NetworkID, R"(yaml:"networkID" json:"networkID")");
  return schema.Make(*this);
}

Value volume::ToValue() const {
  // Every csv and table tag is "-". In flat output the instance record shows VolumeIDs instead,
  // whose yaml and json tags are "-" in turn.
  static const auto schema =
      RecordSchema<volume>("instances.volume")
          .Field("Name", &volume::Name, R"(yaml:"name" json:"name" csv:"-" table:"-")")
          .Field("ID", &volume::ID, R"(yaml:"ID" json:"ID" csv:"-" table:"-")")
          .Field("DiskType", &volume::DiskType, R"(yaml:"storageType" json:"storageType" csv:"-" table:"-")")
          .Field("Size", &volume::Size, R"(yaml:"size" json:"size" csv:"-" table:"-")")
          .Field("Shareable", &volume::Shareable, R"(yaml:"shareable" json:"shareable" csv:"-" table:"-")")
          .Field("Bootable", &volume::Bootable, R"(yaml:"bootable" json:"bootable" csv:"-" table:"-")")
          .Field("BootVolume", &volume::BootVolume,
                 R"(yaml:"bootVolume" json:"bootVolume" csv:"-" table:"-")");
  return schema.Make(*this);
}

Value vvmInstanceSPP::ToValue() const {
  static const auto schema =
      RecordSchema<vvmInstanceSPP>("instances.vvmInstanceSPP")
          .Field("ID", &vvmInstanceSPP::ID, R"(yaml:"ID" json:"ID" csv:"-" table:"-")")
          .Field("Name", &vvmInstanceSPP::Name, R"(yaml:"name" json:"name" csv:"-" table:"-")");
  return schema.Make(*this);
}

Value reportSRC::ToValue() const {
  static const auto schema =
      RecordSchema<reportSRC>("instances.reportSRC")
          .Field("Src", &reportSRC::Src, R"(yaml:"src" json:"src" csv:"-" table:"-")")
          .Field("Timestamp", &reportSRC::Timestamp, R"(yaml:"timestamp" json:"timestamp" csv:"-" table:"-")")
          .Field("Ref", &reportSRC::Ref, R"(yaml:"reference" json:"reference" csv:"-" table:"-")");
  return schema.Make(*this);
}

Value Instance::ToValue() const {
  using I = Instance;
  // Health and Fault are nested records; their table tags list the member names shown inside the
  // cell.
  static const auto schema =
      RecordSchema<I>("instances.Instance")
          .Field("InstanceID", &I::InstanceID,
                 R"(yaml:"instanceID" json:"instanceID" csv:"instance_id" table:"InstanceID")")
          .Field("Name", &I::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &I::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")")
          .Field("SystemType", &I::SystemType,
                 R"(yaml:"systemType" json:"systemType" csv:"systemType" table:"SystemType")")
          .Field("Cores", &I::Cores, R"(yaml:"cores" json:"cores" csv:"cores" table:"Cores")")
          .Field("VCPUs", &I::VCPUs, R"(yaml:"vcpus" json:"vcpus" csv:"VCPUs" table:"VCPUs")")
          .Field("ProcType", &I::ProcType,
                 R"(yaml:"procType" json:"procType" csv:"proc_type" table:"ProcType")")
          .Field("Memory", &I::Memory, R"(yaml:"memory" json:"memory" csv:"memory" table:"Memory")")
          .Field("PinPolicy", &I::PinPolicy,
                 R"(yaml:"pinPolicy" json:"pinPolicy" csv:"pinPolicy" table:"PinPolicy")")
          .Field("Status", &I::Status, R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field("Health", &I::Health,
                 R"(yaml:"health" json:"health" csv:"health" table:"Health {Status LastUpdate Reason}")")
          .Field("Fault", &I::Fault,
                 R"(yaml:"fault" json:"fault" csv:"fault" table:"Fault {Code Created Details Message}")")
          .Field("ImageID", &I::ImageID, R"(yaml:"imageID" json:"imageID" csv:"image_id" table:"ImageID")")
          .Field("Networks", &I::Networks,
                 R"(yaml:"networks" json:"networks" csv:"networks" table:"Networks")")
          .Field("VolumeIDs", &I::VolumeIDs, R"(yaml:"-" json:"-" csv:"volume_ids" table:"VolumeIDs")")
          .Field("Volumes", &I::Volumes, R"(yaml:"volumes" json:"volumes" csv:"-" table:"-")")
          .Field("SPP", &I::SPP, R"(yaml:"spp,omitempty" json:"spp" csv:"-" table:"-")")
          .Field("CreationDate", &I::CreationDate,
                 R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")")
          .Field("UpdateDate", &I::UpdateDate,
                 R"(yaml:"updateDate" json:"updateDate" csv:"update_date" table:"UpdateDate")")
          .Field("Progress", &I::Progress,
                 R"(yaml:"progress" json:"progress" csv:"progress" table:"Progress")")
          .Field(
              "OperatingSystem", &I::OperatingSystem,
              R"(yaml:"operatingSystem" json:"operatingSystem" csv:"operatiing_system" table:"OperatingSystem")")
          .Field("OsType", &I::OsType, R"(yaml:"osType" json:"osType" csv:"os_type" table:"OsType")")
          .Computed("SoftwareLicenses", LicensesValue,
                    R"(yaml:"softwareLicenses,omitempty" json:"softwareLicenses" csv:"-" table:"-")")
          .Field("SRCs", &I::SRCs, R"(yaml:"srcs" json:"srcs" csv:"SRCs" table:"SRCs")")
          .Field("TaskState", &I::TaskState,
                 R"(yaml:"taskState" json:"taskState" csv:"task_state" table:"task_state")");
  return schema.Make(*this);
}

Value InstanceQuick::ToValue() const {
  using Q = InstanceQuick;
  static const auto schema =
      RecordSchema<Q>("instances.InstanceQuick")
          .Field("InstanceID", &Q::InstanceID,
                 R"(yaml:"instanceID" json:"instanceID" csv:"instance_id" table:"InstanceID")")
          .Field("Name", &Q::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &Q::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")")
          .Field("Status", &Q::Status, R"(yaml:"status" json:"status" csv:"status" table:"Status")")
          .Field("Health", &Q::Health, R"(yaml:"health" json:"health" csv:"health" table:"Health")")
          .Field("IPs", &Q::IPs, R"(yaml:"IPs" json:"IPs" csv:"IPs" table:"IPs")");
  return schema.Make(*this);
}

Value InstanceResource::ToValue() const {
  using R = InstanceResource;
  static const auto schema =
      RecordSchema<R>("instances.InstanceResource")
          .Field("InstanceID", &R::InstanceID,
                 R"(yaml:"instanceID" json:"instanceID" csv:"instance_id" table:"InstanceID")")
          .Field("Name", &R::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &R::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")")
          .Field("SystemType", &R::SystemType,
                 R"(yaml:"systemType" json:"systemType" csv:"systemType" table:"SystemType")")
          .Field("Cores", &R::Cores, R"(yaml:"cores" json:"cores" csv:"cores" table:"Cores")")
          .Field("VCPUs", &R::VCPUs, R"(yaml:"vcpus" json:"vcpus" csv:"VCPUs" table:"VCPUs")")
          .Field("ProcType", &R::ProcType,
                 R"(yaml:"procType" json:"procType" csv:"proc_type" table:"ProcType")")
          .Field("Memory", &R::Memory, R"(yaml:"memory" json:"memory" csv:"memory" table:"Memory")")
          .Field("PinPolicy", &R::PinPolicy,
                 R"(yaml:"pinPolicy" json:"pinPolicy" csv:"pinPolicy" table:"PinPolicy")")
          .Field("VolumeSSD", &R::VolumeSSD,
                 R"(yaml:"volumeSSD" json:"volumeSSD" csv:"volumeSSD" table:"VolumeSSD")")
          .Field("VolumeHDD", &R::VolumeHDD,
                 R"(yaml:"volumeStandard" json:"volumeStandard" csv:"volumeStandard" table:"VolumeStandard")")
          .Field("Volume", &R::Volume,
                 R"(yaml:"volumeTotal" json:"volumeTotal" csv:"volumeTotal" table:"VolumeTotal")")
          .Field("VolumeCount", &R::VolumeCount,
                 R"(yaml:"volumeCount" json:"volumeCount" csv:"volumeCount" table:"VolumeCount")")
          .Field("VolumeTypes", &R::VolumeTypes,
                 R"(yaml:"volumeTypes" json:"volumeTypes" csv:"volumeTypes" table:"VolumeTypes")");
  return schema.Make(*this);
}

std::string makeReference(std::string_view src, std::string_view /*osType*/, std::string_view sysType) {
  // A system type shorter than two characters always gets VANTORB_REF. For example, "s922" and
  // "e980" give VANTORA_REF, and "e880" gives VANTORB_REF.
  const std::string_view scope = sysType.size() >= 2 && sysType[1] == '9' ? "VANTORA_REF" : "VANTORB_REF";
  return "https://" + std::string(buildinfo::kDocsHost) + "/docs/en/search/" +
         platform::openapi::EscapePathSegment(src) + "?scope=" + std::string(scope);
}

Instance loadVVMInstance(const std::string& cloudID, const models::VVMInstance& payload,
                         const volumes::VolumeRefs& volumes) {
  Instance i;
  i.CloudID = cloudID;
  i.InstanceID = TextOf(payload.VvmInstanceID);
  i.Name = TextOf(payload.ServerName);
  i.SystemType = payload.SysType;
  i.Status = TextOf(payload.Status);
  i.OsType = TextOf(payload.OsType);
  // Licences are copied only when the OS type is exactly "tarsi" (case matters) and the payload
  // has them. Otherwise the record keeps default switches.
  if (i.OsType == "tarsi" && payload.SoftwareLicenses) i.SoftwareLicenses = *payload.SoftwareLicenses;
  i.OperatingSystem = payload.OperatingSystem;
  i.Health = LoadHealth(payload.Health);
  i.Fault = LoadFault(payload.Fault);
  i.Progress = payload.Progress;
  // A missing processor count or memory size reads as 0, the same as a true zero.
  i.Cores = payload.Processors.value_or(0);
  i.VCPUs = AssignedCores(payload.VirtualCores);
  i.ProcType = TextOf(payload.ProcType);
  i.Memory = payload.Memory.value_or(0);
  i.ImageID = TextOf(payload.ImageID);
  if (payload.Addresses) {
    for (const auto& a : *payload.Addresses) {
      // The brace list fills network members in declaration order (IP, MAC, name, ID), so
      // reordering the struct would silently swap columns. Null address entries are dropped.
      if (a) i.Networks.push_back({a->IP, a->MacAddress, a->NetworkName, a->NetworkID});
    }
  }
  // A missing ID list becomes an empty one, and it is independent of the volume references below.
  i.VolumeIDs = payload.VolumeIDs.value_or(std::vector<std::string>{});
  // Volume details come from the references passed in, not from the payload.
  for (const auto& v : volumes) {
    if (!v) continue;
    // Aggregate order must match the volume struct. Missing sizes become 0, and missing switches
    // become false.
    i.Volumes.push_back({TextOf(v->Name), TextOf(v->VolumeID), TextOf(v->DiskType), v->Size.value_or(0),
                         v->Shareable.value_or(false), v->Bootable.value_or(false),
                         v->BootVolume.value_or(false)});
  }
  i.CreationDate = payload.CreationDate.String();
  i.UpdateDate = payload.UpdatedDate.String();
  i.PinPolicy = payload.PinPolicy;
  i.TaskState = TextOf(payload.TaskState);
  if (payload.Srcs) {
    for (const auto& codes : *payload.Srcs) {
      if (!codes) continue;
      for (const auto& c : *codes) {
        // SRC lists are flattened in order, and null lists and null codes are skipped. This relies
        // on OsType and SystemType having been set above, since the link is built from them.
        if (c) i.SRCs.push_back({c->Src, c->Timestamp, makeReference(c->Src, i.OsType, i.SystemType)});
      }
    }
  }
  // Without an SPP in the payload, its ID and name stay empty.
  if (payload.Spp) i.SPP = {TextOf(payload.Spp->ID), TextOf(payload.Spp->Name)};
  return i;
}

InstanceResource loadVVMInstanceResources(const std::string& cloudID, const models::VVMInstance& payload,
                                          const volumes::VolumeRefs& volumes) {
  InstanceResource r;
  r.InstanceID = TextOf(payload.VvmInstanceID);
  r.Name = TextOf(payload.ServerName);
  r.CloudID = cloudID;
  r.SystemType = payload.SysType;
  r.Cores = payload.Processors.value_or(0);
  r.VCPUs = AssignedCores(payload.VirtualCores);
  r.ProcType = TextOf(payload.ProcType);
  r.Memory = payload.Memory.value_or(0);
  r.PinPolicy = payload.PinPolicy;
  for (const auto& v : volumes) {
    if (!v) continue;
    std::string type = TextOf(v->DiskType);
    // Casting to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only the exact name "hdd" is renamed; "hdd-x" stays as it is and counts toward neither the
    // SSD nor the standard sum.
    if (type == "hdd") type = "standard";
    const double size = v->Size.value_or(0);
    // A volume with no size still counts. For example, sizes SSD 10, HDD 20 and "tier1" 5 give
    // count 3, total 35, SSD 10, standard 20, and types {ssd:10, standard:20, tier1:5}.
    ++r.VolumeCount;
    r.Volume += size;
    if (type.starts_with("ssd")) r.VolumeSSD += size;
    if (type.starts_with("standard")) r.VolumeHDD += size;
    r.VolumeTypes[type] += size;
  }
  return r;
}

InstanceQuick loadVVMInstanceQuick(const std::string& cloudID, const models::VVMInstanceReference& ref) {
  InstanceQuick q;
  q.InstanceID = TextOf(ref.VvmInstanceID);
  q.Name = TextOf(ref.ServerName);
  q.CloudID = cloudID;
  q.Status = TextOf(ref.Status);
  // Health shows "-" when it is missing or its status is empty, and otherwise shows only the
  // status text.
  q.Health = ref.Health && !ref.Health->Status.empty() ? ref.Health->Status : "-";
  if (ref.Addresses) {
    for (const auto& a : *ref.Addresses) {
      // Each non-null address adds its IP as given, so an address without an IP adds an empty
      // entry.
      if (a) q.IPs.push_back(a->IP);
    }
  }
  return q;
}

}  // namespace quorva::cmd::instances

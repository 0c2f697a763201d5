/*
 * Turns each SPP record type into a platform value through a field schema, and converts the API's
 * pool, placement-group and added-members answers into those records. Each ToValue builds its
 * schema once, naming every field with its yaml, json, csv and table keys, and Make then reads
 * those fields from the record. The cast functions turn absent optional fields into empty or zero
 * values through Or0. They walk absent lists as empty through Entries and skip null entries, so a
 * sparse answer still yields a complete record.
 */
#include "platform/values/schema.h"
#include "quorva/spps/spps.h"

namespace quorva::spps {

using platform::values::RecordSchema;

platform::values::Value SPPGroup::ToValue() const {
  // The function-local static is built on the first call and reused after that; C++ runs its
  // initialisation once even when first calls race.
  static const auto schema =
      RecordSchema<SPPGroup>("spps.SPPGroup")
          .Field("ID", &SPPGroup::ID, R"(yaml:"id" json:"id" csv:"ID" table:"ID")")
          .Field("Name", &SPPGroup::Name, R"(yaml:"name" json:"name" csv:"NAME" table:"NAME")")
          .Field("Policy", &SPPGroup::Policy, R"(yaml:"policy" json:"policy" csv:"POLICY" table:"POLICY")")
          .Field("Pools", &SPPGroup::Pools, R"(yaml:"pools" json:"pools" csv:"POOLS" table:"POOLS")");
  return schema.Make(*this);
}

platform::values::Value SppVVMInstance::ToValue() const {
  static const auto schema =
      RecordSchema<SppVVMInstance>("spps.SppVVMInstance")
          .Field("ID", &SppVVMInstance::ID, R"(yaml:"id" json:"id" csv:"ID" table:"ID")")
          .Field("Name", &SppVVMInstance::Name, R"(yaml:"name" json:"name" csv:"NAME" table:"NAME")")
          .Field("Status", &SppVVMInstance::Status,
                 R"(yaml:"status" json:"status" csv:"status" table:"status")")
          .Field(
              "AvailabilityZone", &SppVVMInstance::AvailabilityZone,
              R"(yaml:"availability_zone" json:"availability_zone" csv:"availability_zone" table:"availability_zone")")
          .Field("MemoryMb", &SppVVMInstance::MemoryMb,
                 R"(yaml:"memory_mb" json:"memory_mb" csv:"memory_mb" table:"memory_mb")")
          .Field("Cores", &SppVVMInstance::Cores, R"(yaml:"cores" json:"cores" csv:"cores" table:"cores")")
          .Field("Vcpus", &SppVVMInstance::Vcpus, R"(yaml:"vcpus" json:"vcpus" csv:"vcpus" table:"vcpus")");
  return schema.Make(*this);
}

platform::values::Value SPP::ToValue() const {
  // StatusDetail and Instances are the only fields here whose yaml and json keys carry omitempty,
  // and Groups and Instances have "-" as both csv and table key.
  static const auto schema =
      RecordSchema<SPP>("spps.SPP")
          .Field("ID", &SPP::ID, R"(yaml:"id" json:"id" csv:"ID" table:"ID")")
          .Field("Name", &SPP::Name, R"(yaml:"name" json:"name" csv:"NAME" table:"NAME")")
          .Field(
              "AllocatedCores", &SPP::AllocatedCores,
              R"(yaml:"allocated_cores" json:"allocated_cores" csv:"ALLOCATED_CORES" table:"ALLOCATED_CORES")")
          .Field(
              "AvailableCores", &SPP::AvailableCores,
              R"(yaml:"available_cores" json:"available_cores" csv:"AVAILABLE_CORES" table:"AVAILABLE_CORES")")
          .Field("ReservedCores", &SPP::ReservedCores,
                 R"(yaml:"reserved_cores" json:"reserved_cores" csv:"RESERVED_CORES" table:"RESERVED_CORES")")
          .Field("HostGroup", &SPP::HostGroup,
                 R"(yaml:"host_group" json:"host_group" csv:"HOST_GROUP" table:"HOST_GROUP")")
          .Field("HostID", &SPP::HostID, R"(yaml:"host_id" json:"host_id" csv:"HOST_ID" table:"HOST_ID")")
          .Field("Status", &SPP::Status, R"(yaml:"status" json:"status" csv:"STATUS" table:"STATUS")")
          .Field(
              "StatusDetail", &SPP::StatusDetail,
              R"(yaml:"status_detail,omitempty" json:"status_detail,omitempty" csv:"STATUS_DETAIL" table:"STATUS_DETAIL")")
          .Field("Groups", &SPP::Groups, R"(yaml:"groups" json:"groups" csv:"-" table:"-")")
          .Field("Instances", &SPP::Instances,
                 R"(yaml:"instances,omitempty" json:"instances,omitempty" csv:"-" table:"-")");
  return schema.Make(*this);
}

platform::values::Value SPPoolPlacementGroupMember::ToValue() const {
  static const auto schema =
      RecordSchema<SPPoolPlacementGroupMember>("spps.SPPoolPlacementGroupMember")
          .Field("ID", &SPPoolPlacementGroupMember::ID, R"(yaml:"id" json:"id" csv:"ID" table:"ID")")
          .Field("Name", &SPPoolPlacementGroupMember::Name,
                 R"(yaml:"name" json:"name" csv:"NAME" table:"NAME")");
  return schema.Make(*this);
}

platform::values::Value SPPoolPlacementGroup::ToValue() const {
  static const auto schema = RecordSchema<SPPoolPlacementGroup>("spps.SPPoolPlacementGroup")
                                 .Field("GroupID", &SPPoolPlacementGroup::GroupID,
                                        R"(yaml:"group_id" json:"group_id" csv:"GROUP_ID" table:"GROUP_ID")")
                                 .Field("Pools", &SPPoolPlacementGroup::Pools,
                                        R"(yaml:"pools" json:"pools" csv:"POOLS" table:"POOLS")");
  return schema.Make(*this);
}

namespace {

template <class T>
T Or0(const std::optional<T>& v) {
  // T{} is the value-initialised type, so an absent Name becomes "" and an absent AllocatedCores
  // becomes 0.0.
  return v.value_or(T{});
}

// The entries of a list that may be absent.
template <class T>
const std::vector<T>& Entries(const std::optional<std::vector<T>>& list) {
  // There is one empty vector per element type, living for the whole program, so the reference
  // returned still refers to a live object after the call.
  static const std::vector<T> none;
  return list ? *list : none;
}

}  // namespace

SPP castSPP(const models::Spp& payload) {
  // Fields are copied one by one, with absent optional ones becoming "" or 0 through Or0.
  SPP spp;
  spp.ID = Or0(payload.ID);
  spp.Name = Or0(payload.Name);
  spp.AllocatedCores = Or0(payload.AllocatedCores);
  spp.ReservedCores = Or0(payload.ReservedCores);
  spp.AvailableCores = Or0(payload.AvailableCores);
  spp.HostGroup = Or0(payload.HostGroup);
  spp.HostID = Or0(payload.HostID);
  spp.Status = Or0(payload.Status);
  spp.StatusDetail = Or0(payload.StatusDetail);
  for (const auto& group : Entries(payload.SharedProcessorPoolPlacementGroups)) {
    // Null groups are skipped. Pools is left as {} here, whereas castSPPGroup fills it from
    // MemberSharedProcessorPools.
    if (group) spp.Groups.push_back({Or0(group->ID), Or0(group->Name), Or0(group->Policy), {}});
  }
  for (const auto& server : Entries(payload.VvmInstances)) {
    if (!server) continue;
    // The instance fields are taken as they stand, without Or0, and the answer's Processors fills
    // Cores. The brace list follows SppVVMInstance's field order, so reordering that struct would
    // shift the values into other fields.
    spp.Instances.push_back({server->ID, server->Name, server->Status, server->AvailabilityZone,
                             server->MemoryMb, server->Processors, server->Vcpus});
  }
  return spp;
}

SPPGroup castSPPGroup(const models::SppPlacementGroup& payload) {
  // The brace order follows SPPGroup's fields; an absent MemberSharedProcessorPools gives an empty
  // Pools.
  return {Or0(payload.ID), Or0(payload.Name), Or0(payload.Policy), Or0(payload.MemberSharedProcessorPools)};
}

SPPoolPlacementGroup castAddedMembers(const models::SppPlacementGroupAddedMembers& payload) {
  // PlacementGroupID is taken as it stands, without Or0. Pools starts empty and gains one member
  // per non-null pool, in the answer's order.
  SPPoolPlacementGroup added{payload.PlacementGroupID, {}};
  for (const auto& pool : Entries(payload.Pools)) {
    if (pool) added.Pools.push_back({pool->ID, pool->Name});
  }
  return added;
}

}  // namespace quorva::spps

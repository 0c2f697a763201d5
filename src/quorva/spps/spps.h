#pragma once
// The shared processor pools (SPPs) of the configured cloud instance and their placement groups:
// one handler over the two API tags, and the records the `compute spp` commands show.
//
// Every method reads the configured cloud-instance ID (without one the process ends with status 1)
// and then the bearer token (without a usable one it ends with status 2). API failures come back
// unchanged, for the caller to turn into text.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "client/vantor_iaas_api_client.h"
#include "models/spp.h"
#include "models/spp_create.h"
#include "models/spp_placement_group.h"
#include "models/spp_placement_group_added_members.h"
#include "models/spp_placement_group_create.h"
#include "models/spp_update.h"
#include "platform/values/value.h"
#include "quorva/errors/error.h"

namespace quorva::spps {

// One SPP placement group; inside an SPP its member pools are not shown (Pools stays empty).
struct SPPGroup {
  std::string ID;
  std::string Name;
  std::string Policy;
  std::vector<std::string> Pools;

  platform::values::Value ToValue() const;
};

// One VM instance that runs in a pool.
struct SppVVMInstance {
  std::string ID;
  std::string Name;
  std::string Status;
  std::string AvailabilityZone;
  std::int64_t MemoryMb = 0;
  double Cores = 0;
  double Vcpus = 0;

  platform::values::Value ToValue() const;
};

// One shared processor pool. Its groups and instances show only in YAML and JSON.
struct SPP {
  std::string ID;
  std::string Name;
  double AllocatedCores = 0;
  double AvailableCores = 0;
  std::int64_t ReservedCores = 0;
  std::string HostGroup;
  std::int64_t HostID = 0;
  std::string Status;
  std::string StatusDetail;
  std::vector<SPPGroup> Groups;
  std::vector<SppVVMInstance> Instances;

  platform::values::Value ToValue() const;
};

// One pool of the answer to adding pools to a group.
struct SPPoolPlacementGroupMember {
  std::string ID;
  std::string Name;

  platform::values::Value ToValue() const;
};

// The answer to adding pools to a group.
struct SPPoolPlacementGroup {
  std::string GroupID;
  std::vector<SPPoolPlacementGroupMember> Pools;

  platform::values::Value ToValue() const;
};

// The conversions of the answers. Missing fields give empty or zero values; null list entries
// are skipped.
SPP castSPP(const models::Spp& payload);
SPPGroup castSPPGroup(const models::SppPlacementGroup& payload);
SPPoolPlacementGroup castAddedMembers(const models::SppPlacementGroupAddedMembers& payload);

class handler {
 public:
  explicit handler(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<std::vector<SPP>, Error> List();
  std::expected<SPP, Error> Describe(const std::string& sppNameOrID);
  std::expected<SPP, Error> Create(const models::SppCreate& body);
  std::expected<SPP, Error> Update(const std::string& sppNameOrID, const models::SppUpdate& body);
  std::expected<void, Error> Delete(const std::string& sppNameOrID);

  std::expected<std::vector<SPPGroup>, Error> ListPlacementGroups();
  std::expected<SPPGroup, Error> CreatePlacementGroup(const models::SppPlacementGroupCreate& body);
  std::expected<SPPGroup, Error> DescribePlacementGroup(const std::string& groupNameOrID);
  std::expected<void, Error> DeletePlacementGroup(const std::string& groupNameOrID);
  // The pools are sent in the order given.
  std::expected<SPPoolPlacementGroup, Error> AddMembersToPlacementGroup(const std::string& groupNameOrID,
                                                                        const std::vector<std::string>& spps);
  std::expected<void, Error> RemoveMemberFromPlacementGroup(const std::string& groupNameOrID,
                                                            const std::string& sppNameOrID);

 private:
  std::shared_ptr<::client::VantorIaasAPI> client;
};

// The process-wide handler, set by Init.
extern std::shared_ptr<handler> Handler;

// Start-up: Handler over the process-wide API client.
void Init();

}  // namespace quorva::spps

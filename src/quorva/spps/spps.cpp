/*
 * Implements the SPP handler. Every method reads the cloud-instance ID from the configuration,
 * builds the generated parameters, and calls either the pools client or the placement-groups
 * client through client::Call with the bearer-token getter. Lists drop null entries and then
 * convert each entry with castSPP or castSPPGroup; single answers are converted as they come.
 * Deletes and member removal keep only success or failure through client::StatusOnly. Errors are
 * returned without rewording, and Handler is the shared instance, empty until Init.
 */
#include "quorva/spps/spps.h"

#include "client/shared_processor_pools/shared_processor_pools_client.h"
#include "client/shared_processor_pools_placement_groups/shared_processor_pools_placement_groups_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/config/configure.h"
#include "quorva/creds/vault.h"

namespace quorva::spps {

namespace pools = ::client::shared_processor_pools;
namespace groups = ::client::shared_processor_pools_placement_groups;
using PoolOps = pools::ClientService;
using GroupOps = groups::ClientService;

// Empty until Init assigns it, so every use of Handler has to come after Init.
std::shared_ptr<handler> Handler;

void Init() {
  // The handler keeps the client pointer as it is at this call; setting client::APIClient later
  // does not change it.
  Handler = std::make_shared<handler>(client::APIClient);
}

std::expected<std::vector<SPP>, Error> handler::List() {
  // The cloud ID is read while the parameters are built, before client::Call receives the token
  // getter, so a missing ID is met before any token is sought.
  auto params = pools::NewQuorvaSppGetallParams().WithCloudInstanceID(config::Config().MustGetCloudID());
  auto listed = client::OrEmpty(client::Call(client->SharedProcessorPools, &PoolOps::QuorvaSppGetall,
                                             std::move(params), creds::MustBearerToken));
  // The error is passed on as OrEmpty reports it, with no text added here.
  if (!listed) return std::unexpected(std::move(listed.error()));
  std::vector<SPP> list;
  // Null entries are dropped first and each pool is then converted; for example an answer of [p1,
  // null, p2] yields two SPPs in that order.
  for (const auto& spp : client::WithoutNulls(std::move(listed->SharedProcessorPools)))
    list.push_back(castSPP(spp));
  return list;
}

std::expected<SPP, Error> handler::Describe(const std::string& sppNameOrID) {
  auto params = pools::NewQuorvaSppGetParams()
                    .WithCloudInstanceID(config::Config().MustGetCloudID())
                    .WithSppNameOrID(sppNameOrID);
  auto spp = client::OrEmpty(client::Call(client->SharedProcessorPools, &PoolOps::QuorvaSppGet,
                                          std::move(params), creds::MustBearerToken));
  if (!spp) return std::unexpected(std::move(spp.error()));
  // The single answer goes through castSPP, so absent fields reach the caller as "" or 0.
  return castSPP(*spp);
}

std::expected<SPP, Error> handler::Create(const models::SppCreate& body) {
  auto params =
      pools::NewQuorvaSppPostParams().WithCloudInstanceID(config::Config().MustGetCloudID()).WithBody(body);
  auto spp = client::OrEmpty(client::Call(client->SharedProcessorPools, &PoolOps::QuorvaSppPost,
                                          std::move(params), creds::MustBearerToken));
  if (!spp) return std::unexpected(std::move(spp.error()));
  // The pool is returned as the service answered it, converted the same way as in Describe.
  return castSPP(*spp);
}

std::expected<SPP, Error> handler::Update(const std::string& sppNameOrID, const models::SppUpdate& body) {
  auto params = pools::NewQuorvaSppPutParams()
                    .WithCloudInstanceID(config::Config().MustGetCloudID())
                    .WithSppNameOrID(sppNameOrID)
                    .WithBody(body);
  // The pool is picked by name or ID in the path, and the caller's body with the changes is sent
  // as given.
  auto spp = client::OrEmpty(client::Call(client->SharedProcessorPools, &PoolOps::QuorvaSppPut,
                                          std::move(params), creds::MustBearerToken));
  if (!spp) return std::unexpected(std::move(spp.error()));
  return castSPP(*spp);
}

std::expected<void, Error> handler::Delete(const std::string& sppNameOrID) {
  auto params = pools::NewQuorvaSppDeleteParams()
                    .WithCloudInstanceID(config::Config().MustGetCloudID())
                    .WithSppNameOrID(sppNameOrID);
  // Only success or failure comes back; anything in the answer body is not kept.
  return client::StatusOnly(client::Call(client->SharedProcessorPools, &PoolOps::QuorvaSppDelete,
                                         std::move(params), creds::MustBearerToken));
}

std::expected<std::vector<SPPGroup>, Error> handler::ListPlacementGroups() {
  auto params = groups::NewQuorvaSppPlacementgroupsGetallParams().WithCloudInstanceID(
      config::Config().MustGetCloudID());
  auto listed = client::OrEmpty(client::Call(client->SharedProcessorPoolsPlacementGroups,
                                             &GroupOps::QuorvaSppPlacementgroupsGetall, std::move(params),
                                             creds::MustBearerToken));
  if (!listed) return std::unexpected(std::move(listed.error()));
  std::vector<SPPGroup> list;
  // As in List, null groups are dropped and the rest are converted in order, each keeping its
  // member pools.
  for (const auto& group : client::WithoutNulls(std::move(listed->SppPlacementGroups))) {
    list.push_back(castSPPGroup(group));
  }
  return list;
}

std::expected<SPPGroup, Error> handler::CreatePlacementGroup(const models::SppPlacementGroupCreate& body) {
  auto params = groups::NewQuorvaSppPlacementgroupsCreateParams()
                    .WithCloudInstanceID(config::Config().MustGetCloudID())
                    .WithBody(body);
  auto group = client::OrEmpty(client::Call(client->SharedProcessorPoolsPlacementGroups,
                                            &GroupOps::QuorvaSppPlacementgroupsCreate, std::move(params),
                                            creds::MustBearerToken));
  if (!group) return std::unexpected(std::move(group.error()));
  return castSPPGroup(*group);
}

std::expected<SPPGroup, Error> handler::DescribePlacementGroup(const std::string& groupNameOrID) {
  auto params = groups::NewQuorvaSppPlacementgroupsGetParams()
                    .WithCloudInstanceID(config::Config().MustGetCloudID())
                    .WithSppPgNameOrID(groupNameOrID);
  auto group = client::OrEmpty(client::Call(client->SharedProcessorPoolsPlacementGroups,
                                            &GroupOps::QuorvaSppPlacementgroupsGet, std::move(params),
                                            creds::MustBearerToken));
  if (!group) return std::unexpected(std::move(group.error()));
  return castSPPGroup(*group);
}

std::expected<void, Error> handler::DeletePlacementGroup(const std::string& groupNameOrID) {
  auto params = groups::NewQuorvaSppPlacementgroupsDeleteParams()
                    .WithCloudInstanceID(config::Config().MustGetCloudID())
                    .WithSppPgNameOrID(groupNameOrID);
  return client::StatusOnly(client::Call(client->SharedProcessorPoolsPlacementGroups,
                                         &GroupOps::QuorvaSppPlacementgroupsDelete, std::move(params),
                                         creds::MustBearerToken));
}

std::expected<SPPoolPlacementGroup, Error> handler::AddMembersToPlacementGroup(
    const std::string& groupNameOrID, const std::vector<std::string>& spps) {
  models::SppPlacementGroupAddMembers body;
  // The pool names or IDs are copied into the body in the order given; an empty vector is sent as
  // it is.
  body.Spps = spps;
  auto params = groups::NewQuorvaSppPlacementgroupsAddMemberParams()
                    .WithCloudInstanceID(config::Config().MustGetCloudID())
                    .WithSppPgNameOrID(groupNameOrID)
                    .WithBody(std::move(body));
  auto added = client::OrEmpty(client::Call(client->SharedProcessorPoolsPlacementGroups,
                                            &GroupOps::QuorvaSppPlacementgroupsAddMember, std::move(params),
                                            creds::MustBearerToken));
  if (!added) return std::unexpected(std::move(added.error()));
  // castAddedMembers keeps the group ID and the answer's non-null pools.
  return castAddedMembers(*added);
}

std::expected<void, Error> handler::RemoveMemberFromPlacementGroup(const std::string& groupNameOrID,
                                                                   const std::string& sppNameOrID) {
  auto params = groups::NewQuorvaSppPlacementgroupsDeleteMemberParams()
                    .WithCloudInstanceID(config::Config().MustGetCloudID())
                    .WithSppPgNameOrID(groupNameOrID)
                    .WithSppNameOrID(sppNameOrID);
  // As with Delete, only success or the error comes back.
  return client::StatusOnly(client::Call(client->SharedProcessorPoolsPlacementGroups,
                                         &GroupOps::QuorvaSppPlacementgroupsDeleteMember, std::move(params),
                                         creds::MustBearerToken));
}

}  // namespace quorva::spps

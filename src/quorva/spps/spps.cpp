#include "quorva/spps/spps.h"

#include "client/shared_processor_pools/shared_processor_pools_client.h"
#include "client/shared_processor_pools_placement_groups/shared_processor_pools_placement_groups_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/config/configure.h"
#include "quorva/creds/vault.h"

namespace quorva::spps {

namespace pools = ::client::shared_processor_pools;
namespace groups = ::client::shared_processor_pools_placement_groups;

std::shared_ptr<handler> Handler;

void Init() { Handler = std::make_shared<handler>(client::APIClient); }

namespace {

// The request steps every method shares: a fresh parameters record with the configured cloud
// instance, the method's own fields, the bearer token, then the call. Its result, or the API
// failure unchanged.
template <class Params, class Fill, class Call>
auto Submit(Params params, Fill fill, Call call) {
  params.CloudInstanceID = config::Config().MustGetCloudID();
  fill(params);
  auto authInfo = creds::MustBearerToken();
  auto res = call(std::move(params), authInfo);
  using Out = std::expected<typename decltype(res)::value_type, Error>;
  if (!res) return Out(std::unexpect, client::ToError(std::move(res.error())));
  return Out(std::move(*res));
}

constexpr auto kNoFields = [](auto&) {};

}  // namespace

std::expected<std::vector<SPP>, Error> handler::List() {
  auto res = Submit(pools::NewQuorvaSppGetallParams(), kNoFields, [this](auto params, const auto& auth) {
    return client->SharedProcessorPools->QuorvaSppGetall(std::move(params), auth);
  });
  if (!res) return std::unexpected(std::move(res.error()));
  std::vector<SPP> list;
  if ((*res)->Payload) {
    for (const auto& spp : (*res)->Payload->SharedProcessorPools.value_or(std::vector<std::optional<models::Spp>>{})) {
      if (spp) list.push_back(castSPP(*spp));
    }
  }
  return list;
}

std::expected<SPP, Error> handler::Describe(const std::string& sppNameOrID) {
  auto res = Submit(
      pools::NewQuorvaSppGetParams(), [&](auto& params) { params.SppNameOrID = sppNameOrID; },
      [this](auto params, const auto& auth) { return client->SharedProcessorPools->QuorvaSppGet(std::move(params), auth); });
  if (!res) return std::unexpected(std::move(res.error()));
  return castSPP((*res)->Payload.value_or(models::Spp{}));
}

std::expected<SPP, Error> handler::Create(const models::SppCreate& body) {
  auto res = Submit(
      pools::NewQuorvaSppPostParams(), [&](auto& params) { params.Body = body; },
      [this](auto params, const auto& auth) { return client->SharedProcessorPools->QuorvaSppPost(std::move(params), auth); });
  if (!res) return std::unexpected(std::move(res.error()));
  return castSPP((*res)->Payload.value_or(models::Spp{}));
}

std::expected<SPP, Error> handler::Update(const std::string& sppNameOrID, const models::SppUpdate& body) {
  auto res = Submit(
      pools::NewQuorvaSppPutParams(),
      [&](auto& params) {
        params.SppNameOrID = sppNameOrID;
        params.Body = body;
      },
      [this](auto params, const auto& auth) { return client->SharedProcessorPools->QuorvaSppPut(std::move(params), auth); });
  if (!res) return std::unexpected(std::move(res.error()));
  return castSPP((*res)->Payload.value_or(models::Spp{}));
}

std::expected<void, Error> handler::Delete(const std::string& sppNameOrID) {
  auto res = Submit(
      pools::NewQuorvaSppDeleteParams(), [&](auto& params) { params.SppNameOrID = sppNameOrID; },
      [this](auto params, const auto& auth) {
        return client->SharedProcessorPools->QuorvaSppDelete(std::move(params), auth);
      });
  if (!res) return std::unexpected(std::move(res.error()));
  return {};
}

std::expected<std::vector<SPPGroup>, Error> handler::ListPlacementGroups() {
  auto res = Submit(groups::NewQuorvaSppPlacementgroupsGetallParams(), kNoFields, [this](auto params, const auto& auth) {
    return client->SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsGetall(std::move(params), auth);
  });
  if (!res) return std::unexpected(std::move(res.error()));
  std::vector<SPPGroup> list;
  if ((*res)->Payload) {
    for (const auto& group : (*res)->Payload->SppPlacementGroups.value_or(std::vector<std::optional<models::SppPlacementGroup>>{})) {
      if (group) list.push_back(castSPPGroup(*group));
    }
  }
  return list;
}

std::expected<SPPGroup, Error> handler::CreatePlacementGroup(const models::SppPlacementGroupCreate& body) {
  auto res = Submit(
      groups::NewQuorvaSppPlacementgroupsCreateParams(), [&](auto& params) { params.Body = body; },
      [this](auto params, const auto& auth) {
        return client->SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsCreate(std::move(params), auth);
      });
  if (!res) return std::unexpected(std::move(res.error()));
  return castSPPGroup((*res)->Payload.value_or(models::SppPlacementGroup{}));
}

std::expected<SPPGroup, Error> handler::DescribePlacementGroup(const std::string& groupNameOrID) {
  auto res = Submit(
      groups::NewQuorvaSppPlacementgroupsGetParams(), [&](auto& params) { params.SppPgNameOrID = groupNameOrID; },
      [this](auto params, const auto& auth) {
        return client->SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsGet(std::move(params), auth);
      });
  if (!res) return std::unexpected(std::move(res.error()));
  return castSPPGroup((*res)->Payload.value_or(models::SppPlacementGroup{}));
}

std::expected<void, Error> handler::DeletePlacementGroup(const std::string& groupNameOrID) {
  auto res = Submit(
      groups::NewQuorvaSppPlacementgroupsDeleteParams(), [&](auto& params) { params.SppPgNameOrID = groupNameOrID; },
      [this](auto params, const auto& auth) {
        return client->SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsDelete(std::move(params), auth);
      });
  if (!res) return std::unexpected(std::move(res.error()));
  return {};
}

std::expected<SPPoolPlacementGroup, Error> handler::AddMembersToPlacementGroup(const std::string& groupNameOrID,
                                                                               const std::vector<std::string>& spps) {
  auto res = Submit(
      groups::NewQuorvaSppPlacementgroupsAddMemberParams(),
      [&](auto& params) {
        params.SppPgNameOrID = groupNameOrID;
        models::SppPlacementGroupAddMembers body;
        body.Spps = spps;
        params.Body = std::move(body);
      },
      [this](auto params, const auto& auth) {
        return client->SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsAddMember(std::move(params), auth);
      });
  if (!res) return std::unexpected(std::move(res.error()));
  return castAddedMembers((*res)->Payload.value_or(models::SppPlacementGroupAddedMembers{}));
}

std::expected<void, Error> handler::RemoveMemberFromPlacementGroup(const std::string& groupNameOrID,
                                                                   const std::string& sppNameOrID) {
  auto res = Submit(
      groups::NewQuorvaSppPlacementgroupsDeleteMemberParams(),
      [&](auto& params) {
        params.SppPgNameOrID = groupNameOrID;
        params.SppNameOrID = sppNameOrID;
      },
      [this](auto params, const auto& auth) {
        return client->SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsDeleteMember(std::move(params),
                                                                                                  auth);
      });
  if (!res) return std::unexpected(std::move(res.error()));
  return {};
}

}  // namespace quorva::spps

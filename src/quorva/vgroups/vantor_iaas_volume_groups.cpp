#include "quorva/vgroups/vantor_iaas_volume_groups.h"

#include <chrono>

#include "client/quorva_volumes/quorva_volumes_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::vgroups {

namespace qv = ::client::quorva_volumes;

std::shared_ptr<VolumeGroups> Service;

void Init() {
  Service = std::make_shared<VantorIaasVolumeGroups>(client::APIClient);
}

namespace {

constexpr auto kTimeout = std::chrono::seconds(30);

}  // namespace

std::expected<void, Error> VantorIaasVolumeGroups::Create(std::string_view cloudID, std::string_view name,
                                                          std::string_view description,
                                                          const std::vector<std::string>& volumes) {
  const auto authInfo = creds::MustBearerToken();
  models::VolumeGroupCreate body;
  body.VolumeGroupName = std::string(name);
  body.Description = std::string(description);
  body.Volumes = volumes;
  auto params = qv::NewQuorvaV1VolumeGroupsPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  auto res = client->QuorvaVolumes->QuorvaV1VolumeGroupsPost(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

std::expected<void, Error> VantorIaasVolumeGroups::Delete(std::string_view cloudID, std::string_view group) {
  const auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV1VolumeGroupsDeleteParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group));
  auto res = client->QuorvaVolumes->QuorvaV1VolumeGroupsDelete(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

std::expected<models::VolumeGroup, Error> VantorIaasVolumeGroups::Describe(std::string_view cloudID,
                                                                           std::string_view group) {
  const auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV1VolumeGroupsGetParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group));
  auto res = client->QuorvaVolumes->QuorvaV1VolumeGroupsGet(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res) return models::VolumeGroup{};
  return (*res)->Payload.value_or(models::VolumeGroup{});
}

std::expected<std::vector<models::VolumeGroup>, Error> VantorIaasVolumeGroups::List(
    std::string_view cloudID) {
  const auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV1VolumeGroupsGetallParams().WithTimeout(kTimeout).WithCloudInstanceID(
      std::string(cloudID));
  auto res = client->QuorvaVolumes->QuorvaV1VolumeGroupsGetall(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  std::vector<models::VolumeGroup> groups;
  if (*res && (*res)->Payload && (*res)->Payload->Groups) {
    for (const auto& group : *(*res)->Payload->Groups)
      groups.push_back(group.value_or(models::VolumeGroup{}));
  }
  return groups;
}

std::expected<void, Error> VantorIaasVolumeGroups::Update(std::string_view cloudID, std::string_view group,
                                                          const models::VolumeGroupUpdate& body) {
  const auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV1VolumeGroupsPutParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group))
                    .WithBody(body);
  auto res = client->QuorvaVolumes->QuorvaV1VolumeGroupsPut(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

}  // namespace quorva::vgroups

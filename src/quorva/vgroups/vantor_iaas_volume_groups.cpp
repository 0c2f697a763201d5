/*
 * Implements the volume-group service on the generated volume client. Each method builds the
 * operation's parameters with a 30-second timeout and the cloud instance, then sends them through
 * client::Call with creds::MustBearerToken. The answer is shaped by StatusOnly when only success
 * matters, or by OrEmpty when a body is returned. Init builds Service over client::APIClient as it
 * stands when Init runs.
 */
#include "quorva/vgroups/vantor_iaas_volume_groups.h"

#include <chrono>

#include "client/quorva_volumes/quorva_volumes_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::vgroups {

namespace qv = ::client::quorva_volumes;
using VolumeOps = qv::ClientService;

// Null until Init runs.
std::shared_ptr<VolumeGroups> Service;

void Init() {
  Service = std::make_shared<VantorIaasVolumeGroups>(client::APIClient);
}

namespace {

// Shared by every request in this file.
constexpr auto kTimeout = std::chrono::seconds(30);

}  // namespace

std::expected<void, Error> VantorIaasVolumeGroups::Create(std::string_view cloudID, std::string_view name,
                                                          std::string_view description,
                                                          const std::vector<std::string>& volumes) {
  // The body carries the name, the description and the volume list as the caller gave them.
  models::VolumeGroupCreate body;
  body.VolumeGroupName = std::string(name);
  body.Description = std::string(description);
  body.Volumes = volumes;
  auto params = qv::NewQuorvaV1VolumeGroupsPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  // StatusOnly keeps only whether the request succeeded, so the answer's body is dropped.
  return client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsPost,
                                         std::move(params), creds::MustBearerToken));
}

std::expected<void, Error> VantorIaasVolumeGroups::Delete(std::string_view cloudID, std::string_view group) {
  auto params = qv::NewQuorvaV1VolumeGroupsDeleteParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group));
  return client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsDelete,
                                         std::move(params), creds::MustBearerToken));
}

std::expected<models::VolumeGroup, Error> VantorIaasVolumeGroups::Describe(std::string_view cloudID,
                                                                           std::string_view group) {
  auto params = qv::NewQuorvaV1VolumeGroupsGetParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group));
  return client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsGet,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<std::vector<models::VolumeGroup>, Error> VantorIaasVolumeGroups::List(
    std::string_view cloudID) {
  // The list request takes only the cloud instance, with no group.
  auto params = qv::NewQuorvaV1VolumeGroupsGetallParams().WithTimeout(kTimeout).WithCloudInstanceID(
      std::string(cloudID));
  auto listed = client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsGetall,
                                             std::move(params), creds::MustBearerToken));
  // A failed request is passed on with its error unchanged.
  if (!listed) return std::unexpected(std::move(listed.error()));
  // A null entry shows as a group with nothing set.
  std::vector<models::VolumeGroup> groups;
  // A missing Groups list gives an empty vector, not an error. An answer of [g1, null] gives two
  // entries, the second a default group.
  for (auto& group : listed->Groups.value_or(std::vector<std::optional<models::VolumeGroup>>{})) {
    groups.push_back(std::move(group).value_or(models::VolumeGroup{}));
  }
  return groups;
}

std::expected<void, Error> VantorIaasVolumeGroups::Update(std::string_view cloudID, std::string_view group,
                                                          const models::VolumeGroupUpdate& body) {
  auto params = qv::NewQuorvaV1VolumeGroupsPutParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group))
                    .WithBody(body);
  return client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsPut,
                                         std::move(params), creds::MustBearerToken));
}

}  // namespace quorva::vgroups

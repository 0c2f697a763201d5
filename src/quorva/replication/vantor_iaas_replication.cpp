#include "quorva/replication/vantor_iaas_replication.h"

#include <chrono>

#include "client/quorva_onboarding/quorva_onboarding_client.h"
#include "client/quorva_volumes/quorva_volumes_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::replication {

namespace qv = ::client::quorva_volumes;
namespace qo = ::client::quorva_onboarding;

std::shared_ptr<Replication> Service;

void Init() {
  Service = std::make_shared<VantorIaasReplication>(client::APIClient);
}

namespace {

constexpr auto kTimeout = std::chrono::seconds(30);

// The parameters of an operation on one group: time-out, cloud instance, group and body.
template <class P, class B>
P GroupParams(P params, std::string_view cloudID, std::string_view group, B body) {
  return params.WithTimeout(kTimeout)
      .WithCloudInstanceID(std::string(cloudID))
      .WithVolumeGroupID(std::string(group))
      .WithBody(std::move(body));
}

// Nothing on success, else the operation's error.
template <class R>
std::expected<void, Error> Outcome(R&& res) {
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

}  // namespace

std::expected<std::optional<models::VolumeGroupAuxMirrorDryRun>, Error> VantorIaasReplication::CreateAuxGroup(
    std::string_view cloudID, const models::VolumeGroupAuxMirror& body) {
  const auto authInfo = creds::MustBearerToken();
  auto params = qv::NewQuorvaV1VolumeGroupsAuxgroupPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(body);
  auto res = client->QuorvaVolumes->QuorvaV1VolumeGroupsAuxgroupPost(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (res->OK) return res->OK->Payload.value_or(models::VolumeGroupAuxMirrorDryRun{});
  return std::nullopt;
}

std::expected<void, Error> VantorIaasReplication::Onboard(std::string_view cloudID,
                                                          const models::VolumeOnboarding& body) {
  const auto authInfo = creds::MustBearerToken();
  auto params = qo::NewQuorvaV1VolumeOnboardingPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(body);
  return Outcome(client->QuorvaOnboarding->QuorvaV1VolumeOnboardingPost(std::move(params), authInfo));
}

std::expected<models::VolumeGroupRelationshipResponse, Error> VantorIaasReplication::Relationship(
    std::string_view cloudID, std::string_view group, bool secondary) {
  const auto authInfo = creds::MustBearerToken();
  models::VolumeGroupRelationshipRequest body;
  body.Secondary = secondary;
  auto params =
      GroupParams(qv::NewQuorvaV1VolumeGroupsRelationshipPostParams(), cloudID, group, std::move(body));
  auto res = client->QuorvaVolumes->QuorvaV1VolumeGroupsRelationshipPost(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res) return models::VolumeGroupRelationshipResponse{};
  return (*res)->Payload.value_or(models::VolumeGroupRelationshipResponse{});
}

std::expected<void, Error> VantorIaasReplication::ResetGroup(std::string_view cloudID, std::string_view group,
                                                             std::string_view status) {
  const auto authInfo = creds::MustBearerToken();
  models::VolumeGroupReset body;
  body.Status = std::string(status);
  auto params = GroupParams(qv::NewQuorvaV1VolumeGroupsResetPostParams(), cloudID, group, std::move(body));
  return Outcome(client->QuorvaVolumes->QuorvaV1VolumeGroupsResetPost(std::move(params), authInfo));
}

std::expected<void, Error> VantorIaasReplication::StartGroup(std::string_view cloudID, std::string_view group,
                                                             std::string_view primary) {
  const auto authInfo = creds::MustBearerToken();
  models::VolumeGroupStart body;
  body.Primary = std::string(primary);
  auto params = GroupParams(qv::NewQuorvaV1VolumeGroupsStartPostParams(), cloudID, group, std::move(body));
  return Outcome(client->QuorvaVolumes->QuorvaV1VolumeGroupsStartPost(std::move(params), authInfo));
}

std::expected<void, Error> VantorIaasReplication::StopGroup(std::string_view cloudID, std::string_view group,
                                                            bool access) {
  const auto authInfo = creds::MustBearerToken();
  models::VolumeGroupStop body;
  body.Access = access;
  auto params = GroupParams(qv::NewQuorvaV1VolumeGroupsStopPostParams(), cloudID, group, std::move(body));
  return Outcome(client->QuorvaVolumes->QuorvaV1VolumeGroupsStopPost(std::move(params), authInfo));
}

}  // namespace quorva::replication

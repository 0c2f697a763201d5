/*
 * Implements the replication service. Each method builds the parameters of one generated volume or
 * onboarding operation from a 30-second timeout, the cloud instance, the group when there is one,
 * and a body. It then sends them through client::Call with the bearer token. Reset, start, stop
 * and onboarding keep only the outcome; Relationship returns the payload; CreateAuxGroup tells a
 * dry-run answer from an accepted one.
 */
#include "quorva/replication/vantor_iaas_replication.h"

#include <chrono>

#include "client/quorva_onboarding/quorva_onboarding_client.h"
#include "client/quorva_volumes/quorva_volumes_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::replication {

namespace qv = ::client::quorva_volumes;
namespace qo = ::client::quorva_onboarding;
using VolumeOps = qv::ClientService;
using OnboardingOps = qo::ClientService;

std::shared_ptr<Replication> Service;

void Init() {
  Service = std::make_shared<VantorIaasReplication>(client::APIClient);
}

// The request timeout set on every operation in this file.
constexpr auto kTimeout = std::chrono::seconds(30);

std::expected<std::optional<models::VolumeGroupAuxMirrorDryRun>, Error> VantorIaasReplication::CreateAuxGroup(
    std::string_view cloudID, const models::VolumeGroupAuxMirror& body) {
  auto params = qv::NewQuorvaV1VolumeGroupsAuxgroupPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(body);
  // Not wrapped in OrEmpty, because a 202 answer has no OK part and has to come back as nullopt
  // rather than as a failure.
  auto res = client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsAuxgroupPost,
                          std::move(params), creds::MustBearerToken);
  if (!res) return std::unexpected(std::move(res.error()));
  // A 200 answer without a payload gives a default dry-run record, so an empty optional always
  // means the accepted case.
  if (res->OK) return res->OK->Payload.value_or(models::VolumeGroupAuxMirrorDryRun{});
  return std::nullopt;
}

std::expected<void, Error> VantorIaasReplication::Onboard(std::string_view cloudID,
                                                          const models::VolumeOnboarding& body) {
  auto params = qo::NewQuorvaV1VolumeOnboardingPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(body);
  // Uses the onboarding client rather than the volume client; no group goes into the path.
  return client::StatusOnly(client::Call(client->QuorvaOnboarding,
                                         &OnboardingOps::QuorvaV1VolumeOnboardingPost, std::move(params),
                                         creds::MustBearerToken));
}

std::expected<models::VolumeGroupRelationshipResponse, Error> VantorIaasReplication::Relationship(
    std::string_view cloudID, std::string_view group, bool secondary) {
  // The secondary flag travels in the request body, while the group goes into the path.
  models::VolumeGroupRelationshipRequest body;
  body.Secondary = secondary;
  auto params = qv::NewQuorvaV1VolumeGroupsRelationshipPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group))
                    .WithBody(std::move(body));
  return client::OrEmpty(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsRelationshipPost,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<void, Error> VantorIaasReplication::ResetGroup(std::string_view cloudID, std::string_view group,
                                                             std::string_view status) {
  // status is copied into the body unchecked; the service decides which values it accepts.
  models::VolumeGroupReset body;
  body.Status = std::string(status);
  auto params = qv::NewQuorvaV1VolumeGroupsResetPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group))
                    .WithBody(std::move(body));
  return client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsResetPost,
                                         std::move(params), creds::MustBearerToken));
}

std::expected<void, Error> VantorIaasReplication::StartGroup(std::string_view cloudID, std::string_view group,
                                                             std::string_view primary) {
  // primary is passed through unchecked, so a value other than the two named ones is left for the
  // service to reject.
  models::VolumeGroupStart body;
  body.Primary = std::string(primary);
  auto params = qv::NewQuorvaV1VolumeGroupsStartPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group))
                    .WithBody(std::move(body));
  return client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsStartPost,
                                         std::move(params), creds::MustBearerToken));
}

std::expected<void, Error> VantorIaasReplication::StopGroup(std::string_view cloudID, std::string_view group,
                                                            bool access) {
  models::VolumeGroupStop body;
  // access is sent as given in the stop body.
  body.Access = access;
  auto params = qv::NewQuorvaV1VolumeGroupsStopPostParams()
                    .WithTimeout(kTimeout)
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVolumeGroupID(std::string(group))
                    .WithBody(std::move(body));
  return client::StatusOnly(client::Call(client->QuorvaVolumes, &VolumeOps::QuorvaV1VolumeGroupsStopPost,
                                         std::move(params), creds::MustBearerToken));
}

}  // namespace quorva::replication

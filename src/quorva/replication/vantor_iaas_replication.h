/*
 * Declares the replication service over the generated volume and onboarding clients. It holds only
 * the shared API client, and every method builds and sends one request.
 */
#pragma once
// The replication service over the volume-group operations of the generated volume client and the
// onboarding client.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/replication/replication.h"

namespace quorva::replication {

// The final implementation of Replication. It keeps no state between calls other than the client
// it was given.
class VantorIaasReplication final : public Replication {
 public:
  // client is shared with the rest of the process; Init passes the process-wide API client.
  explicit VantorIaasReplication(std::shared_ptr<::client::VantorIaasAPI> client)
      : client(std::move(client)) {}

  std::expected<std::optional<models::VolumeGroupAuxMirrorDryRun>, Error> CreateAuxGroup(
      std::string_view cloudID, const models::VolumeGroupAuxMirror& body) override;
  std::expected<void, Error> Onboard(std::string_view cloudID, const models::VolumeOnboarding& body) override;
  std::expected<models::VolumeGroupRelationshipResponse, Error> Relationship(std::string_view cloudID,
                                                                             std::string_view group,
                                                                             bool secondary) override;
  std::expected<void, Error> ResetGroup(std::string_view cloudID, std::string_view group,
                                        std::string_view status) override;
  std::expected<void, Error> StartGroup(std::string_view cloudID, std::string_view group,
                                        std::string_view primary) override;
  std::expected<void, Error> StopGroup(std::string_view cloudID, std::string_view group,
                                       bool access) override;

 private:
  // Both the volume and the onboarding operations are reached through this one client.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::replication

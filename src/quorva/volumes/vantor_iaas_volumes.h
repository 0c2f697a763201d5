/*
 * Declares the volume service that talks to the generated API client. It implements every method
 * of Volumes. Two private reads of one volume serve Describe, Valid and ValidAttached. All
 * requests go through one shared client handle, held for the object's lifetime.
 */
#pragma once
// The volume service over the generated client of the volume tag (and the storage-capacity tag for
// the storage pools).

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "platform/openapi/runtime.h"
#include "quorva/volumes/volumes.h"

namespace quorva::volumes {

// Final: the one implementation of Volumes that Init installs.
class VantorIaasVolumes final : public Volumes {
 public:
  // Takes shared ownership of the client, so the client outlives every call made through this
  // object.
  explicit VantorIaasVolumes(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::Volume, Error> Create(std::string_view cloudID,
                                              const models::CreateDataVolume& body) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view volume) override;
  std::expected<models::Volume, Error> Describe(std::string_view cloudID, std::string_view volume) override;
  VolumesRead GetVolumes(std::string_view cloudID, const VolumeRefs& refs) override;
  std::expected<VolumeRefs, Error> List(std::string_view cloudID, std::string_view vmInstanceID,
                                        bool affinity) override;
  std::expected<std::optional<VolumeRefs>, Error> MultiCreate(
      std::string_view cloudID, const models::MultiVolumesCreate& body) override;
  std::expected<void, Error> Retype(std::string_view cloudID, std::string_view volume,
                                    const models::VolumeAction& action) override;
  std::expected<void, Error> SetBoot(std::string_view cloudID, std::string_view vmInstanceID,
                                     std::string_view volume) override;
  std::expected<std::vector<std::optional<models::StoragePoolCapacity>>, Error> Spools(
      std::string_view cloudID) override;
  std::expected<models::Volume, Error> Update(std::string_view cloudID, std::string_view volume,
                                              const models::UpdateVolume& body) override;
  std::expected<void, Error> Valid(std::string_view cloudID, std::string_view volume,
                                   std::string_view storageType) override;
  std::expected<void, Error> ValidAttached(std::string_view cloudID, std::string_view vmInstanceID,
                                           std::string_view volume) override;

 private:
  // The reads of one volume: of the cloud instance (Describe, Valid) and as attached to a VM
  // instance (ValidAttached).
  std::expected<models::Volume, Error> getVolume(std::string_view cloudID, std::string_view volume);
  // Builds the read from both the cloud and VM instance IDs; it fails when the volume is not
  // reachable through that instance.
  std::expected<models::Volume, Error> getAttachedVolume(std::string_view cloudID,
                                                         std::string_view vmInstanceID,
                                                         std::string_view volume);

  // Shared with the rest of the process; both the volume and the storage-capacity sub-clients are
  // reached through it.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::volumes

#pragma once
// The volume service: the volumes of a cloud instance and of its VM instances, and the capacity of
// its storage pools. Every method takes the cloud instance first; a volume (its name or its ID) and
// a VM instance go unchanged into the path, and the service resolves names.
//
// The service prints nothing but debug entries: callers decide what the user sees. Methods return
// the bearer-token failure as their error, except Spools and Retype, which end the process with
// status 2 when no token can be had. Operation errors come back unchanged (their text is the
// generated result's; SanitizeError makes it readable), except in Create and MultiCreate (catalog
// texts around them) and Spools (a fixed text).

#include <expected>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "models/create_data_volume.h"
#include "models/multi_volumes_create.h"
#include "models/storage_pool_capacity.h"
#include "models/update_volume.h"
#include "models/volume.h"
#include "models/volume_action.h"
#include "models/volume_reference.h"
#include "quorva/errors/error.h"

namespace quorva::volumes {

// Volume references as the service lists them: its order, null entries included.
using VolumeRefs = std::vector<std::optional<models::VolumeReference>>;

// The volumes GetVolumes could read, in the order of their references, and one error per
// reference that could not be read, in the order they occurred.
struct VolumesRead {
  std::vector<models::Volume> volumes;
  std::vector<Error> errors;
};

class Volumes {
 public:
  virtual ~Volumes() = default;

  // Creates one volume (version 1); body.Name names it in the error text.
  virtual std::expected<models::Volume, Error> Create(std::string_view cloudID,
                                                      const models::CreateDataVolume& body) = 0;
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view volume) = 0;
  virtual std::expected<models::Volume, Error> Describe(std::string_view cloudID,
                                                        std::string_view volume) = 0;
  // One read per reference, by its volumeID, side by side, kept in the order of the references; a
  // failure does not stop the walk. Null references are passed over.
  virtual VolumesRead GetVolumes(std::string_view cloudID, const VolumeRefs& refs) = 0;
  // Without a VM instance: the cloud instance's volumes (affinity ignored). With one: the volumes
  // with affinity to it when affinity is set, else the volumes attached to it.
  virtual std::expected<VolumeRefs, Error> List(std::string_view cloudID, std::string_view vmInstanceID,
                                                bool affinity) = 0;
  // Creates one or more volumes (version 2): the created volumes as the service lists them, or
  // nothing when its answer holds no list at all.
  virtual std::expected<std::optional<VolumeRefs>, Error> MultiCreate(
      std::string_view cloudID, const models::MultiVolumesCreate& body) = 0;
  // Changes a volume's storage type or replication.
  virtual std::expected<void, Error> Retype(std::string_view cloudID, std::string_view volume,
                                            const models::VolumeAction& action) = 0;
  // Makes the volume the VM instance's boot volume.
  virtual std::expected<void, Error> SetBoot(std::string_view cloudID, std::string_view vmInstanceID,
                                             std::string_view volume) = 0;
  // The capacity of each storage pool, as the service lists them (null entries included).
  virtual std::expected<std::vector<std::optional<models::StoragePoolCapacity>>, Error> Spools(
      std::string_view cloudID) = 0;
  virtual std::expected<models::Volume, Error> Update(std::string_view cloudID, std::string_view volume,
                                                      const models::UpdateVolume& body) = 0;
  // Nothing when the volume can be read and, given a storage type, is of exactly that type.
  virtual std::expected<void, Error> Valid(std::string_view cloudID, std::string_view volume,
                                           std::string_view storageType) = 0;
  // Nothing when the volume can be read as attached to the VM instance.
  virtual std::expected<void, Error> ValidAttached(std::string_view cloudID, std::string_view vmInstanceID,
                                                   std::string_view volume) = 0;
};

// The process-wide volume service, set by Init.
extern std::shared_ptr<Volumes> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::volumes

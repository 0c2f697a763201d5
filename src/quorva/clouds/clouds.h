#pragma once
// The cloud-instance service: an account's cloud instances, one cloud instance (read, create,
// delete), its regions and storage types, and the account's customer number. Methods print
// nothing but debug entries and never end the process; callers decide what to show.

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/cloud_instance.h"
#include "models/cloud_instance_public_create.h"
#include "models/cloud_instance_reference.h"
#include "models/cloud_region.h"
#include "models/object.h"
#include "models/storage_types.h"
#include "quorva/errors/error.h"

namespace quorva::clouds {

// The readable cloud instances of GetClouds, in the order of their references, and one error per
// reference that could not be read.
struct CloudsRead {
  std::vector<models::CloudInstance> clouds;
  std::vector<Error> errors;
};

class Clouds {
 public:
  virtual ~Clouds() = default;

  // Creates a cloud instance from the body; the path carries cloudID (the configured instance).
  virtual std::expected<models::CloudInstance, Error> Create(
      std::string_view cloudID, const models::CloudInstancePublicCreate& body) = 0;
  // The answer's payload when it has one; an answer without body is a success without payload.
  virtual std::expected<std::optional<models::Object>, Error> Delete(std::string_view cloudID) = 0;
  virtual std::expected<models::CloudInstance, Error> Describe(std::string_view cloudID) = 0;
  // One read per reference, side by side, kept in the order of the references; a failure goes on.
  virtual CloudsRead GetClouds(const std::vector<models::CloudInstanceReference>& refs) = 0;
  // The account's customer number; empty when the service has none.
  virtual std::expected<std::string, Error> GetKCN(std::string_view accountID) = 0;
  // The regions as the service sends them (an entry may be null).
  virtual std::expected<std::vector<std::optional<models::CloudRegion>>, Error> GetRegions(
      std::string_view cloudID) = 0;
  // The storage types by region; no map when the answer carries none.
  virtual std::expected<std::optional<models::StorageTypes>, Error> GetStorageTypes(
      std::string_view cloudID) = 0;
  // The account's cloud instances in the service's order; empty (never absent) when it has none.
  virtual std::expected<std::vector<models::CloudInstanceReference>, Error> List(
      std::string_view accountID) = 0;
  // Nothing when the cloud instance can be read, else why not.
  virtual std::expected<void, Error> Valid(std::string_view cloudID) = 0;
};

// The process-wide cloud-instance service, set by Init.
extern std::shared_ptr<Clouds> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::clouds

#pragma once
// The broker service: what the service says about itself (its version with the answering region,
// its health) and the storage types of every region.

#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "models/health.h"
#include "models/storage_types.h"
#include "models/version.h"
#include "quorva/errors/error.h"

namespace quorva::broker {

struct VersionAnswer {
  std::optional<models::Version> record;
  std::string region;  // the region that answered; empty when the answer does not say
};

class Broker {
 public:
  virtual ~Broker() = default;

  // Needs no sign-in.
  virtual std::expected<models::Health, Error> Health() = 0;
  // Needs no sign-in; an empty answer gives no map.
  virtual std::expected<std::optional<models::StorageTypes>, Error> StorageTypes() = 0;
  // Sent with the bearer token; without one nothing is sent.
  virtual std::expected<VersionAnswer, Error> Version() = 0;
};

// The process-wide broker service, set by Init.
extern std::shared_ptr<Broker> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::broker

#pragma once
// The volume-transfer service: hands a volume from one cloud instance to another. Every method
// takes the cloud instance first and ends the process with status 2 when no access token can be
// had; otherwise it returns the operation's own error unchanged (undocumented statuses included)
// and never prints anything. The authorisation key of a transfer never reaches a log entry here.

#include <expected>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "models/volume_transfer.h"
#include "quorva/errors/error.h"

namespace quorva::transfer {

// The transfers of a listing in the service's order; a null entry stays in the list, absent.
using VolumeTransfers = std::vector<std::optional<models::VolumeTransfer>>;

class Transfer {
 public:
  virtual ~Transfer() = default;

  // Accepts the transfer with the key its owner passed on; an empty key is left out of the body.
  virtual std::expected<models::VolumeTransfer, Error> Accept(std::string_view cloudID,
                                                              std::string_view transferID,
                                                              std::string_view authKey) = 0;
  // A transfer of the volume (by ID) named name; the answer carries the authorisation key.
  virtual std::expected<models::VolumeTransfer, Error> Create(std::string_view cloudID, std::string_view name,
                                                              std::string_view volumeID,
                                                              bool noSnapshots) = 0;
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view transferID) = 0;
  virtual std::expected<models::VolumeTransfer, Error> Describe(std::string_view cloudID,
                                                                std::string_view transferID) = 0;
  virtual std::expected<VolumeTransfers, Error> List(std::string_view cloudID) = 0;
};

// The process-wide volume-transfer service, set by Init.
extern std::shared_ptr<Transfer> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::transfer

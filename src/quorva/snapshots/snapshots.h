#pragma once
// The snapshot service: point-in-time copies of the volumes of one VM instance. Snapshots are
// read, changed and deleted through the cloud instance, taken, restored and listed per VM
// instance through the VM-instance operations.
//
// Every method ends the process with status 2 when no usable token can be had. The failures of
// List and Describe name the snapshots and the cloud instance around the service's explanation;
// the others come back as the operation's own error. Methods print nothing but debug entries.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/snapshot.h"
#include "models/snapshot_create.h"
#include "models/snapshot_update.h"
#include "quorva/errors/error.h"

namespace quorva::snapshots {

class Snapshots {
 public:
  virtual ~Snapshots() = default;

  // Takes a snapshot of the VM instance: the new snapshot's ID (empty when the answer lacks it).
  virtual std::expected<std::string, Error> Create(std::string_view cloudID, std::string_view vmInstanceID,
                                                   const models::SnapshotCreate& body) = 0;
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view snapshotID) = 0;
  virtual std::expected<models::Snapshot, Error> Describe(std::string_view cloudID,
                                                          std::string_view snapshotID) = 0;
  // The cloud instance's snapshots in the service's order; null entries are left out.
  virtual std::expected<std::vector<models::Snapshot>, Error> List(std::string_view cloudID) = 0;
  // The VM instance's snapshots, likewise.
  virtual std::expected<std::vector<models::Snapshot>, Error> ListVVM(std::string_view cloudID,
                                                                      std::string_view vmInstanceID) = 0;
  // Restores the VM instance from the snapshot; force is always sent. The snapshot as accepted.
  virtual std::expected<models::Snapshot, Error> Restore(std::string_view cloudID,
                                                         std::string_view snapshotID,
                                                         std::string_view vmInstanceID, bool force) = 0;
  virtual std::expected<void, Error> Update(std::string_view cloudID, std::string_view snapshotID,
                                            const models::SnapshotUpdate& body) = 0;
};

// The process-wide snapshot service, set by Init.
extern std::shared_ptr<Snapshots> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::snapshots

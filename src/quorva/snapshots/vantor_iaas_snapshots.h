/*
 * Declares VantorIaasSnapshots, the concrete Snapshots that Init builds. It holds one shared API
 * client, through which every method reaches the generated snapshot and VM-instance clients.
 */
#pragma once
// The snapshot service over the generated clients of the snapshot and VM-instance tags.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/snapshots/snapshots.h"

namespace quorva::snapshots {

class VantorIaasSnapshots final : public Snapshots {
 public:
  // The pointer is moved into the member, so the object shares ownership of the client with
  // whoever passed it in.
  explicit VantorIaasSnapshots(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<std::string, Error> Create(std::string_view cloudID, std::string_view vmInstanceID,
                                           const models::SnapshotCreate& body) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view snapshotID) override;
  std::expected<models::Snapshot, Error> Describe(std::string_view cloudID,
                                                  std::string_view snapshotID) override;
  std::expected<std::vector<models::Snapshot>, Error> List(std::string_view cloudID) override;
  std::expected<std::vector<models::Snapshot>, Error> ListVVM(std::string_view cloudID,
                                                              std::string_view vmInstanceID) override;
  std::expected<models::Snapshot, Error> Restore(std::string_view cloudID, std::string_view snapshotID,
                                                 std::string_view vmInstanceID, bool force) override;
  std::expected<void, Error> Update(std::string_view cloudID, std::string_view snapshotID,
                                    const models::SnapshotUpdate& body) override;

 private:
  // Shared API client; its QuorvaSnapshots and QuorvavVMInstances members are the two generated
  // clients the methods call.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::snapshots

/*
 * Declares the concrete storage-migration service, which holds one shared pointer to the generated
 * API client and implements each interface method over it; the matching source file defines the
 * methods and the Init that creates the instance.
 */
#pragma once
// The storage-migration service over the generated client of the storage-migration endpoints.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/storagemigration/storage_migration.h"

namespace quorva::storagemigration {

class VantorIaasStorageMigration final : public StorageMigration {
 public:
  // Shares ownership of the API client with whoever created it; nothing checks it for null here.
  explicit VantorIaasStorageMigration(std::shared_ptr<::client::VantorIaasAPI> client)
      : client(std::move(client)) {}

  std::expected<models::StorageMigrationActionResponse, Error> Action(
      std::string_view cloudID, std::string_view migrationID,
      const models::StorageMigrationAction& body) override;
  std::expected<models::StorageMigrationJobDetails, Error> Create(
      std::string_view cloudID, const models::StorageMigrationCreate& body) override;
  std::expected<models::StorageMigrationJobDetails, Error> Get(std::string_view cloudID,
                                                               std::string_view migrationID) override;
  std::expected<models::StorageMigrationJobs, Error> List(std::string_view cloudID) override;
  std::expected<void, Error> PathData(std::string_view cloudID, std::string_view migrationID,
                                      std::string_view vvmID, const models::Object& body) override;

 private:
  // Every method reaches the QuorvaStorageMigration group through this pointer.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::storagemigration

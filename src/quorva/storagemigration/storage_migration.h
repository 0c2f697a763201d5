#pragma once
// The storage-migration service: the jobs that move a VM instance's volumes to another storage
// pool. Every method takes the cloud instance first, returns the bearer-token failure or the
// operation's own error unchanged, prints nothing but debug entries and never ends the process.

#include <expected>
#include <memory>
#include <string_view>

#include "models/object.h"
#include "models/storage_migration_action.h"
#include "models/storage_migration_action_response.h"
#include "models/storage_migration_create.h"
#include "models/storage_migration_job_details.h"
#include "models/storage_migration_jobs.h"
#include "quorva/errors/error.h"

namespace quorva::storagemigration {

class StorageMigration {
 public:
  virtual ~StorageMigration() = default;

  // Sends the action word of body (start, pause, resume, retry or cancel) to the job.
  virtual std::expected<models::StorageMigrationActionResponse, Error> Action(
      std::string_view cloudID, std::string_view migrationID, const models::StorageMigrationAction& body) = 0;
  virtual std::expected<models::StorageMigrationJobDetails, Error> Create(
      std::string_view cloudID, const models::StorageMigrationCreate& body) = 0;
  virtual std::expected<models::StorageMigrationJobDetails, Error> Get(std::string_view cloudID,
                                                                       std::string_view migrationID) = 0;
  // The jobs in the service's order, null entries kept; empty when the answer holds none.
  virtual std::expected<models::StorageMigrationJobs, Error> List(std::string_view cloudID) = 0;
  // Hands the service the path data gathered on the VM instance: any JSON value.
  virtual std::expected<void, Error> PathData(std::string_view cloudID, std::string_view migrationID,
                                              std::string_view vvmID, const models::Object& body) = 0;
};

// The process-wide storage-migration service, set by Init.
extern std::shared_ptr<StorageMigration> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::storagemigration

/*
 * Implements the storage-migration interface by turning each method into the generated client's
 * parameter object for one endpoint and sending it through client::Call with ServiceBearerToken as
 * the token source. Each method copies its string views into owned strings on the builder,
 * attaches the body where the endpoint takes one, and passes the QuorvaStorageMigration group with
 * the member function to invoke. The four methods that return a model pass the result through
 * OrEmpty, while PathData, which returns nothing, uses StatusOnly. Init must run before Service is
 * read.
 */
#include "quorva/storagemigration/vantor_iaas_storage_migration.h"

#include "client/quorva_storage_migration/quorva_storage_migration_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::storagemigration {

namespace sm = ::client::quorva_storage_migration;
using MigrationOps = sm::ClientService;

// Default-constructed, so it holds a null pointer until Init assigns it; every caller that
// dereferences it relies on Init having run first.
std::shared_ptr<StorageMigration> Service;

void Init() {
  // The new service copies the client pointer held at the moment Init runs. Calling Init again
  // replaces the instance, while callers still holding the previous shared pointer keep it alive.
  Service = std::make_shared<VantorIaasStorageMigration>(client::APIClient);
}

std::expected<models::StorageMigrationActionResponse, Error> VantorIaasStorageMigration::Action(
    std::string_view cloudID, std::string_view migrationID, const models::StorageMigrationAction& body) {
  // Both IDs are copied into owned strings for the parameter object, and body, whose action word
  // names the step, becomes the request body.
  auto params = sm::NewQuorvaCloudinstancesStoragemigrationActionPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithMigrationID(std::string(migrationID))
                    .WithBody(body);
  // Call receives the endpoint group, the member function to invoke on it, the moved parameters
  // and the token source, in that order; Create, Get, List and PathData follow the same pattern.
  return client::OrEmpty(client::Call(client->QuorvaStorageMigration,
                                      &MigrationOps::QuorvaCloudinstancesStoragemigrationActionPost,
                                      std::move(params), creds::ServiceBearerToken));
}

std::expected<models::StorageMigrationJobDetails, Error> VantorIaasStorageMigration::Create(
    std::string_view cloudID, const models::StorageMigrationCreate& body) {
  auto params = sm::NewQuorvaCloudinstancesStoragemigrationPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(body);
  return client::OrEmpty(client::Call(client->QuorvaStorageMigration,
                                      &MigrationOps::QuorvaCloudinstancesStoragemigrationPost,
                                      std::move(params), creds::ServiceBearerToken));
}

std::expected<models::StorageMigrationJobDetails, Error> VantorIaasStorageMigration::Get(
    std::string_view cloudID, std::string_view migrationID) {
  auto params = sm::NewQuorvaCloudinstancesStoragemigrationGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithMigrationID(std::string(migrationID));
  return client::OrEmpty(client::Call(client->QuorvaStorageMigration,
                                      &MigrationOps::QuorvaCloudinstancesStoragemigrationGet,
                                      std::move(params), creds::ServiceBearerToken));
}

std::expected<models::StorageMigrationJobs, Error> VantorIaasStorageMigration::List(
    std::string_view cloudID) {
  // Only the cloud instance identifies a listing, so no migration ID is set.
  auto params =
      sm::NewQuorvaCloudinstancesStoragemigrationGetallParams().WithCloudInstanceID(std::string(cloudID));
  return client::OrEmpty(client::Call(client->QuorvaStorageMigration,
                                      &MigrationOps::QuorvaCloudinstancesStoragemigrationGetall,
                                      std::move(params), creds::ServiceBearerToken));
}

std::expected<void, Error> VantorIaasStorageMigration::PathData(std::string_view cloudID,
                                                                std::string_view migrationID,
                                                                std::string_view vvmID,
                                                                const models::Object& body) {
  auto params = sm::NewQuorvaCloudinstancesStoragemigrationPathdataPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithMigrationID(std::string(migrationID))
                    .WithVvmID(std::string(vvmID))
                    .WithBody(body);
  // StatusOnly replaces OrEmpty here because the endpoint's answer carries nothing the caller
  // keeps: only success or the error reaches it.
  return client::StatusOnly(client::Call(client->QuorvaStorageMigration,
                                         &MigrationOps::QuorvaCloudinstancesStoragemigrationPathdataPost,
                                         std::move(params), creds::ServiceBearerToken));
}

}  // namespace quorva::storagemigration

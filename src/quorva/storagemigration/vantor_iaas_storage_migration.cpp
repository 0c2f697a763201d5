#include "quorva/storagemigration/vantor_iaas_storage_migration.h"

#include "client/quorva_storage_migration/quorva_storage_migration_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::storagemigration {

namespace sm = ::client::quorva_storage_migration;

std::shared_ptr<StorageMigration> Service;

void Init() {
  Service = std::make_shared<VantorIaasStorageMigration>(client::APIClient);
}

namespace {

// The payload of a success answer; an answer without one gives an empty record.
template <class Payload, class Res>
std::expected<Payload, Error> PayloadOf(std::expected<std::shared_ptr<Res>, platform::openapi::Error> res) {
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return Payload{};
  return *(*res)->Payload;
}

}  // namespace

std::expected<models::StorageMigrationActionResponse, Error> VantorIaasStorageMigration::Action(
    std::string_view cloudID, std::string_view migrationID, const models::StorageMigrationAction& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = sm::NewQuorvaCloudinstancesStoragemigrationActionPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithMigrationID(std::string(migrationID))
                    .WithBody(body);
  return PayloadOf<models::StorageMigrationActionResponse>(
      client->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationActionPost(std::move(params),
                                                                                     *authInfo));
}

std::expected<models::StorageMigrationJobDetails, Error> VantorIaasStorageMigration::Create(
    std::string_view cloudID, const models::StorageMigrationCreate& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = sm::NewQuorvaCloudinstancesStoragemigrationPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(body);
  return PayloadOf<models::StorageMigrationJobDetails>(
      client->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationPost(std::move(params), *authInfo));
}

std::expected<models::StorageMigrationJobDetails, Error> VantorIaasStorageMigration::Get(
    std::string_view cloudID, std::string_view migrationID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = sm::NewQuorvaCloudinstancesStoragemigrationGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithMigrationID(std::string(migrationID));
  return PayloadOf<models::StorageMigrationJobDetails>(
      client->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationGet(std::move(params), *authInfo));
}

std::expected<models::StorageMigrationJobs, Error> VantorIaasStorageMigration::List(
    std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params =
      sm::NewQuorvaCloudinstancesStoragemigrationGetallParams().WithCloudInstanceID(std::string(cloudID));
  return PayloadOf<models::StorageMigrationJobs>(
      client->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationGetall(std::move(params),
                                                                                 *authInfo));
}

std::expected<void, Error> VantorIaasStorageMigration::PathData(std::string_view cloudID,
                                                                std::string_view migrationID,
                                                                std::string_view vvmID,
                                                                const models::Object& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = sm::NewQuorvaCloudinstancesStoragemigrationPathdataPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithMigrationID(std::string(migrationID))
                    .WithVvmID(std::string(vvmID))
                    .WithBody(body);
  auto res = client->QuorvaStorageMigration->QuorvaCloudinstancesStoragemigrationPathdataPost(
      std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

}  // namespace quorva::storagemigration

#include "quorva/snapshots/vantor_iaas_snapshots.h"

#include "client/quorva_snapshots/quorva_snapshots_client.h"
#include "client/quorva_v_vm_instances/quorvav_vm_instances_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::snapshots {

namespace qs = ::client::quorva_snapshots;
namespace qvm = ::client::quorva_v_vm_instances;

std::shared_ptr<Snapshots> Service;

void Init() {
  Service = std::make_shared<VantorIaasSnapshots>(client::APIClient);
}

namespace {

// A failed read, with the snapshots and the cloud instance named around the service's explanation.
Error UnableToGet(std::string_view cloudID, platform::openapi::Error err) {
  return Error(msgs::GetUnableToGetFrom("Snapshots", cloudID, "Cloud", client::ToError(std::move(err))));
}

// The snapshots of a listing answer; an answer without a list gives none.
template <class R>
std::vector<models::Snapshot> SnapshotsOf(const std::shared_ptr<R>& res) {
  std::vector<models::Snapshot> out;
  if (!res || !res->Payload || !res->Payload->Snapshots) return out;
  for (const auto& snapshot : *res->Payload->Snapshots) {
    if (snapshot) out.push_back(*snapshot);
  }
  return out;
}

}  // namespace

std::expected<std::string, Error> VantorIaasSnapshots::Create(std::string_view cloudID,
                                                              std::string_view vmInstanceID,
                                                              const models::SnapshotCreate& body) {
  auto authInfo = creds::MustBearerToken();
  auto params = qvm::NewQuorvaVvminstancesSnapshotsPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(vmInstanceID))
                    .WithBody(body);
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesSnapshotsPost(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return std::string();
  return (*res)->Payload->SnapshotID.value_or("");
}

std::expected<void, Error> VantorIaasSnapshots::Delete(std::string_view cloudID,
                                                       std::string_view snapshotID) {
  auto authInfo = creds::MustBearerToken();
  auto params = qs::NewQuorvaCloudinstancesSnapshotsDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithSnapshotID(std::string(snapshotID));
  auto res = client->QuorvaSnapshots->QuorvaCloudinstancesSnapshotsDelete(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

std::expected<models::Snapshot, Error> VantorIaasSnapshots::Describe(std::string_view cloudID,
                                                                     std::string_view snapshotID) {
  auto authInfo = creds::MustBearerToken();
  auto params = qs::NewQuorvaCloudinstancesSnapshotsGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithSnapshotID(std::string(snapshotID));
  auto res = client->QuorvaSnapshots->QuorvaCloudinstancesSnapshotsGet(std::move(params), authInfo);
  if (!res) return std::unexpected(UnableToGet(cloudID, std::move(res.error())));
  if (!*res || !(*res)->Payload) return models::Snapshot{};
  return *(*res)->Payload;
}

std::expected<std::vector<models::Snapshot>, Error> VantorIaasSnapshots::List(std::string_view cloudID) {
  auto authInfo = creds::MustBearerToken();
  auto params = qs::NewQuorvaCloudinstancesSnapshotsGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvaSnapshots->QuorvaCloudinstancesSnapshotsGetall(std::move(params), authInfo);
  if (!res) return std::unexpected(UnableToGet(cloudID, std::move(res.error())));
  return SnapshotsOf(*res);
}

std::expected<std::vector<models::Snapshot>, Error> VantorIaasSnapshots::ListVVM(
    std::string_view cloudID, std::string_view vmInstanceID) {
  auto authInfo = creds::MustBearerToken();
  auto params = qvm::NewQuorvaVvminstancesSnapshotsGetallParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(vmInstanceID));
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesSnapshotsGetall(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return SnapshotsOf(*res);
}

std::expected<models::Snapshot, Error> VantorIaasSnapshots::Restore(std::string_view cloudID,
                                                                    std::string_view snapshotID,
                                                                    std::string_view vmInstanceID,
                                                                    bool force) {
  auto authInfo = creds::MustBearerToken();
  models::SnapshotRestore body;
  body.Force = force;
  auto params = qvm::NewQuorvaVvminstancesSnapshotsRestorePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithSnapshotID(std::string(snapshotID))
                    .WithVvmInstanceID(std::string(vmInstanceID))
                    .WithBody(std::move(body));
  auto res = client->QuorvavVMInstances->QuorvaVvminstancesSnapshotsRestorePost(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return models::Snapshot{};
  return *(*res)->Payload;
}

std::expected<void, Error> VantorIaasSnapshots::Update(std::string_view cloudID, std::string_view snapshotID,
                                                       const models::SnapshotUpdate& body) {
  auto authInfo = creds::MustBearerToken();
  auto params = qs::NewQuorvaCloudinstancesSnapshotsPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithSnapshotID(std::string(snapshotID))
                    .WithBody(body);
  auto res = client->QuorvaSnapshots->QuorvaCloudinstancesSnapshotsPut(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

}  // namespace quorva::snapshots

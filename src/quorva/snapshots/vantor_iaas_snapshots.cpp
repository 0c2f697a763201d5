/*
 * Implements Snapshots over the generated API client. Each method builds a parameter object from
 * the cloud-instance ID and any snapshot or VM-instance ID, then hands it with the bearer-token
 * getter to client::Call. The answer is reduced with client::OrEmpty, or with client::StatusOnly
 * where only success matters. Reading, changing and deleting one snapshot, and the cloud-wide
 * list, go to the snapshots client; taking, restoring and the per-VM list go to the VM-instances
 * client. Only Describe and List rewrap their errors through UnableToGet; the rest pass on the
 * call's error as it came. Service holds no object until Init runs.
 */
#include "quorva/snapshots/vantor_iaas_snapshots.h"

#include "client/quorva_snapshots/quorva_snapshots_client.h"
#include "client/quorva_v_vm_instances/quorvav_vm_instances_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::snapshots {

namespace qs = ::client::quorva_snapshots;
namespace qvm = ::client::quorva_v_vm_instances;
using SnapshotsOps = qs::ClientService;
using VMOps = qvm::ClientService;

// Empty until Init assigns it, so any use of Service has to come after Init.
std::shared_ptr<Snapshots> Service;

void Init() {
  // The new service keeps the client pointer as it stands at this call; reassigning
  // client::APIClient afterwards does not reach a Service already built.
  Service = std::make_shared<VantorIaasSnapshots>(client::APIClient);
}

namespace {

// A failed read, with the snapshots and the cloud instance named around the service's explanation.
Error UnableToGet(std::string_view cloudID, const Error& err) {
  return Error(msgs::GetUnableToGetFrom("Snapshots", cloudID, "Cloud", err));
}

}  // namespace

std::expected<std::string, Error> VantorIaasSnapshots::Create(std::string_view cloudID,
                                                              std::string_view vmInstanceID,
                                                              const models::SnapshotCreate& body) {
  // The VM-instance ID goes into the path next to the cloud ID, so the snapshot is taken of that
  // VM with the caller's body.
  auto params = qvm::NewQuorvaVvminstancesSnapshotsPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(vmInstanceID))
                    .WithBody(body);
  auto created =
      client::OrEmpty(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesSnapshotsPost,
                                   std::move(params), creds::MustBearerToken));
  // A failed call comes back as it is, without the snapshot and cloud wording that Describe and
  // List add.
  if (!created) return std::unexpected(std::move(created.error()));
  // SnapshotID is optional in the answer; when it is absent the caller gets success with an empty
  // string as the ID.
  return created->SnapshotID.value_or("");
}

std::expected<void, Error> VantorIaasSnapshots::Delete(std::string_view cloudID,
                                                       std::string_view snapshotID) {
  auto params = qs::NewQuorvaCloudinstancesSnapshotsDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithSnapshotID(std::string(snapshotID));
  // The return type holds no value, so only success or the call's error reaches the caller;
  // anything in the answer body is dropped.
  return client::StatusOnly(client::Call(client->QuorvaSnapshots,
                                         &SnapshotsOps::QuorvaCloudinstancesSnapshotsDelete,
                                         std::move(params), creds::MustBearerToken));
}

std::expected<models::Snapshot, Error> VantorIaasSnapshots::Describe(std::string_view cloudID,
                                                                     std::string_view snapshotID) {
  auto params = qs::NewQuorvaCloudinstancesSnapshotsGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithSnapshotID(std::string(snapshotID));
  auto snapshot =
      client::OrEmpty(client::Call(client->QuorvaSnapshots, &SnapshotsOps::QuorvaCloudinstancesSnapshotsGet,
                                   std::move(params), creds::MustBearerToken));
  // The error is rewrapped so its text names the snapshots and the cloud instance; on success the
  // snapshot goes back unchanged.
  if (!snapshot) return std::unexpected(UnableToGet(cloudID, snapshot.error()));
  return snapshot;
}

std::expected<std::vector<models::Snapshot>, Error> VantorIaasSnapshots::List(std::string_view cloudID) {
  auto params = qs::NewQuorvaCloudinstancesSnapshotsGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto listed = client::OrEmpty(client::Call(client->QuorvaSnapshots,
                                             &SnapshotsOps::QuorvaCloudinstancesSnapshotsGetall,
                                             std::move(params), creds::MustBearerToken));
  if (!listed) return std::unexpected(UnableToGet(cloudID, listed.error()));
  // WithoutNulls drops null entries and keeps the rest in order; for example an answer of [a,
  // null, b] comes back as [a, b].
  return client::WithoutNulls(std::move(listed->Snapshots));
}

std::expected<std::vector<models::Snapshot>, Error> VantorIaasSnapshots::ListVVM(
    std::string_view cloudID, std::string_view vmInstanceID) {
  auto params = qvm::NewQuorvaVvminstancesSnapshotsGetallParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithVvmInstanceID(std::string(vmInstanceID));
  auto listed =
      client::OrEmpty(client::Call(client->QuorvavVMInstances, &VMOps::QuorvaVvminstancesSnapshotsGetall,
                                   std::move(params), creds::MustBearerToken));
  // Unlike List, the error is passed on without being rewrapped.
  if (!listed) return std::unexpected(std::move(listed.error()));
  return client::WithoutNulls(std::move(listed->Snapshots));
}

std::expected<models::Snapshot, Error> VantorIaasSnapshots::Restore(std::string_view cloudID,
                                                                    std::string_view snapshotID,
                                                                    std::string_view vmInstanceID,
                                                                    bool force) {
  // The restore body carries only Force; the snapshot and the VM instance are named in the path
  // parameters.
  models::SnapshotRestore body;
  body.Force = force;
  auto params = qvm::NewQuorvaVvminstancesSnapshotsRestorePostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithSnapshotID(std::string(snapshotID))
                    .WithVvmInstanceID(std::string(vmInstanceID))
                    .WithBody(std::move(body));
  // The accepted snapshot or the call's error goes back unchanged.
  return client::OrEmpty(client::Call(client->QuorvavVMInstances,
                                      &VMOps::QuorvaVvminstancesSnapshotsRestorePost, std::move(params),
                                      creds::MustBearerToken));
}

std::expected<void, Error> VantorIaasSnapshots::Update(std::string_view cloudID, std::string_view snapshotID,
                                                       const models::SnapshotUpdate& body) {
  auto params = qs::NewQuorvaCloudinstancesSnapshotsPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithSnapshotID(std::string(snapshotID))
                    .WithBody(body);
  // As with Delete, only success or the error comes back; the caller's body is what gets sent as
  // the change.
  return client::StatusOnly(client::Call(client->QuorvaSnapshots,
                                         &SnapshotsOps::QuorvaCloudinstancesSnapshotsPut, std::move(params),
                                         creds::MustBearerToken));
}

}  // namespace quorva::snapshots

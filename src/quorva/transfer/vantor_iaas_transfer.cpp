#include "quorva/transfer/vantor_iaas_transfer.h"

#include "client/volume_transfer/volume_transfer_client.h"
#include "models/volume_transfer_accept.h"
#include "models/volume_transfer_create.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::transfer {

namespace vt = ::client::volume_transfer;

std::shared_ptr<Transfer> Service;

void Init() {
  Service = std::make_shared<VantorIaasTransfer>(client::APIClient);
}

namespace {

// The transfer of a success answer; an answer without one gives an empty transfer.
template <class Res>
std::expected<models::VolumeTransfer, Error> TransferOf(
    std::expected<std::shared_ptr<Res>, platform::openapi::Error> res) {
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return models::VolumeTransfer{};
  return *(*res)->Payload;
}

}  // namespace

std::expected<models::VolumeTransfer, Error> VantorIaasTransfer::Accept(std::string_view cloudID,
                                                                        std::string_view transferID,
                                                                        std::string_view authKey) {
  auto authInfo = creds::MustBearerToken();
  models::VolumeTransferAccept body;
  body.Accept.emplace().AuthKey = std::string(authKey);
  auto params = vt::NewQuorvaVolumetransferAcceptParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithTransferID(std::string(transferID))
                    .WithBody(std::move(body));
  return TransferOf(client->VolumeTransfer->QuorvaVolumetransferAccept(std::move(params), authInfo));
}

std::expected<models::VolumeTransfer, Error> VantorIaasTransfer::Create(std::string_view cloudID,
                                                                        std::string_view name,
                                                                        std::string_view volumeID,
                                                                        bool noSnapshots) {
  auto authInfo = creds::MustBearerToken();
  models::VolumeTransferCreate body;
  auto& transfer = body.Transfer.emplace();
  transfer.Name = std::string(name);
  transfer.VolumeID = std::string(volumeID);
  transfer.NoSnapshots = noSnapshots;
  auto params = vt::NewQuorvaVolumetransferPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  return TransferOf(client->VolumeTransfer->QuorvaVolumetransferPost(std::move(params), authInfo));
}

std::expected<void, Error> VantorIaasTransfer::Delete(std::string_view cloudID, std::string_view transferID) {
  auto authInfo = creds::MustBearerToken();
  auto params = vt::NewQuorvaVolumetransferDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithTransferID(std::string(transferID));
  auto res = client->VolumeTransfer->QuorvaVolumetransferDelete(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return {};
}

std::expected<models::VolumeTransfer, Error> VantorIaasTransfer::Describe(std::string_view cloudID,
                                                                          std::string_view transferID) {
  auto authInfo = creds::MustBearerToken();
  auto params = vt::NewQuorvaVolumetransferGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithTransferID(std::string(transferID));
  return TransferOf(client->VolumeTransfer->QuorvaVolumetransferGet(std::move(params), authInfo));
}

std::expected<VolumeTransfers, Error> VantorIaasTransfer::List(std::string_view cloudID) {
  auto authInfo = creds::MustBearerToken();
  auto params = vt::NewQuorvaVolumetransferGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->VolumeTransfer->QuorvaVolumetransferGetall(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return VolumeTransfers{};
  return (*res)->Payload->Transfers.value_or(VolumeTransfers{});
}

}  // namespace quorva::transfer

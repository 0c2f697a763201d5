/*
 * Implements the volume-transfer service. Each method fills a generated parameter object, with a
 * request body built here for Accept and Create, and sends it through client::Call with
 * MustBearerToken, which the interface ties to ending the process with status 2 when no token is
 * available. Results pass through OrEmpty, except Delete, which uses StatusOnly because it returns
 * nothing. List also unwraps the transfer array from the response.
 */
#include "quorva/transfer/vantor_iaas_transfer.h"

#include "client/volume_transfer/volume_transfer_client.h"
#include "models/volume_transfer_accept.h"
#include "models/volume_transfer_create.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::transfer {

namespace vt = ::client::volume_transfer;
using TransferOps = vt::ClientService;

std::shared_ptr<Transfer> Service;

// Service stays null until this runs, so Init must come before any use.
void Init() {
  Service = std::make_shared<VantorIaasTransfer>(client::APIClient);
}

std::expected<models::VolumeTransfer, Error> VantorIaasTransfer::Accept(std::string_view cloudID,
                                                                        std::string_view transferID,
                                                                        std::string_view authKey) {
  models::VolumeTransferAccept body;
  // emplace creates the nested accept object inside the optional so AuthKey can be set in place;
  // the key goes only into the body, and no log call here sees it.
  body.Accept.emplace().AuthKey = std::string(authKey);
  auto params = vt::NewQuorvaVolumetransferAcceptParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithTransferID(std::string(transferID))
                    .WithBody(std::move(body));
  return client::OrEmpty(client::Call(client->VolumeTransfer, &TransferOps::QuorvaVolumetransferAccept,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<models::VolumeTransfer, Error> VantorIaasTransfer::Create(std::string_view cloudID,
                                                                        std::string_view name,
                                                                        std::string_view volumeID,
                                                                        bool noSnapshots) {
  models::VolumeTransferCreate body;
  // The reference points into the optional just emplaced, so the three fields land in the body
  // that is then moved into the parameters.
  auto& transfer = body.Transfer.emplace();
  transfer.Name = std::string(name);
  transfer.VolumeID = std::string(volumeID);
  transfer.NoSnapshots = noSnapshots;
  auto params = vt::NewQuorvaVolumetransferPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  return client::OrEmpty(client::Call(client->VolumeTransfer, &TransferOps::QuorvaVolumetransferPost,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<void, Error> VantorIaasTransfer::Delete(std::string_view cloudID, std::string_view transferID) {
  auto params = vt::NewQuorvaVolumetransferDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithTransferID(std::string(transferID));
  // No payload comes back, so StatusOnly reduces the outcome to success or the error.
  return client::StatusOnly(client::Call(client->VolumeTransfer, &TransferOps::QuorvaVolumetransferDelete,
                                         std::move(params), creds::MustBearerToken));
}

std::expected<models::VolumeTransfer, Error> VantorIaasTransfer::Describe(std::string_view cloudID,
                                                                          std::string_view transferID) {
  auto params = vt::NewQuorvaVolumetransferGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithTransferID(std::string(transferID));
  return client::OrEmpty(client::Call(client->VolumeTransfer, &TransferOps::QuorvaVolumetransferGet,
                                      std::move(params), creds::MustBearerToken));
}

std::expected<VolumeTransfers, Error> VantorIaasTransfer::List(std::string_view cloudID) {
  auto params = vt::NewQuorvaVolumetransferGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto listed = client::OrEmpty(client::Call(client->VolumeTransfer, &TransferOps::QuorvaVolumetransferGetall,
                                             std::move(params), creds::MustBearerToken));
  if (!listed) return std::unexpected(std::move(listed.error()));
  // A response without a Transfers field yields an empty list rather than an error, and entries
  // that are null in the answer stay in place as empty optionals.
  return listed->Transfers.value_or(VolumeTransfers{});
}

}  // namespace quorva::transfer

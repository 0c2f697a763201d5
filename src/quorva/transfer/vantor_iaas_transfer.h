/*
 * Declares the concrete volume-transfer service, which holds one shared API-client pointer and
 * overrides the five interface methods.
 */
#pragma once
// The volume-transfer service over the generated client of the volume-transfer endpoints.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/transfer/transfer.h"

namespace quorva::transfer {

class VantorIaasTransfer final : public Transfer {
 public:
  // Shares ownership of the API client with its creator; nothing checks it for null here.
  explicit VantorIaasTransfer(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::VolumeTransfer, Error> Accept(std::string_view cloudID, std::string_view transferID,
                                                      std::string_view authKey) override;
  std::expected<models::VolumeTransfer, Error> Create(std::string_view cloudID, std::string_view name,
                                                      std::string_view volumeID, bool noSnapshots) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view transferID) override;
  std::expected<models::VolumeTransfer, Error> Describe(std::string_view cloudID,
                                                        std::string_view transferID) override;
  std::expected<VolumeTransfers, Error> List(std::string_view cloudID) override;

 private:
  // Every method uses this pointer to reach its VolumeTransfer group.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::transfer

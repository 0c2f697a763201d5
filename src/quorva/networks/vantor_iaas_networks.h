/*
 * Declares the concrete network service that Init installs as Service. Each override builds the
 * parameters for one route of the generated network client, sends them through the shared API
 * client with a bearer token, and turns the answer into a model or an Error. The private
 * readNetwork is the single-network read that Describe and GetNetworks share. Because of that,
 * both read a network the same way and differ only in how the token is obtained and what is
 * logged.
 */
#pragma once
// The network service over the generated client of the network tag.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "platform/openapi/runtime.h"
#include "quorva/networks/networks.h"

namespace quorva::networks {

// final: nothing derives from it, and every call goes through the Networks interface.
class VantorIaasNetworks final : public Networks {
 public:
  // The service shares ownership of the API client with its creator, so the client stays alive as
  // long as this service does.
  explicit VantorIaasNetworks(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::Network, Error> Create(std::string_view cloudID,
                                               const models::NetworkCreate& body) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view network) override;
  // Returns the token failure itself, before any debug entry about the network is written.
  std::expected<models::Network, Error> Describe(std::string_view cloudID, std::string_view network) override;
  NetworksRead GetNetworks(std::string_view cloudID,
                           const std::vector<models::NetworkReference>& refs) override;
  // Wraps any failure in an unable-to-get message naming this cloud instance.
  std::expected<std::vector<models::NetworkReference>, Error> List(std::string_view cloudID) override;
  std::expected<models::NetworkPort, Error> PortCreate(std::string_view cloudID, std::string_view network,
                                                       const models::NetworkPortCreate& body) override;
  std::expected<void, Error> PortDelete(std::string_view cloudID, std::string_view network,
                                        std::string_view port) override;
  std::expected<models::NetworkPort, Error> PortDescribe(std::string_view cloudID, std::string_view network,
                                                         std::string_view port) override;
  std::expected<std::vector<models::NetworkPort>, Error> PortList(std::string_view cloudID,
                                                                  std::string_view network) override;
  std::expected<models::NetworkPort, Error> PortUpdate(std::string_view cloudID, std::string_view network,
                                                       std::string_view port,
                                                       const models::NetworkPortUpdate& body) override;
  std::expected<models::Network, Error> Update(std::string_view cloudID, std::string_view network,
                                               const models::NetworkUpdate& body) override;
  // Defined through Describe, so it has the same token and logging behaviour.
  std::expected<void, Error> Valid(std::string_view cloudID, std::string_view network) override;

 private:
  // One network read under the token given: the read behind Describe and GetNetworks.
  std::expected<models::Network, Error> readNetwork(std::string_view cloudID, std::string_view network,
                                                    const platform::openapi::AuthInfoWriter& authInfo);

  // Every request is sent through this client's QuorvaNetworks operations.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::networks

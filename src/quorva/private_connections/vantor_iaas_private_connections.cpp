/*
 * Implements the private-connection service. Each method reads the cloud instance from configure,
 * sends one generated operation with the bearer token, and converts the payload with cast, so
 * disabled connections come back without states. Failures from the call are returned as they
 * arrived.
 */
#include "quorva/private_connections/vantor_iaas_private_connections.h"

#include "client/private_connections/private_connections_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::private_connections {

namespace pc = ::client::private_connections;
using ConnectionOps = pc::ClientService;

std::shared_ptr<PrivateConnections> Service;

void Init() {
  // The constructor's second argument is left out, so configure is the process-wide
  // config::Config().
  Service = std::make_shared<vantorIaasPrivateConnections>(client::APIClient);
}

std::expected<PrivateConnection, Error> vantorIaasPrivateConnections::Describe(const std::string& nameOrID) {
  // MustGetCloudID runs while the parameters are built, so a missing cloud instance ends the
  // process before any request is sent.
  auto params = pc::NewQuorvaPrivateConnectionsGetParams()
                    .WithCloudInstanceID(configure.MustGetCloudID())
                    .WithPrivateConnectionNameOrID(nameOrID);
  auto connection =
      client::OrEmpty(client::Call(client->PrivateConnections, &ConnectionOps::QuorvaPrivateConnectionsGet,
                                   std::move(params), creds::MustBearerToken));
  if (!connection) return std::unexpected(std::move(connection.error()));
  return cast(*connection);
}

std::expected<std::vector<PrivateConnection>, Error> vantorIaasPrivateConnections::List() {
  auto params = pc::NewQuorvaPrivateConnectionsListParams().WithCloudInstanceID(configure.MustGetCloudID());
  auto listed =
      client::OrEmpty(client::Call(client->PrivateConnections, &ConnectionOps::QuorvaPrivateConnectionsList,
                                   std::move(params), creds::MustBearerToken));
  if (!listed) return std::unexpected(std::move(listed.error()));
  std::vector<PrivateConnection> list;
  // Null entries are dropped before cast, so the result can hold fewer connections than the
  // service listed, and none at all when every entry is null.
  for (const auto& entry : client::WithoutNulls(std::move(listed->PrivateConnections)))
    list.push_back(cast(entry));
  return list;
}

std::expected<PrivateConnection, Error> vantorIaasPrivateConnections::Update(
    const std::string& nameOrID, const models::PrivateConnectionUpdate& body) {
  // The body is sent unchanged; fields the caller leaves unset are not filled in here.
  auto params = pc::NewQuorvaPrivateConnectionsPutParams()
                    .WithCloudInstanceID(configure.MustGetCloudID())
                    .WithPrivateConnectionNameOrID(nameOrID)
                    .WithBody(body);
  auto connection =
      client::OrEmpty(client::Call(client->PrivateConnections, &ConnectionOps::QuorvaPrivateConnectionsPut,
                                   std::move(params), creds::MustBearerToken));
  if (!connection) return std::unexpected(std::move(connection.error()));
  return cast(*connection);
}

}  // namespace quorva::private_connections

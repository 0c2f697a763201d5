#include "quorva/private_connections/vantor_iaas_private_connections.h"

#include "client/private_connections/private_connections_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::private_connections {

namespace pc = ::client::private_connections;

std::shared_ptr<PrivateConnections> Service;

void Init() { Service = std::make_shared<vantorIaasPrivateConnections>(client::APIClient); }

std::expected<PrivateConnection, Error> vantorIaasPrivateConnections::Describe(const std::string& nameOrID) {
  const std::string cloudID = configure.MustGetCloudID();
  const auto authInfo = creds::MustBearerToken();
  auto params =
      pc::NewQuorvaPrivateConnectionsGetParams().WithCloudInstanceID(cloudID).WithPrivateConnectionNameOrID(nameOrID);
  auto res = client->PrivateConnections->QuorvaPrivateConnectionsGet(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return cast((*res)->Payload.value_or(models::PrivateConnection{}));
}

std::expected<std::vector<PrivateConnection>, Error> vantorIaasPrivateConnections::List() {
  const std::string cloudID = configure.MustGetCloudID();
  const auto authInfo = creds::MustBearerToken();
  auto params = pc::NewQuorvaPrivateConnectionsListParams().WithCloudInstanceID(cloudID);
  auto res = client->PrivateConnections->QuorvaPrivateConnectionsList(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  std::vector<PrivateConnection> list;
  const auto& payload = (*res)->Payload;
  if (payload && payload->PrivateConnections) {
    // A null entry names no connection: it is left out.
    for (const auto& entry : *payload->PrivateConnections) {
      if (entry) list.push_back(cast(*entry));
    }
  }
  return list;
}

std::expected<PrivateConnection, Error> vantorIaasPrivateConnections::Update(
    const std::string& nameOrID, const models::PrivateConnectionUpdate& body) {
  const std::string cloudID = configure.MustGetCloudID();
  const auto authInfo = creds::MustBearerToken();
  auto params = pc::NewQuorvaPrivateConnectionsPutParams()
                    .WithCloudInstanceID(cloudID)
                    .WithPrivateConnectionNameOrID(nameOrID)
                    .WithBody(body);
  auto res = client->PrivateConnections->QuorvaPrivateConnectionsPut(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return cast((*res)->Payload.value_or(models::PrivateConnection{}));
}

}  // namespace quorva::private_connections

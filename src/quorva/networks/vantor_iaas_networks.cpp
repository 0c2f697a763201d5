/*
 * Implements each network service call over the generated network client. Each call builds its
 * route's parameters from the cloud instance and names, sends them with client::Call, and reduces
 * the answer with OrEmpty, OrGotEmpty, StatusOnly or WithoutNulls. Network calls take their token
 * from ServiceBearerToken in one of two ways: they fetch it before the request, so its failure is
 * returned and logging waits on it, or they hand the function itself to Call. Port calls use
 * MustBearerToken and wrap failures with PortFailure. Describe and GetNetworks share readNetwork,
 * and Valid is Describe with the network dropped.
 */
#include "quorva/networks/vantor_iaas_networks.h"

#include <fmt/format.h>
#include <unistd.h>

#include "client/quorva_networks/quorva_networks_client.h"
#include "quorva/client/call.h"
#include "quorva/client/read_each.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"

namespace quorva::networks {

using logging::Log;
namespace qn = ::client::quorva_networks;
using NetworkOps = qn::ClientService;

// Empty until Init runs; every caller of the service goes through this pointer.
std::shared_ptr<Networks> Service;

void Init() {
  // Binds the service to the process-wide API client as it stands when Init is called.
  Service = std::make_shared<VantorIaasNetworks>(client::APIClient);
}

namespace {

// The object type handed to the message texts and to OrGotEmpty.
constexpr std::string_view kNetwork = "Network";

// A port failure: the call's own text inside the method's message, also at debug level.
auto PortFailure(std::string_view what) {
  // what is held as a string view, so the text passed in must outlive the returned handler; every
  // caller passes a literal.
  return [what](const Error& err) {
    platform::values::OwnText text = platform::values::OwnTextf("failed to %s: %v", what, err);
    Log.Debug(text);
    // The new Error keeps the APIFailure of the call's error, so callers still see the service's
    // failure behind the wrapped text.
    return Error(std::move(text), *err.As<client::APIFailure>());
  };
}

}  // namespace

std::expected<models::Network, Error> VantorIaasNetworks::Create(std::string_view cloudID,
                                                                 const models::NetworkCreate& body) {
  // The token is taken before the entry about the request is written.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  auto params = qn::NewQuorvaNetworksPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  // The body is shown as its JSON, or as nothing if it cannot be marshalled.
  Log.Debugf("networkPostParams=%+v",
             fmt::format("{{Body:{} CloudInstanceID:{}}}", body.MarshalBinary().value_or(""), cloudID));
  auto res = client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksPost, std::move(params),
                          client::Taken(*authInfo));
  // The failure is wrapped in the create message, which names the network by the Name in the body.
  if (!res)
    return std::unexpected(Error(msgs::GetErrorWhileDoing("create", body.Name, kNetwork, res.error())));
  // An OK answer with a payload is preferred over a Created one; when neither carries a network,
  // the result is an empty-creation error, not a blank model.
  if (res->OK && res->OK->Payload) return *res->OK->Payload;
  if (res->Created && res->Created->Payload) return *res->Created->Payload;
  return std::unexpected(Error(msgs::GetEmptyCreated(kNetwork)));
}

std::expected<void, Error> VantorIaasNetworks::Delete(std::string_view cloudID, std::string_view network) {
  // No token is fetched before this entry, so it is written even when the request later fails for
  // want of a token.
  Log.Debugf("Deleting \"%s\" %s\n", network, "Network(s)");
  auto params = qn::NewQuorvaNetworksDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network));
  // The token function itself goes to Call, which obtains the token there; StatusOnly keeps only
  // success or the error.
  return client::StatusOnly(client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksDelete,
                                         std::move(params), creds::ServiceBearerToken));
}

std::expected<models::Network, Error> VantorIaasNetworks::Describe(std::string_view cloudID,
                                                                   std::string_view network) {
  // A token failure is handed back before anything is written about the network.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  // The token already obtained is passed on, so readNetwork never fetches one itself.
  auto found = readNetwork(cloudID, network, *authInfo);
  if (!found) {
    Log.Debugf("Not found \"%s\" %s: %v", network, kNetwork, found.error().Text());
    // The read's error is returned as it came, after logging only its text.
    return found;
  }
  Log.Debugf("Found \"%v\" %s", *found, kNetwork);
  return found;
}

std::expected<models::Network, Error> VantorIaasNetworks::readNetwork(
    std::string_view cloudID, std::string_view network, const platform::openapi::AuthInfoWriter& authInfo) {
  auto params = qn::NewQuorvaNetworksGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network));
  // kNetwork names the object type to OrGotEmpty for this single read.
  return client::OrGotEmpty(client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksGet,
                                         std::move(params), client::Taken(authInfo)),
                            kNetwork);
}

NetworksRead VantorIaasNetworks::GetNetworks(std::string_view cloudID,
                                             const std::vector<models::NetworkReference>& refs) {
  Log.Debug("GetNetworks");
  NetworksRead read;
  auto readOne = [&](std::size_t i, const platform::openapi::AuthInfoWriter& authInfo) {
    // A reference without a NetworkID is read as an empty network, and that read's failure lands
    // in read.errors.
    return readNetwork(cloudID, refs[i].NetworkID.value_or(""), authInfo);
  };
  // The token source, the count of references and the per-index reader are given to
  // ReadEachWithToken, which fills both lists; an empty refs yields an empty result.
  client::ReadEachWithToken(creds::ServiceBearerToken, refs.size(), readOne, read.networks, read.errors);
  return read;
}

std::expected<std::vector<models::NetworkReference>, Error> VantorIaasNetworks::List(
    std::string_view cloudID) {
  Log.Debug("List");
  auto params = qn::NewQuorvaNetworksGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto listed = client::OrEmpty(client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksGetall,
                                             std::move(params), creds::ServiceBearerToken));
  // The call's failure is replaced by an unable-to-get message that names this cloud instance and
  // keeps err inside it.
  listed = client::WhenCallFails(std::move(listed), [&](const Error& err) {
    return Error(msgs::GetUnableToGetFrom("Networks", cloudID, "Cloud", err));
  });
  if (!listed) return std::unexpected(std::move(listed.error()));
  // The service's list is returned without its null entries.
  return client::WithoutNulls(std::move(listed->Networks));
}

std::expected<models::NetworkPort, Error> VantorIaasNetworks::PortCreate(
    std::string_view cloudID, std::string_view network, const models::NetworkPortCreate& body) {
  auto params = qn::NewQuorvaNetworksPortsPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithBody(body);
  auto res = client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksPortsPost, std::move(params),
                          creds::MustBearerToken);
  // MustBearerToken is passed to Call, and the call's answer goes through OrEmpty; a failure is
  // logged and rewrapped as "failed to create network port".
  return client::WhenCallFails(client::OrEmpty(std::move(res)), PortFailure("create network port"));
}

std::expected<void, Error> VantorIaasNetworks::PortDelete(std::string_view cloudID, std::string_view network,
                                                          std::string_view port) {
  auto params = qn::NewQuorvaNetworksPortsDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithPortID(std::string(port));
  auto res = client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksPortsDelete, std::move(params),
                          creds::MustBearerToken);
  // res is passed as it is here, not moved, since only its status is needed.
  return client::WhenCallFails(client::StatusOnly(res), PortFailure("delete network port"));
}

std::expected<models::NetworkPort, Error> VantorIaasNetworks::PortDescribe(std::string_view cloudID,
                                                                           std::string_view network,
                                                                           std::string_view port) {
  auto params = qn::NewQuorvaNetworksPortsGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithPortID(std::string(port));
  auto res = client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksPortsGet, std::move(params),
                          creds::MustBearerToken);
  return client::WhenCallFails(client::OrEmpty(std::move(res)), PortFailure("get network port description"));
}

std::expected<std::vector<models::NetworkPort>, Error> VantorIaasNetworks::PortList(
    std::string_view cloudID, std::string_view network) {
  auto params = qn::NewQuorvaNetworksPortsGetallParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network));
  auto listed = client::OrEmpty(client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksPortsGetall,
                                             std::move(params), creds::MustBearerToken));
  if (!listed)
    return std::unexpected(Error(msgs::GetUnableToGetFrom("NetworkPorts", cloudID, "Cloud", listed.error())));
  return client::WithoutNulls(std::move(listed->Ports));
}

std::expected<models::NetworkPort, Error> VantorIaasNetworks::PortUpdate(
    std::string_view cloudID, std::string_view network, std::string_view port,
    const models::NetworkPortUpdate& body) {
  // Without a token the process ends before the body is shown.
  auto authInfo = creds::MustBearerToken();
  // The body as JSON on standard error, then a line end on standard output, past the log file; the
  // console's rule escapes what JSON leaves raw (DEL, C1).
  logging::WriteConsole(STDERR_FILENO, platform::values::OwnText{body.MarshalBinary().value_or("")});
  // Both writes go to the console directly, not through the log, and happen before the request is
  // sent.
  logging::WriteConsole(STDOUT_FILENO, {"\n"});
  auto params = qn::NewQuorvaNetworksPortsPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithPortID(std::string(port))
                    .WithBody(body);
  auto res = client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksPortsPut, std::move(params),
                          client::Taken(authInfo));
  return client::WhenCallFails(client::OrEmpty(std::move(res)), PortFailure("update network port"));
}

std::expected<models::Network, Error> VantorIaasNetworks::Update(std::string_view cloudID,
                                                                 std::string_view network,
                                                                 const models::NetworkUpdate& body) {
  // This entry comes before the token is fetched, so it is written even when there is no token.
  Log.Debugf("Updating %s Network", network);
  // The token is taken before the entry about the request is written.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  auto params = qn::NewQuorvaNetworksPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithBody(body);
  Log.Debugf("networkPutParams=%+v", fmt::format("{{Body:{} CloudInstanceID:{} NetworkID:{}}}",
                                                 body.MarshalBinary().value_or(""), cloudID, network));
  auto net = client::OrGotEmpty(client::Call(client->QuorvaNetworks, &NetworkOps::QuorvaNetworksPut,
                                             std::move(params), client::Taken(*authInfo)),
                                kNetwork);
  // A failure from the call or an empty answer is returned as is, and the summary below is
  // skipped.
  if (!net) return net;
  // The ID shown is the network argument as given, which may be a name; the other fields come from
  // the updated network.
  Log.Debugf(
      "Updating Network on %s Cloud:\n\tID: %s\n\tName: %v\n\tVlanID: %v\n\tType: %v\n\tNetworkID: "
      "%v\n\tCidr: %v\n"
      "\tDNSServers: %v\n\tGateway: %v\n\tIPAddressRanges: %v\n\tPublicIPAddressRanges: %v",
      cloudID, network, net->Name, net->VlanID, net->Type, net->NetworkID, net->Cidr, net->DNSServers,
      net->Gateway, net->IPAddressRanges, net->PublicIPAddressRanges);
  return net;
}

std::expected<void, Error> VantorIaasNetworks::Valid(std::string_view cloudID, std::string_view network) {
  // Valid reuses Describe, so a token failure or an unreadable network both come back as the
  // error, with the same debug entries.
  return client::StatusOnly(Describe(cloudID, network));
}

}  // namespace quorva::networks

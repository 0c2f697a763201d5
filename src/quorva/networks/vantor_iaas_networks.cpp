#include "quorva/networks/vantor_iaas_networks.h"

#include <fmt/format.h>

#include <iostream>

#include "client/quorva_networks/quorva_networks_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/read_each.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"

namespace quorva::networks {

using logging::Log;
namespace qn = ::client::quorva_networks;

std::shared_ptr<Networks> Service;

void Init() { Service = std::make_shared<VantorIaasNetworks>(client::APIClient); }

namespace {

constexpr std::string_view kNetwork = "Network";

// A body's compact JSON for debug entries ("<nil>" without one).
template <class B>
std::string BodyText(const std::optional<B>& body) {
  if (!body) return "<nil>";
  return body->MarshalBinary().value_or("");
}

// A port failure: the generated error's own text inside the method's message, also at debug level.
Error PortFailure(std::string_view what, const platform::openapi::Error& err) {
  std::string text = fmt::format("failed to {}: {}", what, err.Text());
  Log.Debug(text);
  return Error(std::move(text), client::APIFailure{err});
}

std::string Text(const std::optional<std::string>& v) { return v.value_or(""); }

}  // namespace

std::expected<models::Network, Error> VantorIaasNetworks::getNetwork(std::string_view cloudID, std::string_view network,
                                                                     const platform::openapi::AuthInfoWriter& authInfo) {
  auto params = qn::NewQuorvaNetworksGetParams().WithCloudInstanceID(std::string(cloudID)).WithNetworkID(std::string(network));
  auto res = client->QuorvaNetworks->QuorvaNetworksGet(std::move(params), authInfo);
  if (res && *res && (*res)->Payload) {
    Log.Debugf("Found \"%v\" %s", *(*res)->Payload, kNetwork);
    return *(*res)->Payload;
  }
  Error err = res ? Error(msgs::GetGotEmpty(kNetwork)) : client::ToError(std::move(res.error()));
  Log.Debugf("Not found \"%s\" %s: %v", network, kNetwork, err.Text());
  return std::unexpected(std::move(err));
}

std::expected<models::Network, Error> VantorIaasNetworks::Create(std::string_view cloudID,
                                                                 const models::NetworkCreate& body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qn::NewQuorvaNetworksPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(body);
  Log.Debugf("networkPostParams=%+v", fmt::format("{{Body:{} CloudInstanceID:{}}}", BodyText(params.Body), cloudID));
  auto res = client->QuorvaNetworks->QuorvaNetworksPost(std::move(params), *authInfo);
  if (!res) {
    return std::unexpected(
        Error(msgs::GetErrorWhileDoing("create", body.Name, kNetwork, client::ToError(std::move(res.error())))));
  }
  if (res->OK && res->OK->Payload) return *res->OK->Payload;
  if (res->Created && res->Created->Payload) return *res->Created->Payload;
  return std::unexpected(Error(msgs::GetEmptyCreated(kNetwork)));
}

std::expected<void, Error> VantorIaasNetworks::Delete(std::string_view cloudID, std::string_view network) {
  Log.Debugf("Deleting \"%s\" %s\n", network, "Network(s)");
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params =
      qn::NewQuorvaNetworksDeleteParams().WithCloudInstanceID(std::string(cloudID)).WithNetworkID(std::string(network));
  auto res = client->QuorvaNetworks->QuorvaNetworksDelete(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res) return std::unexpected(Error(msgs::GetGotEmpty(kNetwork)));
  return {};
}

std::expected<models::Network, Error> VantorIaasNetworks::Describe(std::string_view cloudID, std::string_view network) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  return getNetwork(cloudID, network, *authInfo);
}

NetworksRead VantorIaasNetworks::GetNetworks(std::string_view cloudID,
                                             const std::vector<models::NetworkReference>& refs) {
  Log.Debug("GetNetworks");
  NetworksRead read;
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) {
    read.errors.push_back(authInfo.error());
    return read;
  }
  const auto params = qn::NewQuorvaNetworksGetParams().WithCloudInstanceID(std::string(cloudID));
  auto readOne = [&](std::size_t i) -> std::expected<models::Network, Error> {
    auto own = params;
    own.SetNetworkID(Text(refs[i].NetworkID));
    auto res = client->QuorvaNetworks->QuorvaNetworksGet(std::move(own), *authInfo);
    if (!res) return std::unexpected(client::ToError(std::move(res.error())));
    if (!*res || !(*res)->Payload) return std::unexpected(Error(msgs::GetGotEmpty(kNetwork)));
    return *(*res)->Payload;
  };
  client::ReadEach(refs.size(), readOne, read.networks, read.errors);
  return read;
}

std::expected<std::vector<models::NetworkReference>, Error> VantorIaasNetworks::List(std::string_view cloudID) {
  Log.Debug("List");
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qn::NewQuorvaNetworksGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvaNetworks->QuorvaNetworksGetall(std::move(params), *authInfo);
  if (!res) {
    return std::unexpected(
        Error(msgs::GetUnableToGetFrom("Networks", cloudID, "Cloud", client::ToError(std::move(res.error())))));
  }
  std::vector<models::NetworkReference> refs;
  auto& payload = (*res)->Payload;
  if (payload && payload->Networks) {
    for (auto& ref : *payload->Networks) {
      if (ref) refs.push_back(std::move(*ref));
    }
  }
  return refs;
}

std::expected<models::NetworkPort, Error> VantorIaasNetworks::PortCreate(std::string_view cloudID,
                                                                         std::string_view network,
                                                                         const models::NetworkPortCreate& body) {
  auto authInfo = creds::MustBearerToken();
  auto params = qn::NewQuorvaNetworksPortsPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithBody(body);
  auto res = client->QuorvaNetworks->QuorvaNetworksPortsPost(std::move(params), authInfo);
  if (!res) return std::unexpected(PortFailure("create network port", res.error()));
  return (*res)->Payload.value_or(models::NetworkPort{});
}

std::expected<void, Error> VantorIaasNetworks::PortDelete(std::string_view cloudID, std::string_view network,
                                                          std::string_view port) {
  auto authInfo = creds::MustBearerToken();
  auto params = qn::NewQuorvaNetworksPortsDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithPortID(std::string(port));
  auto res = client->QuorvaNetworks->QuorvaNetworksPortsDelete(std::move(params), authInfo);
  if (!res) return std::unexpected(PortFailure("delete network port", res.error()));
  return {};
}

std::expected<models::NetworkPort, Error> VantorIaasNetworks::PortDescribe(std::string_view cloudID,
                                                                           std::string_view network,
                                                                           std::string_view port) {
  auto authInfo = creds::MustBearerToken();
  auto params = qn::NewQuorvaNetworksPortsGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithPortID(std::string(port));
  auto res = client->QuorvaNetworks->QuorvaNetworksPortsGet(std::move(params), authInfo);
  if (!res) return std::unexpected(PortFailure("get network port description", res.error()));
  return (*res)->Payload.value_or(models::NetworkPort{});
}

std::expected<std::vector<models::NetworkPort>, Error> VantorIaasNetworks::PortList(std::string_view cloudID,
                                                                                    std::string_view network) {
  auto authInfo = creds::MustBearerToken();
  auto params = qn::NewQuorvaNetworksPortsGetallParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network));
  auto res = client->QuorvaNetworks->QuorvaNetworksPortsGetall(std::move(params), authInfo);
  if (!res) {
    return std::unexpected(
        Error(msgs::GetUnableToGetFrom("NetworkPorts", cloudID, "Cloud", client::ToError(std::move(res.error())))));
  }
  std::vector<models::NetworkPort> ports;
  const auto& payload = (*res)->Payload;
  if (payload && payload->Ports) {
    for (const auto& port : *payload->Ports) {
      if (port) ports.push_back(*port);
    }
  }
  return ports;
}

std::expected<models::NetworkPort, Error> VantorIaasNetworks::PortUpdate(std::string_view cloudID,
                                                                         std::string_view network,
                                                                         std::string_view port,
                                                                         const models::NetworkPortUpdate& body) {
  auto authInfo = creds::MustBearerToken();
  std::cerr << body.MarshalBinary().value_or("") << std::flush;
  std::cout << "\n" << std::flush;
  auto params = qn::NewQuorvaNetworksPortsPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithPortID(std::string(port))
                    .WithBody(body);
  auto res = client->QuorvaNetworks->QuorvaNetworksPortsPut(std::move(params), authInfo);
  if (!res) return std::unexpected(PortFailure("update network port", res.error()));
  return (*res)->Payload.value_or(models::NetworkPort{});
}

std::expected<models::Network, Error> VantorIaasNetworks::Update(std::string_view cloudID, std::string_view network,
                                                                 const models::NetworkUpdate& body) {
  Log.Debugf("Updating %s Network", network);
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qn::NewQuorvaNetworksPutParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithNetworkID(std::string(network))
                    .WithBody(body);
  Log.Debugf("networkPutParams=%+v", fmt::format("{{Body:{} CloudInstanceID:{} NetworkID:{}}}", BodyText(params.Body),
                                                 cloudID, network));
  auto res = client->QuorvaNetworks->QuorvaNetworksPut(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return std::unexpected(Error(msgs::GetGotEmpty(kNetwork)));
  const models::Network& net = *(*res)->Payload;
  Log.Debugf(
      "Updating Network on %s Cloud:\n\tID: %s\n\tName: %v\n\tVlanID: %v\n\tType: %v\n\tNetworkID: %v\n\tCidr: %v\n"
      "\tDNSServers: %v\n\tGateway: %v\n\tIPAddressRanges: %v\n\tPublicIPAddressRanges: %v",
      cloudID, network, net.Name, net.VlanID, net.Type, net.NetworkID, net.Cidr, net.DNSServers, net.Gateway,
      net.IPAddressRanges, net.PublicIPAddressRanges);
  return net;
}

std::expected<void, Error> VantorIaasNetworks::Valid(std::string_view cloudID, std::string_view network) {
  auto net = Describe(cloudID, network);
  if (!net) return std::unexpected(std::move(net.error()));
  return {};
}

}  // namespace quorva::networks

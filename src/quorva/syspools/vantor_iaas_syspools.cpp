/*
 * Implements the system-pool service over the generated system-pool endpoint. List fetches a cloud
 * instance's pools and keeps only their keys, IsValid builds on List, and MustBeValid does
 * nothing. Init must run before Service is used.
 */
#include "quorva/syspools/vantor_iaas_syspools.h"

#include "client/quorva_system_pools/quorva_system_pools_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::syspools {

namespace sp = ::client::quorva_system_pools;

std::shared_ptr<SysPools> Service;

void Init() {
  Service = std::make_shared<VantorIaasSysPools>(client::APIClient);
}

std::expected<std::vector<std::string>, Error> VantorIaasSysPools::List(std::string_view cloudID) {
  auto params = sp::NewQuorvaSystempoolsGetParams().WithCloudInstanceID(std::string(cloudID));
  auto pools =
      client::OrEmpty(client::Call(client->QuorvaSystemPools, &sp::ClientService::QuorvaSystempoolsGet,
                                   std::move(params), creds::ServiceBearerToken));
  // The operation's own text, not the service's explanation: nothing is kept behind it.
  pools = client::WhenCallFails(
      std::move(pools), [](const Error& err) { return Errorf("error listing system pools: %v", err); });
  if (!pools) return std::unexpected(std::move(pools.error()));
  std::vector<std::string> names;
  // Each entry is a key and pool pair: the key becomes a name and the pool is dropped, so names
  // follow the container's own iteration order.
  for (const auto& [name, pool] : *pools) names.push_back(name);
  return names;
}

std::expected<Validity, Error> VantorIaasSysPools::IsValid(std::string_view cloudID, std::string_view name) {
  auto names = List(cloudID);
  if (!names) return std::unexpected(std::move(names.error()));
  // The full list goes into the result whether or not the name matches, so a caller can show the
  // choices; an empty listing gives valid false with no names.
  Validity v{false, std::move(*names)};
  for (const std::string& listed : v.names) {
    // The comparison is exact and stops at the first hit: with names {"alpha", "beta"}, "beta" is
    // valid but "Beta" is not.
    if (listed == name) {
      v.valid = true;
      break;
    }
  }
  return v;
}

// Both parameters stay unnamed because neither is read.
void VantorIaasSysPools::MustBeValid(std::string_view, std::string_view) {}

}  // namespace quorva::syspools

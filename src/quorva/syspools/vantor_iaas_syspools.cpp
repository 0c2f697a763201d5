#include "quorva/syspools/vantor_iaas_syspools.h"

#include "client/quorva_system_pools/quorva_system_pools_client.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::syspools {

using logging::Log;

std::shared_ptr<SysPools> Service;

void Init() { Service = std::make_shared<VantorIaasSysPools>(client::APIClient); }

std::expected<std::vector<std::string>, Error> VantorIaasSysPools::List(std::string_view cloudID) {
  auto authInfo = creds::BearerToken();
  if (!authInfo) {
    return std::unexpected(
        msgs::ErrorRetrievingBearerToken(authInfo.error(), [](const std::string& text) { Log.Debug(text); }));
  }
  auto params = ::client::quorva_system_pools::NewQuorvaSystempoolsGetParams().WithCloudInstanceID(std::string(cloudID));
  auto res = client->QuorvaSystemPools->QuorvaSystempoolsGet(params, *authInfo);
  if (!res) return std::unexpected(Error("error listing system pools: " + res.error().Text()));
  std::vector<std::string> names;
  if ((*res)->Payload) {
    for (const auto& [name, pool] : *(*res)->Payload) names.push_back(name);
  }
  return names;
}

std::expected<Validity, Error> VantorIaasSysPools::IsValid(std::string_view cloudID, std::string_view name) {
  auto names = List(cloudID);
  if (!names) return std::unexpected(std::move(names.error()));
  Validity v{false, std::move(*names)};
  for (const std::string& listed : v.names) {
    if (listed == name) {
      v.valid = true;
      break;
    }
  }
  return v;
}

void VantorIaasSysPools::MustBeValid(std::string_view, std::string_view) {}

}  // namespace quorva::syspools

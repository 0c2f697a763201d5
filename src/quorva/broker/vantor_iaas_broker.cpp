#include "quorva/broker/vantor_iaas_broker.h"

#include "client/iaas_service_broker/iaas_service_broker_client.h"
#include "client/storage_types/storage_types_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::broker {

using logging::Log;

std::shared_ptr<Broker> Service;

void Init() { Service = std::make_shared<VantorIaasBroker>(client::APIClient); }

std::expected<VersionAnswer, Error> VantorIaasBroker::Version() {
  auto authInfo = creds::BearerToken();
  if (!authInfo) {
    return std::unexpected(
        msgs::ErrorRetrievingBearerToken(authInfo.error(), [](const std::string& text) { Log.Debug(text); }));
  }
  auto res = client->IaasServiceBroker->ServiceBrokerVersion(
      ::client::iaas_service_broker::NewServiceBrokerVersionParams(), *authInfo);
  if (!res) {
    Log.Debug(res.error().Text());
    return std::unexpected(client::ToError(std::move(res.error())));
  }
  VersionAnswer answer{(*res)->Payload, (*res)->XZeltRegion};
  const models::Version shown = answer.record.value_or(models::Version{});
  Log.Debugf("Server build date: %+v\nServer Git information version: %+v\n", shown.BuildDate, shown.Version);
  return answer;
}

std::expected<models::Health, Error> VantorIaasBroker::Health() {
  auto res = client->IaasServiceBroker->ServiceBrokerHealth(::client::iaas_service_broker::NewServiceBrokerHealthParams());
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  models::Health health = (*res)->Payload.value_or(models::Health{});
  Log.Debugf("Server health: %+v", health);
  return health;
}

std::expected<std::optional<models::StorageTypes>, Error> VantorIaasBroker::StorageTypes() {
  auto res = client->StorageTypes->ServiceBrokerStoragetypesGet();
  if (!res) {
    Log.Debugf("err: %+v", res.error().Text());
    return std::unexpected(client::ToError(std::move(res.error())));
  }
  const std::optional<models::StorageTypes>& types = (*res)->Payload;
  if (types) {
    for (const auto& [region, list] : *types) {
      Log.Debugf("pStorageTypes.Payload[%s]=%v, storageType=%v", region, list, list);
    }
  }
  return types;
}

}  // namespace quorva::broker

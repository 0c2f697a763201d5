/*
 * Implements the broker service. Version sends the token from creds::ServiceBearerToken and
 * returns the payload with the answering region. Health calls an open operation and turns an
 * answer without a payload into an empty record. StorageTypes calls another open operation and
 * passes the optional map through as it came. Each method writes debug entries for failures or for
 * what the service returned.
 */
#include "quorva/broker/vantor_iaas_broker.h"

#include "client/iaas_service_broker/iaas_service_broker_client.h"
#include "client/storage_types/storage_types_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"

namespace quorva::broker {

using logging::Log;
namespace sb = ::client::iaas_service_broker;

std::shared_ptr<Broker> Service;

void Init() {
  Service = std::make_shared<VantorIaasBroker>(client::APIClient);
}

std::expected<VersionAnswer, Error> VantorIaasBroker::Version() {
  auto res = client::Call(client->IaasServiceBroker, &sb::ClientService::ServiceBrokerVersion,
                          sb::NewServiceBrokerVersionParams(), creds::ServiceBearerToken);
  // Only submission failures are logged; a failure of ServiceBearerToken passes unchanged.
  res = client::WhenCallFails(std::move(res), [](Error err) {
    Log.Debug(err);
    return err;
  });
  if (!res) return std::unexpected(std::move(res.error()));
  VersionAnswer answer{(*res)->Payload, (*res)->XZeltRegion};
  // Logging reads a default Version when the payload is absent, while the answer still reports no
  // record.
  const models::Version shown = answer.record.value_or(models::Version{});
  Log.Debugf("Server build date: %+v\nServer Git information version: %+v\n", shown.BuildDate, shown.Version);
  return answer;
}

std::expected<models::Health, Error> VantorIaasBroker::Health() {
  auto health =
      client::OrEmpty(client::Call(client->IaasServiceBroker, &sb::ClientService::ServiceBrokerHealth));
  if (health) Log.Debugf("Server health: %+v", *health);
  return health;
}

std::expected<std::optional<models::StorageTypes>, Error> VantorIaasBroker::StorageTypes() {
  auto res = client::Call(client->StorageTypes,
                          &::client::storage_types::ClientService::ServiceBrokerStoragetypesGet);
  if (!res) {
    Log.Debugf("err: %+v", res.error().Text());
    return std::unexpected(std::move(res.error()));
  }
  const std::optional<models::StorageTypes>& types = (*res)->Payload;
  if (types) {
    // One debug entry per region; an absent map logs nothing and is returned as nullopt.
    for (const auto& [region, list] : *types) {
      Log.Debugf("pStorageTypes.Payload[%s]=%v, storageType=%v", region, list, list);
    }
  }
  return types;
}

}  // namespace quorva::broker

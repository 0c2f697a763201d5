/*
 * Finds the storage types of the configured cloud instance's region. It lists the account's cloud
 * instances and matches the configured cloud ID to get the region. It then looks the region up in
 * the broker's storage-type table through StorageTypesKeyForRegion. Setup failures go to exit_,
 * and the returns after each exit_ call only take effect when the exit function comes back. Unlike
 * ExtractStorageTypesForRegion, the types are kept unfiltered and unsorted.
 */
#include "quorva/global/vantor_iaas_global.h"

#include "quorva/global/storage_types.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/exit.h"

namespace quorva::global {

using logging::Log;

std::shared_ptr<Global> Service;

// Init must run after the clouds and broker services are set, because it copies their pointers as
// they stand at that moment.
void Init() {
  Service = std::make_shared<VantorIaasGlobal>(clouds::Service, broker::Service, config::Config(),
                                               [](int status) { util::Exit(status); });
}

VantorIaasGlobal::VantorIaasGlobal(std::shared_ptr<clouds::Clouds> clouds,
                                   std::shared_ptr<broker::Broker> broker, config::Configure& configure,
                                   ExitFunc exit)
    : clouds_(std::move(clouds)), broker_(std::move(broker)), configure_(configure), exit_(std::move(exit)) {}

RegionStorage VantorIaasGlobal::GetStorageTypeFromCloudRegion(std::string_view accountID) {
  auto refs = clouds_->List(accountID);
  if (!refs) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "Clouds", refs.error()));
    exit_(1);
    return {};
  }
  if (refs->empty()) {
    Log.Errorf("No cloud instances found for account %s", accountID);
    exit_(1);
    return {};
  }
  auto cloudID = configure_.GetCloudID();
  if (!cloudID) {
    Log.Error(cloudID.error());
    exit_(1);
    return {};
  }

  std::string region;
  for (const auto& ref : *refs) {
    if (ref.CloudInstanceID && *ref.CloudInstanceID == *cloudID) {
      region = ref.Region.value_or("");
      break;
    }
  }
  // A configured ID that matches no listed instance, or an instance without a region, ends quietly
  // with an empty result and no exit.
  if (region.empty()) return {};

  // The broker says why it failed at debug level itself.
  auto table = broker_->StorageTypes();
  if (!table || !*table) return {};
  auto entry = (*table)->find(StorageTypesKeyForRegion(region, **table));
  if (entry == (*table)->end() || !entry->second) return {};

  RegionStorage found{*entry->second, std::nullopt};
  Log.Debugf("GetStorageTypeFromCloudRegion found : %v", found.types);
  for (const auto& t : found.types) {
    if (!t) continue;
    Log.Debug("-----------------------------");
    Log.Debugf("Description %v", t->Description);
    Log.Debugf("Type %v", t->Type);
    Log.Debugf("State %v", t->State.value_or(""));
    if (t->Default) found.defaultType = *t;
  }
  return found;
}

}  // namespace quorva::global

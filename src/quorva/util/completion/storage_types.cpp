#include "quorva/util/completion/storage_types.h"

#include <algorithm>

namespace quorva::util::completion {

void ExtractStorageTypesForRegion(logging::Logger* log, std::string_view region, const models::StorageTypes& types,
                                  const StorageTypesReceiver& receive) {
  if (region.empty()) return;
  std::string key(region);
  if (!types.contains(key)) {
    const char last = key.back();
    key = last >= '0' && last <= '9' ? key.substr(0, key.size() - 1) : "";
  }
  std::string defaultType;
  std::vector<std::string> list;
  if (auto entry = types.find(key); entry != types.end() && entry->second) {
    if (log) log->Debugf("loadCloudQuickRegionST with storages: %v", *entry->second);
    for (const auto& type : *entry->second) {
      if (!type || !type->State || *type->State != "active") continue;
      list.push_back(type->Type);
      if (type->Default) defaultType = type->Type;
      if (log) {
        log->Debug("-----------------------------");
        log->Debugf("Description %v", type->Description);
        log->Debugf("Type %v", type->Type);
        log->Debugf("State %v", *type->State);
      }
    }
  }
  std::sort(list.begin(), list.end());
  receive(defaultType, list);
}

Fetch StorageTypesFetch(config::Configure& configure, clouds::Clouds& service) {
  return WithCloudID(configure, [&service](const std::string& cloudID) -> std::optional<std::vector<std::string>> {
    auto cloud = service.Describe(cloudID);
    if (!cloud) return std::nullopt;
    auto types = service.GetStorageTypes(cloudID);
    if (!types) return std::nullopt;
    std::vector<std::string> out;
    if (cloud->Region) {
      ExtractStorageTypesForRegion(nullptr, *cloud->Region, *types,
                                   [&out](const std::string&, const std::vector<std::string>& list) { out = list; });
    }
    return out;
  });
}

platform::cli::Completions ValidArgsStorageTypes(platform::cli::Command&, const std::vector<std::string>&,
                                                 std::string_view) {
  static CachedList list(StorageTypesFetch(config::Config(), *clouds::Service), /*reuseEmpty=*/true);
  return Offer(list);
}

}  // namespace quorva::util::completion

/*
 * Reads a region's storage types out of a storage-type table. GetActiveStoragesTypeFromRegion
 * keeps the active names of one list, and StorageTypesKeyForRegion finds a region's key in the
 * table. ExtractStorageTypesForRegion combines that key lookup with the same active test, then
 * hands sorted names and a default to a callback. A type counts as active only when the entry is
 * non-null and its state equals "active" exactly.
 */
#include "quorva/global/storage_types.h"

#include <algorithm>

#include "quorva/logging/logger.h"

namespace quorva::global {

std::vector<std::string> GetActiveStoragesTypeFromRegion(const models::RegionStorageTypes& types) {
  std::vector<std::string> active;
  for (const auto& t : types) {
    if (t && t->State && *t->State == "active") active.push_back(t->Type);
  }
  std::string quoted;
  // Joins the names, each in double quotes and separated by commas (a, b gives "a","b"); the
  // result only feeds the debug line.
  for (const std::string& name : active) quoted += (quoted.empty() ? "\"" : ",\"") + name + "\"";
  logging::Log.Debugf("GetActiveStoragesTypeFromRegion: %v", "Storage type (must be one of {" + quoted +
                                                                 "}, required if affinityPolicy is not set)");
  return active;
}

std::string StorageTypesKeyForRegion(std::string_view region, const models::StorageTypes& types) {
  std::string key(region);
  if (types.contains(key)) return key;
  // With us-south2 missing from the table the key becomes us-south even when that key is also
  // missing, so the caller's find then misses.
  if (!key.empty() && key.back() >= '0' && key.back() <= '9') {
    key.pop_back();
    return key;
  }
  return {};
}

void ExtractStorageTypesForRegion(logging::Logger* log, std::string_view region,
                                  const models::StorageTypes& types, const StorageTypesReceiver& receive) {
  if (region.empty()) return;
  std::string defaultType;
  std::vector<std::string> names;
  auto entry = types.find(StorageTypesKeyForRegion(region, types));
  if (entry != types.end() && entry->second) {
    if (log) log->Debugf("loadCloudQuickRegionST with storages: %v", entry->second);
    for (const auto& t : *entry->second) {
      if (!t || !t->State || *t->State != "active") continue;
      if (log) {
        log->Debug("-----------------------------");
        log->Debugf("Description %v", t->Description);
        log->Debugf("Type %v", t->Type);
        log->Debugf("State %v", t->State);
      }
      names.push_back(t->Type);
      if (t->Default) defaultType = t->Type;
    }
  }
  // The sort runs after the default is chosen, so it cannot change which type becomes the default.
  std::sort(names.begin(), names.end());
  receive(defaultType, names);
}

}  // namespace quorva::global

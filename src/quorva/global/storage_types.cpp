#include "quorva/global/storage_types.h"

#include "quorva/logging/logger.h"

namespace quorva::global {

std::vector<std::string> GetActiveStoragesTypeFromRegion(const models::RegionStorageTypes& types) {
  std::vector<std::string> active;
  for (const auto& t : types) {
    if (t && t->State && *t->State == "active") active.push_back(t->Type);
  }
  std::string quoted;
  for (const std::string& name : active) quoted += (quoted.empty() ? "\"" : ",\"") + name + "\"";
  logging::Log.Debugf("GetActiveStoragesTypeFromRegion: %v",
                      "Storage type (must be one of {" + quoted + "}, required if affinityPolicy is not set)");
  return active;
}

}  // namespace quorva::global

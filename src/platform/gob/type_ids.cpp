/*
 * Hands out ids from 64 upward under a lock; each key keeps its first id.
 */
#include "platform/gob/type_ids.h"

namespace platform::gob {

std::int64_t TypeIds::IdOf(const std::string& key) {
  std::lock_guard lock(mu_);
  auto [it, added] = ids_.try_emplace(key, next_);
  if (added) ++next_;
  return it->second;
}

TypeIds& ProcessTypeIds() {
  static TypeIds ids;
  return ids;
}

}  // namespace platform::gob

/*
 * Get serves the cached list under mu_ while it is younger than kKeep; otherwise it fetches and
 * records the time.
 */
#include "quorva/util/completion/cache.h"

namespace quorva::util::completion {

std::vector<std::string> ProviderCache::Get(const Fetch& fetch) {
  std::lock_guard lock(mu_);
  if (fetchedAt_ && now_() - *fetchedAt_ < kKeep && (reuseEmpty_ || !list_.empty())) return list_;
  auto fresh = fetch();
  // A failed fetch leaves list_ and fetchedAt_ unchanged, so the next call fetches again.
  if (!fresh) return {};
  list_ = std::move(*fresh);
  fetchedAt_ = now_();
  return list_;
}

}  // namespace quorva::util::completion

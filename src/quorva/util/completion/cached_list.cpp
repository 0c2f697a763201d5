#include "quorva/util/completion/cached_list.h"

namespace quorva::util::completion {

CachedList::CachedList(Fetch fetch, bool reuseEmpty, Clock clock)
    : fetch_(std::move(fetch)), reuseEmpty_(reuseEmpty), clock_(std::move(clock)) {}

std::vector<std::string> CachedList::Get() {
  std::lock_guard lock(mutex_);
  if (fetchedAt_ && clock_() - *fetchedAt_ < kCacheLifetime && (reuseEmpty_ || !candidates_.empty()))
    return candidates_;
  std::optional<std::vector<std::string>> fresh = fetch_();
  if (!fresh) return {};
  candidates_ = std::move(*fresh);
  fetchedAt_ = clock_();
  return candidates_;
}

}  // namespace quorva::util::completion

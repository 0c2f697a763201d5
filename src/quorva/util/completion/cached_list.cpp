/*
 * Shown turns candidates into shell lines, and CachedList::Get caches those lines under mutex_ for
 * kCacheLifetime. As a result, candidates_ always holds lines that are already filtered and
 * escaped.
 */
#include "quorva/util/completion/cached_list.h"

#include "platform/values/controls.h"

namespace quorva::util::completion {

std::vector<std::string> Shown(const std::vector<Candidate>& candidates) {
  std::vector<std::string> lines;
  lines.reserve(candidates.size());
  for (const Candidate& c : candidates) {
    // A value with a control character drops its whole line, description included.
    if (platform::values::HasControls(c.value)) continue;
    std::string line = c.value;
    if (!c.description.empty()) line += "\t" + platform::values::EscapeControls(c.description);
    lines.push_back(std::move(line));
  }
  return lines;
}

CachedList::CachedList(Fetch fetch, bool reuseEmpty, Clock clock)
    : fetch_(std::move(fetch)), reuseEmpty_(reuseEmpty), clock_(std::move(clock)) {}

std::vector<std::string> CachedList::Get() {
  std::lock_guard lock(mutex_);
  if (fetchedAt_ && clock_() - *fetchedAt_ < kCacheLifetime && (reuseEmpty_ || !candidates_.empty()))
    return candidates_;
  std::optional<std::vector<Candidate>> fresh = fetch_();
  // A failed fetch gives an empty answer and keeps the older entries. Because fetchedAt_ stays
  // old, expired lines are never served; they are fetched again instead.
  if (!fresh) return {};
  candidates_ = Shown(*fresh);
  fetchedAt_ = clock_();
  return candidates_;
}

}  // namespace quorva::util::completion

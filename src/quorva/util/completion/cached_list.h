#pragma once
// The cache of one completion provider: the candidates of its last successful fetch, kept for
// 30 seconds, behind a lock of its own.

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quorva::util::completion {

using Clock = std::function<std::chrono::steady_clock::time_point()>;
// The candidates, or nothing when the fetch failed (nothing is cached then).
using Fetch = std::function<std::optional<std::vector<std::string>>()>;

inline constexpr std::chrono::nanoseconds kCacheLifetime = std::chrono::seconds(30);

class CachedList {
 public:
  // reuseEmpty: an empty answer is kept like any other; otherwise it is fetched again next time.
  explicit CachedList(Fetch fetch, bool reuseEmpty = false, Clock clock = std::chrono::steady_clock::now);

  // The cached candidates when they are younger than 30 seconds, else a new fetch. The lock is
  // held for the whole call, fetch included.
  std::vector<std::string> Get();

 private:
  Fetch fetch_;
  bool reuseEmpty_;
  Clock clock_;
  std::mutex mutex_;
  std::optional<std::chrono::steady_clock::time_point> fetchedAt_;
  std::vector<std::string> candidates_;
};

}  // namespace quorva::util::completion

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

// One resource offered to the shell: the value it inserts and what it may show beside it.
struct Candidate {
  Candidate(std::string v, std::string d = {}) : value(std::move(v)), description(std::move(d)) {}
  std::string value;
  std::string description;
  bool operator==(const Candidate&) const = default;
};

// The candidates, or nothing when the fetch failed (nothing is cached then).
using Fetch = std::function<std::optional<std::vector<Candidate>>()>;

// What the shell is given for each candidate, one line each: "value" or "value<TAB>description".
// Names and IDs come from the service, so no control character reaches the shell: a value that holds
// one (a tab or a line break would split the line; an escaped one would insert another text than the
// resource's name) is left out, and a description has its control characters escaped, tabs included.
std::vector<std::string> Shown(const std::vector<Candidate>& candidates);

inline constexpr std::chrono::nanoseconds kCacheLifetime = std::chrono::seconds(30);

class CachedList {
 public:
  // reuseEmpty: an empty answer is kept like any other; otherwise it is fetched again next time.
  explicit CachedList(Fetch fetch, bool reuseEmpty = false, Clock clock = std::chrono::steady_clock::now);

  // The cached candidates as the shell is given them (Shown) when they are younger than 30 seconds,
  // else a new fetch. The lock is held for the whole call, fetch included.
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

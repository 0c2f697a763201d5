#pragma once
// The answer cache of a completion provider: its last list, kept for 30 seconds under a lock of
// its own.

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quorva::util::completion {

// The framework's directive that turns the shell's file completion off.
inline constexpr int kShellCompDirectiveNoFileComp = 4;

class ProviderCache {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Fetch = std::function<std::optional<std::vector<std::string>>()>;

  // reuseEmpty: an empty answer is kept as any other (else it is fetched again next time).
  explicit ProviderCache(bool reuseEmpty = false, Clock now = std::chrono::steady_clock::now)
      : reuseEmpty_(reuseEmpty), now_(std::move(now)) {}

  // The cached list while it is younger than 30 seconds; otherwise fetch's list, which is kept
  // with the time. A failed fetch (no list) gives an empty list and keeps nothing. The lock is held
  // throughout, fetch included.
  std::vector<std::string> Get(const Fetch& fetch);

 private:
  static constexpr std::chrono::seconds kKeep{30};

  std::mutex mu_;
  bool reuseEmpty_;
  Clock now_;
  std::optional<std::chrono::steady_clock::time_point> fetchedAt_;
  std::vector<std::string> list_;
};

}  // namespace quorva::util::completion

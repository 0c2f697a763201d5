#pragma once
// Shell completion of private-connection names, for `describe` and `update`.

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/command.h"

namespace quorva::cmd::private_connections {

// The names of the cloud instance's private connections, in the service's order, with the
// directive that offers no file names. The last answer is kept for 30 seconds. Listing takes the
// cloud instance and the token in their "must" forms, so without either the process ends (status
// 1 or 2); a failed request offers nothing.
platform::cli::Completions ValidArgsPrivateConnections(platform::cli::Command& cmd,
                                                       const std::vector<std::string>& args,
                                                       std::string_view toComplete);

// A provider's last non-empty answer, reused while it is less than 30 seconds old.
class CandidateCache {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // The list, or nothing when it could not be had.
  using Fetch = std::function<std::optional<std::vector<std::string>>()>;

  explicit CandidateCache(Clock now = std::chrono::steady_clock::now) : now_(std::move(now)) {}

  // The kept list when it may be reused, else what fetch gives (kept when it could be had). The
  // lock is held throughout, fetch included.
  std::vector<std::string> Get(const Fetch& fetch);

 private:
  std::mutex mu_;
  Clock now_;
  std::vector<std::string> list_;
  std::optional<std::chrono::steady_clock::time_point> fetched_;
};

// The cache of ValidArgsPrivateConnections (tests swap it for one with their own clock).
CandidateCache& PrivateConnectionsCache();
void SetPrivateConnectionsCache(CandidateCache* cache);

// The directive that tells the shell to offer no file names.
inline constexpr int kNoFileComp = 4;

}  // namespace quorva::cmd::private_connections

/*
 * Supplies shell completion of private-connection names through a process-wide cache that reuses
 * the last non-empty list for 30 seconds. The completion function asks PrivateConnectionsCache for
 * the list, and the service is called only when no fresh non-empty list is held.
 * SetPrivateConnectionsCache can redirect lookups to another cache.
 */
#include "quorva/cmd/private_connections/valid_args.h"

#include "quorva/private_connections/private_connections.h"

namespace quorva::cmd::private_connections {

namespace {

constexpr std::chrono::seconds kKeepFor{30};

CandidateCache* cacheInUse = nullptr;

}  // namespace

std::vector<std::string> CandidateCache::Get(const Fetch& fetch) {
  std::lock_guard lock(mu_);
  // An empty list is never reused, so an instance with no connections is asked again each time.
  // For example, after a fetch at t=0s, a call at t=29s reuses the list, while one at t=30s
  // fetches again.
  if (fetched_ && !list_.empty() && now_() - *fetched_ < kKeepFor) return list_;
  auto fresh = fetch();
  // A failed fetch leaves the old list and its time untouched.
  if (!fresh) return {};
  list_ = std::move(*fresh);
  fetched_ = now_();
  return list_;
}

CandidateCache& PrivateConnectionsCache() {
  static CandidateCache cache;
  return cacheInUse ? *cacheInUse : cache;
}

void SetPrivateConnectionsCache(CandidateCache* cache) { cacheInUse = cache; }

platform::cli::Completions ValidArgsPrivateConnections(platform::cli::Command&, const std::vector<std::string>&,
                                                       std::string_view) {
  auto names = PrivateConnectionsCache().Get([]() -> std::optional<std::vector<std::string>> {
    auto connections = quorva::private_connections::Service->List();
    if (!connections) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& c : *connections) names.push_back(c.Name);
    return names;
  });
  return {std::move(names), kNoFileComp};
}

}  // namespace quorva::cmd::private_connections

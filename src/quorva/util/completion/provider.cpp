/*
 * Joins CachedList to the framework's completion answer, and gates cloud-scoped fetches on a
 * configured cloud-instance ID.
 */
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

platform::cli::Completions Offer(CachedList& list) {
  return {list.Get(), platform::cli::kCompleteNoFiles};
}

Fetch WithCloudID(config::Configure& configure,
                  std::function<std::optional<std::vector<Candidate>>(const std::string& cloudID)> fetch) {
  return [&configure, fetch = std::move(fetch)]() -> std::optional<std::vector<Candidate>> {
    auto cloudID = configure.GetCloudID();
    // Without a cloud ID the inner fetch is never called, and the failed result keeps the cache
    // from storing anything.
    if (!cloudID) return std::nullopt;
    return fetch(*cloudID);
  };
}

}  // namespace quorva::util::completion

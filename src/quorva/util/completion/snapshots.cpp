/*
 * Turns the snapshot service's listing into snapshot-name candidates for completion.
 * SnapshotsFetch wraps a per-cloud listing in WithCloudID, and ValidArgsSnapshots serves the
 * result through one long-lived CachedList.
 */
#include "quorva/util/completion/snapshots.h"

namespace quorva::util::completion {

Fetch SnapshotsFetch(config::Configure& configure, snapshots::Snapshots& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto listed = service.List(cloudID);
                       // A failed listing is passed on as nullopt, not as an empty list.
                       if (!listed) return std::nullopt;
                       std::vector<Candidate> names;
                       for (const auto& snapshot : *listed) {
                         if (snapshot.Name && !snapshot.Name->empty()) names.push_back(*snapshot.Name);
                       }
                       return names;
                     });
}

platform::cli::Completions ValidArgsSnapshots(platform::cli::Command&, const std::vector<std::string>&,
                                              std::string_view) {
  // The function-local static is built on the first call only, so the configuration and service
  // bound then serve every later completion in the process through one shared cache.
  static CachedList list(SnapshotsFetch(config::Config(), *snapshots::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

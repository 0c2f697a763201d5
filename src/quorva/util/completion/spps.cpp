/*
 * Builds completion candidates from the spps handler's two listings: the pools and their placement
 * groups. Both fetches share one name-extraction helper and take no cloud ID, because the handler
 * finds the cloud instance itself. Each provider keeps its own static CachedList.
 */
#include "quorva/util/completion/spps.h"

namespace quorva::util::completion {

namespace {

template <class T>
std::optional<std::vector<Candidate>> Names(const std::expected<std::vector<T>, Error>& list) {
  if (!list) return std::nullopt;
  std::vector<Candidate> out;
  // Every item's Name is copied, empty ones too; no entry is skipped here.
  for (const T& item : *list) out.push_back(item.Name);
  return out;
}

}  // namespace

Fetch SPPsFetch(spps::handler& handler) {
  return [&handler] { return Names(handler.List()); };
}

Fetch SPPPlacementGroupsFetch(spps::handler& handler) {
  return [&handler] { return Names(handler.ListPlacementGroups()); };
}

platform::cli::Completions ValidArgsSPPs(platform::cli::Command&, const std::vector<std::string>&,
                                         std::string_view) {
  static CachedList list(SPPsFetch(*spps::Handler));
  return Offer(list);
}

platform::cli::Completions ValidArgsSPPPlacementGroups(platform::cli::Command&,
                                                       const std::vector<std::string>&, std::string_view) {
  static CachedList list(SPPPlacementGroupsFetch(*spps::Handler));
  return Offer(list);
}

}  // namespace quorva::util::completion

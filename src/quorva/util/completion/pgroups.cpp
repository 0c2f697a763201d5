/*
 * Offers the configured cloud instance's placement-group names: the service's listing, taken
 * through WithCloudID, is filtered by name and then cached in one static CachedList.
 */
#include "quorva/util/completion/pgroups.h"

namespace quorva::util::completion {

Fetch PlacementGroupsFetch(config::Configure& configure, pgroups::PGroups& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto groups = service.List(cloudID);
                       if (!groups) return std::nullopt;
                       std::vector<Candidate> names;
                       for (const auto& group : *groups) {
                         // This is the same filter as NamesOf: an unset or empty name is left out,
                         // and the others keep the service's order.
                         if (group.Name && !group.Name->empty()) names.push_back(*group.Name);
                       }
                       return names;
                     });
}

platform::cli::Completions ValidArgsPlacementGroups(platform::cli::Command&, const std::vector<std::string>&,
                                                    std::string_view) {
  // The default reuseEmpty is used, so a cloud instance with no groups is listed again on every
  // request.
  static CachedList list(PlacementGroupsFetch(config::Config(), *pgroups::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

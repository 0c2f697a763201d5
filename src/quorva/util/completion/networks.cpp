/*
 * Offers the configured cloud instance's network names: NamesOf filters the service's listing, and
 * the result is cached in one static CachedList built on the first call.
 */
#include "quorva/util/completion/networks.h"

namespace quorva::util::completion {

Fetch NetworksFetch(config::Configure& configure, networks::Networks& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto refs = service.List(cloudID);
                       if (!refs) return std::nullopt;
                       // An empty list is returned as a success, but it is fetched again next time
                       // because reuseEmpty is left false.
                       return NamesOf(*refs);
                     });
}

platform::cli::Completions ValidArgsNetworks(platform::cli::Command&, const std::vector<std::string>&,
                                             std::string_view) {
  static CachedList list(NetworksFetch(config::Config(), *networks::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

/*
 * Wraps the image service's listing in WithCloudID, so each fetch lists the cloud instance
 * configured at that moment, and caches the result in one static CachedList.
 */
#include "quorva/util/completion/images.h"

namespace quorva::util::completion {

Fetch ImagesFetch(config::Configure& configure, images::Images& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto refs = service.List(cloudID);
                       if (!refs) return std::nullopt;
                       return NamesOf(*refs);
                     });
}

platform::cli::Completions ValidArgsImages(platform::cli::Command&, const std::vector<std::string>&,
                                           std::string_view) {
  // The list is built on the first call and shared by every later call.
  static CachedList list(ImagesFetch(config::Config(), *images::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

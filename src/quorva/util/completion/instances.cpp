/*
 * Lists the configured cloud instance's VM instances through WithCloudID and offers their server
 * names from one static CachedList.
 */
#include "quorva/util/completion/instances.h"

namespace quorva::util::completion {

Fetch InstancesFetch(config::Configure& configure, instances::Instances& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto refs = service.List(cloudID);
                       if (!refs) return std::nullopt;
                       std::vector<Candidate> names;
                       for (const auto& ref : *refs) {
                         // NamesOf is not used here because each element is itself tested before
                         // it is dereferenced, and the field read is ServerName rather than Name.
                         if (ref && ref->ServerName && !ref->ServerName->empty())
                           names.push_back(*ref->ServerName);
                       }
                       return names;
                     });
}

platform::cli::Completions ValidArgsInstances(platform::cli::Command&, const std::vector<std::string>&,
                                              std::string_view) {
  static CachedList list(InstancesFetch(config::Config(), *instances::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

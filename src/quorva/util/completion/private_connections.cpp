/*
 * Offers private-connection names. The service's List takes no cloud-instance ID, so this fetch is
 * not wrapped in WithCloudID.
 */
#include "quorva/util/completion/private_connections.h"

namespace quorva::util::completion {

Fetch PrivateConnectionsFetch(private_connections::PrivateConnections& service) {
  return [&service]() -> std::optional<std::vector<Candidate>> {
    auto connections = service.List();
    if (!connections) return std::nullopt;
    std::vector<Candidate> out;
    // Every name is kept, empty ones included; only Shown's control-character check filters them.
    for (const auto& c : *connections) out.push_back(c.Name);
    return out;
  };
}

platform::cli::Completions ValidArgsPrivateConnections(platform::cli::Command&,
                                                       const std::vector<std::string>&, std::string_view) {
  static CachedList list(PrivateConnectionsFetch(*private_connections::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

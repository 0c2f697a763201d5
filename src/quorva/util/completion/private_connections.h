#pragma once
// Completion of private-connection names: the private connections of the configured cloud
// instance, for `private-connections describe` and `update`.

#include <string_view>
#include <vector>

#include "quorva/private_connections/private_connections.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The name of each connection, in the service's order, none left out. The service takes the cloud
// instance and the token in their "must" forms: without either the process ends (status 1 or 2).
Fetch PrivateConnectionsFetch(private_connections::PrivateConnections& service);

// The provider over the process-wide private-connection service.
platform::cli::Completions ValidArgsPrivateConnections(platform::cli::Command& cmd,
                                                       const std::vector<std::string>& args,
                                                       std::string_view toComplete);

}  // namespace quorva::util::completion

#pragma once
// Completion of image names: the configured cloud instance's images.

#include <string_view>
#include <vector>

#include "quorva/images/images.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The names in the service's order, references without a name left out; nothing without a
// configured cloud instance or when the list fails.
Fetch ImagesFetch(config::Configure& configure, images::Images& service);

// The provider over the process-wide configuration and image service.
platform::cli::Completions ValidArgsImages(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                           std::string_view toComplete);

}  // namespace quorva::util::completion

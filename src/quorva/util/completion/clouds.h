#pragma once
// Completion of cloud-instance IDs: the configured account's cloud instances.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "quorva/clouds/clouds.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// "ID<TAB>name" for each cloud instance of the account, or the ID alone for one without a name;
// entries without an ID are left out.
Fetch CloudsFetch(std::function<std::string()> accountID, clouds::Clouds& service);

// The provider over the process-wide preferences and cloud-instance service.
platform::cli::Completions ValidArgsClouds(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                           std::string_view toComplete);

}  // namespace quorva::util::completion

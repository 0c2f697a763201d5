#pragma once
// Completion of cloud-instance IDs: the configured account's cloud instances, each as its ID and,
// when it has a name, a tab and the name (shown beside the ID by shells that can).

#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/command.h"

namespace quorva::util::completion {

platform::cli::Completions ValidArgsClouds(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                           std::string_view toComplete);

}  // namespace quorva::util::completion

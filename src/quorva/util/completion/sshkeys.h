#pragma once
// Completion of SSH-key names: the names of the configured account's keys.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "quorva/sshkeys/sshkeys.h"
#include "quorva/util/completion/provider.h"

namespace quorva::util::completion {

// The name of each key of the account; keys without a name are left out.
Fetch SSHKeysFetch(std::function<std::string()> accountID, sshkeys::SSHkeys& service);

// The provider over the process-wide preferences and SSH-key service.
platform::cli::Completions ValidArgsSSHKeys(platform::cli::Command& cmd, const std::vector<std::string>& args,
                                            std::string_view toComplete);

}  // namespace quorva::util::completion

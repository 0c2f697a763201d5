#pragma once
// Running quorva as an ordinary user, for what root is exempt from (file modes, process limits).

#include <optional>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace quorva::testing {

// The words that go before a program to run it as an ordinary user: none when this process is not
// root; as root, setpriv to the user nobody, who is then given the sandbox. Nothing, with the
// reason in why, when that cannot be done here.
std::optional<std::vector<std::string>> AsOrdinaryUser(const Sandbox& sb, std::string& why);

}  // namespace quorva::testing

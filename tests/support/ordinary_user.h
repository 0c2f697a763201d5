#pragma once
// Running quorva as an ordinary user, for what root is exempt from (file modes, process limits).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace quorva::testing {

// The words that go before a program to run it as an ordinary user: none when this process is not
// root; as root, setpriv to the user nobody, who is then given the sandbox. Nothing, with the
// reason in why, when that cannot be done here.
std::optional<std::vector<std::string>> AsOrdinaryUser(const Sandbox& sb, std::string& why);

// The whole command that runs quorva with the words under prlimit with the limits ("--nproc=2",
// "--as=..."), as an ordinary user (root is exempt from the limit on processes). Nothing, with the
// reason in why, when that cannot be done here.
std::optional<std::vector<std::string>> LimitedCommand(const Sandbox& sb,
                                                       const std::vector<std::string>& limits,
                                                       const std::vector<std::string>& words,
                                                       std::string& why);

// That command run to its end, or started.
std::optional<RunResult> RunLimited(const Sandbox& sb, const std::vector<std::string>& limits,
                                    const std::vector<std::string>& words, std::string& why);
std::unique_ptr<Running> StartLimited(const Sandbox& sb, const std::vector<std::string>& limits,
                                      const std::vector<std::string>& words, std::string& why);

}  // namespace quorva::testing

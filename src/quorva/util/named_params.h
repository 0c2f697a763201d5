#pragma once
// The positional-argument check of commands whose parameters have names.

#include <string>
#include <utility>
#include <vector>

#include "platform/cli/command.h"

namespace quorva::util {

// "one" or "many"; only "many" means anything of its own.
using argsValue = std::string;
// Parameter names, as the use line shows them, each with its argsValue.
using Args = std::vector<std::pair<std::string, argsValue>>;

// A check that requires at least one word per parameter and, unless a parameter takes "many",
// exactly that many; its texts name the parameters and the commands that list valid values.
platform::cli::ArgsFunc CheckNamedParams(Args params, std::vector<std::string> helpCommands = {});

}  // namespace quorva::util

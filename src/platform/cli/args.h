#pragma once
// The framework's positional-argument checks.

#include "platform/cli/command.h"

namespace platform::cli {

ArgsFunc ArbitraryArgs();
// Any word is an unknown sub-command.
ArgsFunc NoArgs();
ArgsFunc ExactArgs(int n);
ArgsFunc MinimumNArgs(int n);
ArgsFunc MaximumNArgs(int n);
ArgsFunc RangeArgs(int min, int max);
// Every word must be one of the command's valid arguments (the part before a tab).
ArgsFunc OnlyValidArgs();
// All checks in order; the first failure wins.
ArgsFunc MatchAll(std::vector<ArgsFunc> checks);

}  // namespace platform::cli

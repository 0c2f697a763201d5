#pragma once
// The aligned flag table of help and usage texts.

#include <string>
#include <vector>

#include "platform/cli/flag.h"

namespace platform::cli {

// One line per visible flag: the one-letter form (or spaces), the long form, the type word for
// non-boolean flags, then the help text aligned in one column, and the default when it is not zero.
std::string FlagUsages(const std::vector<Flag*>& flags);

// s without its trailing blanks and line ends.
std::string TrimRight(std::string s);

}  // namespace platform::cli

#pragma once
// The output format a command renders in: the global flag `format`, else the command's own default.

#include <string>

#include "platform/cli/flag.h"

namespace quorva::util {

// Names the global flag `format`; the root command hands it over when it makes it.
void SetFormatFlag(const platform::cli::Flag& flag);

// The global flag `format` when given, else the command's default format.
std::string GetFormat(const std::string& defaultFormat);

}  // namespace quorva::util

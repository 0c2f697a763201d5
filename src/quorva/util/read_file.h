#pragma once
// Reading an input file whole.

#include <expected>
#include <string>
#include <string_view>

#include "quorva/errors/error.h"

namespace quorva::util {

// The whole content of the file at path, or the system's reason, as in
// "open <path>: no such file or directory" or "read <path>: is a directory".
std::expected<std::string, Error> ReadFile(std::string_view path);

}  // namespace quorva::util

#pragma once
// Failed system calls on files as this program's errors.

#include <string_view>

#include "quorva/errors/error.h"

namespace quorva::util {

// The operation, the path and the system's reason with a small first letter, as in
// "open <path>: no such file or directory".
Error SystemError(std::string_view op, std::string_view path, int err);

}  // namespace quorva::util

/*
 * Builds a program error from an operation, a path and an errno value, using the platform's
 * failure text.
 */
#include "quorva/util/system_error.h"

#include <string>

#include "platform/files/errno_text.h"

namespace quorva::util {

Error SystemError(std::string_view op, std::string_view path, int err) {
  return Error(platform::files::Failure{std::string(op), std::string(path), err}.Text());
}

}  // namespace quorva::util

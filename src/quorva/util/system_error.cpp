#include "quorva/util/system_error.h"

#include <cctype>
#include <cstring>
#include <string>

namespace quorva::util {

Error SystemError(std::string_view op, std::string_view path, int err) {
  std::string reason = std::strerror(err);
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  std::string text(op);
  text.append(" ").append(path).append(": ").append(reason);
  return Error(std::move(text));
}

}  // namespace quorva::util

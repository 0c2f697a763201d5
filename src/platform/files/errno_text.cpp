#include "platform/files/errno_text.h"

#include <cstring>

namespace platform::files {

std::string ErrnoText(int err, Reason form) {
  std::string text = std::strerror(err);
  if (form == Reason::kInSentence && !text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

std::string Failure::Text(Reason form) const {
  return op + " " + path + ": " + ErrnoText(err, form);
}

}  // namespace platform::files

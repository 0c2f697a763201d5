/*
 * Builds the texts of failed file calls from strerror's reason.
 */
#include "platform/files/errno_text.h"

#include <cstring>

#include "platform/values/sprintf.h"

namespace platform::files {

std::string ErrnoText(int err, Reason form) {
  std::string text = std::strerror(err);
  // Only an ASCII capital is lowered; any other first character stays as strerror gives it.
  if (form == Reason::kInSentence && !text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

values::OwnText Failure::Text(Reason form) const {
  return values::OwnTextf("%s %s: %s", values::OwnText{op}, path, ErrnoText(err, form));
}

}  // namespace platform::files

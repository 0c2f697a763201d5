/*
 * Escapes the control characters of a formatted entry so that it stays on one log-file line, while
 * keeping the line break that closes it.
 */
#include "quorva/logging/one_line.h"

#include "platform/values/controls.h"

namespace quorva::logging {

std::string OneLine(std::string_view entry) {
  const bool closed = !entry.empty() && entry.back() == '\n';
  // The closing newline is cut off before escaping, or it would be escaped as well; it is put back
  // after.
  if (closed) entry.remove_suffix(1);
  std::string line = platform::values::EscapeControls(std::string(entry));
  if (closed) line.push_back('\n');
  return line;
}

}  // namespace quorva::logging

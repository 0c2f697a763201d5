#include "quorva/logging/one_line.h"

#include <fmt/format.h>

namespace quorva::logging {

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out.push_back(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += fmt::format("\\x{:02x}", byte);
    }
  }
  return out;
}

std::string OneLine(std::string_view entry) {
  const bool closed = !entry.empty() && entry.back() == '\n';
  if (closed) entry.remove_suffix(1);
  std::string line = EscapeControls(entry);
  if (closed) line.push_back('\n');
  return line;
}

}  // namespace quorva::logging

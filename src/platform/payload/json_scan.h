#pragma once
// Pieces of JSON text that the syntax check and the reader share: white space, digits and strings.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::payload::scan {

inline bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

enum class StringFault { kNone, kEnd, kControl, kEscape, kHexEscape };

// Steps i from just past a string's opening quote to its closing quote. decode is set when the
// string holds an escape or a byte that begins no valid UTF-8 sequence. On a fault, i is left at
// the character at fault (at the end of the text for kEnd).
StringFault String(std::string_view s, std::size_t& i, bool& decode);

// Appends the text of a well-formed string's contents (between its quotes): escapes resolved,
// U+FFFD for each byte that begins no valid UTF-8 sequence and for each escaped surrogate that is
// not half of a pair.
void Decode(std::string_view raw, std::string& out);

}  // namespace platform::payload::scan

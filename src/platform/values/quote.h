#pragma once
// Quoted text as %q writes it.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::values {

// Double-quoted, with \" and \\ escaped, \a \b \f \n \r \t \v for those controls, other controls and
// invalid UTF-8 bytes as \xhh, and other unprintable characters as \uhhhh or \Uhhhhhhhh.
std::string Quote(std::string_view text);

// The character literal of a code point: 'x', '\n', '\u00a0'.
std::string QuoteRune(int64_t rune);

// Whether a code point is printable: letters, marks, numbers, punctuation, symbols and the ASCII space
// (controls, format characters, separators other than the ASCII space, private use and
// noncharacters are not).
bool IsPrintable(char32_t c);

// Decodes one UTF-8 sequence at text[pos]; returns the code point and sets len, or returns -1 with
// len 1 for an invalid byte.
int32_t DecodeUTF8(std::string_view text, size_t pos, size_t& len);

// Appends the UTF-8 bytes of a code point.
void AppendUTF8(std::string& out, char32_t c);

}  // namespace platform::values

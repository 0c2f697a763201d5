#pragma once
// A check of a message file's characters before the TOML parser reads it. The parser (toml++ 3.3.0)
// tests non-ASCII characters for white space with a table that does not cover every character it
// can be given, which is undefined behaviour; it makes that test wherever white space may stand:
// outside strings, and in a multi-line basic string right after a backslash and at the start of a
// line that a line-ending backslash continues. Such a file is refused before the parser sees it.
// TOML allows no non-ASCII character outside strings and comments anyway; the only valid text
// refused is a non-ASCII character that begins a line continued by a backslash.

#include <expected>
#include <string>
#include <string_view>

namespace quorva::msgs {

// Nothing when the parser can be given the document; otherwise why it is refused, with the line.
std::expected<void, std::string> CheckTomlCharacters(std::string_view document);

}  // namespace quorva::msgs

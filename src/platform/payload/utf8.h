#pragma once
// UTF-8 checks shared by the JSON reader and writer.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::payload {

// The length of the valid UTF-8 sequence at the start of s, or 0 when the first byte does not
// begin one (a stray continuation byte, a truncated or overlong sequence, a surrogate).
std::size_t ValidSequenceLength(std::string_view s);

// True when s is valid UTF-8 throughout.
bool IsValidUTF8(std::string_view s);

// s with every byte that does not begin a valid sequence replaced by U+FFFD.
std::string ReplaceInvalidUTF8(std::string_view s);

}  // namespace platform::payload

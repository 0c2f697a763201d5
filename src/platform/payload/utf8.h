#pragma once
// UTF-8 checks of the JSON reader (sequences decoded as the value printer decodes them).

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::payload {

// True when s is valid UTF-8 throughout.
bool IsValidUTF8(std::string_view s);

// s with every byte that does not begin a valid sequence replaced by U+FFFD.
std::string ReplaceInvalidUTF8(std::string_view s);

}  // namespace platform::payload

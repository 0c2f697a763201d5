#pragma once
// UTF-8 as the round-trip targets expect the writers to give it, decoded on its own terms.

#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

// The length of the valid UTF-8 sequence at s[i] (no overlong forms, surrogates or code points past
// U+10FFFF), or 0 when none begins there.
std::size_t SequenceLength(std::string_view s, std::size_t i);

// s with each byte that does not begin a valid sequence replaced by U+FFFD, as the writers give
// invalid text.
std::string ValidUTF8(std::string_view s);

}  // namespace fuzz

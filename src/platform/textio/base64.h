#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::textio {

std::string Base64Encode(std::string_view bytes);

// Whether text decodes as padded standard base64, line breaks (CR, LF) skipped: nothing when it
// does (an empty text included), else the offset of the first input byte that does not fit.
std::optional<std::size_t> Base64InvalidAt(std::string_view text);

}  // namespace platform::textio

#pragma once
// Percent-encoding (RFC 3986): the unreserved characters stay, every other byte is written %XX.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::openapi {

// Letters, digits and "-._~".
bool IsUnreserved(unsigned char c);
// Appends c as %XX (upper-case hex digits).
void AppendPercentEncoded(std::string& out, unsigned char c);
// text with every byte but the unreserved ones percent-encoded.
std::string PercentEncoded(std::string_view text);
// The byte that the escape at text[at] spells ("%" and two hex digits of either case), when one
// stands there.
std::optional<unsigned char> PercentEscapeAt(std::string_view text, std::size_t at);

}  // namespace platform::openapi

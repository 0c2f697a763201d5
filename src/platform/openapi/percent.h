#pragma once
// Percent-encoding (RFC 3986): the unreserved characters stay, every other byte is written %XX.

#include <string>
#include <string_view>

namespace platform::openapi {

// Letters, digits and "-._~".
bool IsUnreserved(unsigned char c);
// Appends c as %XX (upper-case hex digits unless lowerHex).
void AppendPercentEncoded(std::string& out, unsigned char c, bool lowerHex = false);
// text with every byte but the unreserved ones percent-encoded.
std::string PercentEncoded(std::string_view text, bool lowerHex = false);

}  // namespace platform::openapi

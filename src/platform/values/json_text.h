#pragma once
// JSON string literals, shared by every JSON writer of the program.

#include <string>
#include <string_view>

namespace platform::values {

// Appends s as a JSON string: quotes, backslashes and control characters escaped, invalid UTF-8
// written as \ufffd, U+2028 and U+2029 escaped; with escapeHTML also <, > and & (\u003c, \u003e, \u0026).
void AppendJSONString(std::string& out, std::string_view s, bool escapeHTML);

}  // namespace platform::values

#pragma once
// The URL-safe base64 alphabet without padding, as JSON web tokens use it.

#include <string>
#include <string_view>

namespace platform::oauth {

std::string Base64URLEncode(std::string_view bytes);

}  // namespace platform::oauth

/*
 * Turns standard base64 into the URL-safe form: padding dropped, "+" made "-" and "/" made "_".
 */
#include "platform/oauth/base64url.h"

#include "platform/textio/base64.h"

namespace platform::oauth {

std::string Base64URLEncode(std::string_view bytes) {
  std::string out = textio::Base64Encode(bytes);
  while (!out.empty() && out.back() == '=') out.pop_back();
  for (char& c : out) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return out;
}

}  // namespace platform::oauth

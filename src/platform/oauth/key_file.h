#pragma once
// Reading a Google service-account key file (JSON). Errors name where the file goes wrong and
// never quote its content: the file holds a private key.

#include <expected>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform::oauth {

// The members of a key file that signing in needs; each empty when the file lacks it.
struct ServiceAccountKey {
  std::string type;
  std::string privateKeyID;
  std::string privateKey;
  std::string clientEmail;
  std::string tokenURI;
};

// One JSON object. The error names the line and column where the text goes wrong, never its content.
std::expected<nlohmann::json, std::string> ParseObject(std::string_view text);

// The file's "type" member (empty when absent). Fails when the content is not a JSON object or
// "type" is not a text.
std::expected<std::string, std::string> ReadCredentialType(std::string_view json);

// The members above. Fails as ReadCredentialType does, and when one of them is not a text.
std::expected<ServiceAccountKey, std::string> ReadServiceAccountKey(std::string_view json);

}  // namespace platform::oauth

#pragma once
// RSASSA-PKCS1-v1_5 signatures with SHA-256 (the JWS algorithm RS256) by a private key given in PEM.

#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace platform::oauth {

class RS256Signer {
 public:
  // Reads an unencrypted RSA private key in PEM (PKCS #8 or PKCS #1). The error never quotes the
  // key; an encrypted key is refused without asking for a pass phrase.
  static std::expected<RS256Signer, std::string> FromPEM(std::string_view pem);

  // The signature of data, as raw bytes.
  std::expected<std::string, std::string> Sign(std::string_view data) const;

 private:
  explicit RS256Signer(std::shared_ptr<void> key) : key_(std::move(key)) {}
  std::shared_ptr<void> key_;  // the EVP_PKEY, freed through the loaded library
};

}  // namespace platform::oauth

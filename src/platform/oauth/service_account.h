#pragma once
// OAuth 2.0 credentials of a Google service account: a JWT signed with the account's private key
// (RS256) is exchanged for an access token at the key's token endpoint (the JWT-bearer grant).

#include <chrono>
#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/client.h"
#include "platform/oauth/rs256.h"

namespace platform::oauth {

// One token of the exchange.
struct Token {
  std::string accessToken;
  std::string tokenType;
  std::string refreshToken;                      // the JWT-bearer grant issues none: always empty
  std::chrono::system_clock::time_point expiry;  // the local time of the answer plus its lifetime
};

class ServiceAccountCredentials {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Credentials from a key file's bytes: a "service_account" key with its client e-mail, an RSA
  // private key and a usable token endpoint (see ResolveTokenEndpoint). No error quotes the key.
  static std::expected<ServiceAccountCredentials, std::string> FromJSON(
      std::string_view json, std::vector<std::string> scopes,
      Clock now = [] { return std::chrono::system_clock::now(); });

  // The signed assertion for the time given: header {"alg":"RS256","typ":"JWT","kid":...} (kid
  // left out without a key ID), claims iss, scope (the scopes joined by blanks), aud (the token
  // endpoint), iat and exp one hour later.
  std::expected<std::string, std::string> Assertion(std::chrono::system_clock::time_point issuedAt) const;

  // Posts a new assertion to the token endpoint through client and reads the token from the answer.
  // An answer other than 2xx, or one without an access token or a positive lifetime, is an error;
  // the error never holds the assertion.
  std::expected<Token, std::string> FetchToken(const http::Client& client) const;

  const std::string& TokenURI() const { return tokenURI_; }

  // The time-out of the exchange.
  static constexpr std::chrono::seconds kTimeout{30};

 private:
  ServiceAccountCredentials(RS256Signer signer) : signer_(std::move(signer)) {}

  RS256Signer signer_;
  std::string keyID_;
  std::string email_;
  std::string tokenURI_;
  std::string scope_;
  Clock now_;
};

}  // namespace platform::oauth

#pragma once
// A fake of Google's OAuth 2.0 token endpoint for the service-account sign-in: an HTTP server on
// 127.0.0.1 (listening once constructed) that checks each JWT-bearer exchange as the real one
// would and hands out a token for a good one.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quorva::testing {

class FakeGoogleTokenEndpoint {
 public:
  // What the fake checks in every exchange besides the signature (made by Keys().goodPEM).
  struct Expected {
    std::string clientEmail = "robot@quorva-tests.iam.gserviceaccount.com";
    std::string keyID = "key-id-1";  // empty: the header must carry no kid
  };

  // One exchange as received, with the fake's verdict.
  struct Exchange {
    std::string method, contentType, body;
    std::string assertion;
    nlohmann::json header, claims;  // decoded from the assertion when possible
    std::string refusal;            // empty: accepted
  };

  FakeGoogleTokenEndpoint();
  ~FakeGoogleTokenEndpoint();
  FakeGoogleTokenEndpoint(const FakeGoogleTokenEndpoint&) = delete;
  FakeGoogleTokenEndpoint& operator=(const FakeGoogleTokenEndpoint&) = delete;

  Expected expected;
  // The token and its lifetime in seconds that an accepted exchange gets.
  std::string accessToken = "ya29.fake-google-access-token";
  double expiresIn = 3599;

  // "http://127.0.0.1:PORT/token".
  std::string TokenURI() const;
  std::vector<Exchange> Exchanges() const;

  // A key file for the expected account: the PEM, this endpoint (or tokenURI when given) and the key ID.
  std::string KeyFile(const std::string& pem, const std::string* tokenURI = nullptr) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quorva::testing

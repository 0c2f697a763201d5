#pragma once
// Key pairs for the service-account tests, made once per test process with OpenSSL.

#include <string>

namespace quorva::testing {

struct TestKeys {
  std::string goodPEM;       // RSA 2048, PKCS #8: the key the fake token endpoint trusts
  std::string goodPKCS1PEM;  // the same key in the older "RSA PRIVATE KEY" form
  std::string otherPEM;      // another RSA 2048 key: its signatures do not verify
  std::string ecPEM;         // a P-256 key: not usable for RS256
  std::string encryptedPEM;  // the good key, encrypted with a pass phrase
};

const TestKeys& Keys();

// Whether signature is a valid RS256 signature of data by the good key.
bool VerifiedByGoodKey(const std::string& data, const std::string& signature);

// Base64url (padding optional) to bytes; empty on a malformed text.
std::string Base64URLDecode(const std::string& text);

}  // namespace quorva::testing

#pragma once
// Catalog texts of the credentials store.

#include <string>
#include <string_view>

namespace quorva::creds {

// CredentialsMissing.
std::string GetCredentialsMissing();
// UnableToRefreshToken: "Unable to refresh token: {{.Err}}", err as it is (not cleaned).
std::string GetUnableToRefreshToken(std::string_view err);
// UnableToFixExpirationTime: "Unable to fix expiration with local time: {{.Err}}", err as it is.
std::string GetUnableToFixExpirationTime(std::string_view err);

}  // namespace quorva::creds

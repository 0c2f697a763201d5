#pragma once
// Catalog texts of the authorisation service.

#include <string>
#include <string_view>

namespace quorva::auth {

// FailedToRefreshToken: "Failed to refresh token: {{.Err}}", err as it is (not cleaned).
std::string GetFailedToRefreshToken(std::string_view err);

}  // namespace quorva::auth

#pragma once
// Catalog texts of the authorisation service.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::auth {

// FailedToRefreshToken: "Failed to refresh token: {{.Err}}", err as it is (not cleaned).
msgs::OwnText GetFailedToRefreshToken(const msgs::ErrArg& err);

}  // namespace quorva::auth

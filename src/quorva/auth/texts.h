#pragma once
// Catalog texts of the authorisation service.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::auth {

// FailedToRefreshToken: "Failed to refresh token: {{.Err}}", err's own text (not the service's explanation
// inside it).
msgs::OwnText GetFailedToRefreshToken(const msgs::ErrArg& err);

}  // namespace quorva::auth

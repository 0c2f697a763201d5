#pragma once
// Catalog texts of the credentials store.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::creds {

// CredentialsMissing.
msgs::OwnText GetCredentialsMissing();
// UnableToRefreshToken: "Unable to refresh token: {{.Err}}", err as it is (not cleaned).
msgs::OwnText GetUnableToRefreshToken(const msgs::ErrArg& err);
// UnableToFixExpirationTime: "Unable to fix expiration with local time: {{.Err}}", err as it is.
msgs::OwnText GetUnableToFixExpirationTime(const msgs::ErrArg& err);

}  // namespace quorva::creds

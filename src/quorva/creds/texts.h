#pragma once
// Catalog texts of the credentials store.

#include <string>
#include <string_view>

#include "quorva/msgs/arg_types.h"

namespace quorva::creds {

// CredentialsMissing.
msgs::OwnText GetCredentialsMissing();
// UnableToRefreshToken: "Unable to refresh token: {{.Err}}", err's own text (not the service's explanation
// inside it).
msgs::OwnText GetUnableToRefreshToken(const msgs::ErrArg& err);
// UnableToFixExpirationTime: "Unable to fix expiration with local time: {{.Err}}", err's own text.
msgs::OwnText GetUnableToFixExpirationTime(const msgs::ErrArg& err);

}  // namespace quorva::creds

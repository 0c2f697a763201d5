/*
 * Builds the localized catalog text for a failed token refresh, filling Err.
 */
#include "quorva/auth/texts.h"

#include "quorva/msgs/localize.h"

namespace quorva::auth {

msgs::OwnText GetFailedToRefreshToken(const msgs::ErrArg& err) {
  return msgs::Localize("FailedToRefreshToken", "Failed to refresh token: {{.Err}}", {{"Err", err}});
}

}  // namespace quorva::auth

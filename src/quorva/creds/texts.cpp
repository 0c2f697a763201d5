/*
 * Builds the credentials store's catalog messages through Localize, each from a key and its
 * default English text; the two that take an error pass it in under Err.
 */
#include "quorva/creds/texts.h"

#include "quorva/msgs/localize.h"

namespace quorva::creds {

using msgs::Localize;

msgs::OwnText GetCredentialsMissing() {
  return Localize(
      "CredentialsMissing",
      "Auth credentials are missing: try to get new credentials by performing authentication steps.");
}

msgs::OwnText GetUnableToRefreshToken(const msgs::ErrArg& err) {
  // The {{.Err}} placeholder of the default text is filled from the Err argument.
  return Localize("UnableToRefreshToken", "Unable to refresh token: {{.Err}}", {{"Err", err}});
}

msgs::OwnText GetUnableToFixExpirationTime(const msgs::ErrArg& err) {
  return Localize("UnableToFixExpirationTime", "Unable to fix expiration with local time: {{.Err}}",
                  {{"Err", err}});
}

}  // namespace quorva::creds

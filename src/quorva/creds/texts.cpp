#include "quorva/creds/texts.h"

#include "quorva/msgs/localize.h"

namespace quorva::creds {

using msgs::Localize;

std::string GetCredentialsMissing() {
  return Localize(
      "CredentialsMissing",
      "Auth credentials are missing: try to get new credentials by performing authentication steps.");
}

std::string GetUnableToRefreshToken(std::string_view err) {
  return Localize("UnableToRefreshToken", "Unable to refresh token: {{.Err}}",
                  {{"Err", msgs::OwnText{std::string(err)}}});
}

std::string GetUnableToFixExpirationTime(std::string_view err) {
  return Localize("UnableToFixExpirationTime", "Unable to fix expiration with local time: {{.Err}}",
                  {{"Err", msgs::OwnText{std::string(err)}}});
}

}  // namespace quorva::creds

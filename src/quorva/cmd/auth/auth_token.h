#pragma once
// The token and identity commands' shared steps and output records.

#include <expected>
#include <string>

#include "models/token_extra.h"
#include "platform/values/value.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::auth {

// The access token and its expiry, as `print-access-token` shows them.
struct Token {
  std::string AccessToken;
  std::string Expires;

  platform::values::Value ToValue() const;
};

// The stored user's name and e-mail.
struct UserIdentity {
  std::string Name;
  std::string Email;

  platform::values::Value ToValue() const;
};

// The current access token (renewed by the store when it has expired) and the service's view of it.
// An answer without its token is a failure.
std::expected<models::TokenExtra, Error> performGetToken();

// The record of the token information; the expiry in the zone the service gave it.
Token loadToken(const models::TokenExtra& extra);

}  // namespace quorva::cmd::auth

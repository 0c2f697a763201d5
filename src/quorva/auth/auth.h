#pragma once
// The authorisation service: sign-in, token and identity operations of the authentication
// endpoints, with this program's error texts.

#include <expected>
#include <memory>
#include <string_view>

#include "models/device_code.h"
#include "models/refresh_token_response.h"
#include "models/token.h"
#include "models/token_extra.h"
#include "models/user_info.h"
#include "quorva/errors/error.h"

namespace quorva::auth {

class Authorize {
 public:
  virtual ~Authorize() = default;

  // The token with its expiry moved from the service's clock to the local one: the expiry plus
  // the difference between the local time and the service's time, in whole seconds.
  virtual std::expected<models::Token, Error> FixTokenExpiration(models::Token token) = 0;
  // A new token for a refresh token; the new token keeps the refresh token given.
  virtual std::expected<models::Token, Error> RefreshToken(std::string_view refreshToken) = 0;
  virtual std::expected<models::DeviceCode, Error> RequestDeviceCode() = 0;
  virtual std::expected<models::RefreshTokenResponse, Error> RequestRefreshToken(
      std::string_view accessToken) = 0;
  virtual std::expected<models::Token, Error> RequestToken(std::string_view deviceCode) = 0;
  virtual std::expected<void, Error> Revoke(std::string_view accessToken) = 0;
  virtual std::expected<models::TokenExtra, Error> TokenExtraInfo(std::string_view accessToken) = 0;
  virtual std::expected<models::UserInfo, Error> UserInfo(std::string_view accessToken) = 0;
};

// The process-wide authorisation service, set by Init.
extern std::shared_ptr<Authorize> Authorizer;

// Start-up: Authorizer over the process-wide API client (made before this).
void Init();

}  // namespace quorva::auth

/*
 * Declares the concrete authorisation service, which keeps a shared API client and a clock. Each
 * operation reaches the service through the client's Authentication member, and only
 * FixTokenExpiration reads the clock.
 */
#pragma once
// The authorisation service over the generated client of the authentication endpoints.

#include <chrono>
#include <functional>
#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/auth/auth.h"

namespace quorva::auth {

// Final, so these overrides are the whole behaviour; Init makes the process-wide instance over
// client::APIClient.
class VantorIaasAuthorize final : public Authorize {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // now gives the local time that FixTokenExpiration compares with the service's.
  explicit VantorIaasAuthorize(
      std::shared_ptr<::client::VantorIaasAPI> client,
      Clock now = [] { return std::chrono::system_clock::now(); })
      : vantorIaasClient(std::move(client)), now_(std::move(now)) {}

  // Fails when the token info holds no server time or the token no expiry; the shift is whole
  // seconds, clamped to years 1 to 9999.
  std::expected<models::Token, Error> FixTokenExpiration(models::Token token) override;
  std::expected<models::Token, Error> RefreshToken(std::string_view refreshToken) override;
  std::expected<models::DeviceCode, Error> RequestDeviceCode() override;
  std::expected<models::RefreshTokenResponse, Error> RequestRefreshToken(
      std::string_view accessToken) override;
  std::expected<models::Token, Error> RequestToken(std::string_view deviceCode) override;
  std::expected<void, Error> Revoke(std::string_view accessToken) override;
  std::expected<models::TokenExtra, Error> TokenExtraInfo(std::string_view accessToken) override;
  std::expected<models::UserInfo, Error> UserInfo(std::string_view accessToken) override;

 private:
  std::shared_ptr<::client::VantorIaasAPI> vantorIaasClient;
  // Called once per FixTokenExpiration; an empty function would throw std::bad_function_call
  // there.
  Clock now_;
};

}  // namespace quorva::auth

#include "quorva/auth/vantor_iaas_auth.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "client/authentication/authentication_client.h"
#include "platform/openapi/request.h"
#include "quorva/auth/texts.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::auth {

using logging::Log;
namespace authn = ::client::authentication;
using AuthOps = authn::ClientService;

std::shared_ptr<Authorize> Authorizer;

void Init() {
  Authorizer = std::make_shared<VantorIaasAuthorize>(client::APIClient);
}

namespace {

// The first and the last instant of the date-times a token carries: years 1 to 9999.
constexpr platform::values::Micros kFirstInstant{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};
constexpr platform::values::Micros kLastInstant{std::chrono::sys_days(std::chrono::year(9999) / 12 / 31) +
                                                std::chrono::days(1) - std::chrono::microseconds(1)};

// A failed retrieval: the FailedToRetrieve text around the cleaned error, also a debug entry.
std::unexpected<Error> Retrieval(std::string_view data, const msgs::ErrArg& err) {
  Error e(msgs::GetErrorFailedToRetrieve(data, err));
  Log.Debug(e);
  return std::unexpected(std::move(e));
}

std::unexpected<Error> RefreshFailure(const msgs::ErrArg& err) {
  Error e(GetFailedToRefreshToken(err));
  Log.Debug(e);
  return std::unexpected(std::move(e));
}

// The token rule of a call authorised by a token the caller holds, not the stored one.
auto Bearer(std::string_view accessToken) {
  return [token = std::string(accessToken)] { return platform::openapi::BearerToken(token); };
}

platform::values::DateTime LocalDateTime(std::chrono::system_clock::time_point t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  return {std::chrono::floor<std::chrono::microseconds>(t), static_cast<int>(local.tm_gmtoff / 60), false};
}

}  // namespace

std::expected<models::DeviceCode, Error> VantorIaasAuthorize::RequestDeviceCode() {
  auto res = client::Call(vantorIaasClient->Authentication, &AuthOps::ServiceBrokerAuthDeviceCodePost,
                          authn::NewServiceBrokerAuthDeviceCodePostParams());
  if (!res) return Retrieval("device code authorization", res.error());
  return (*res)->Payload.value_or(models::DeviceCode{});
}

std::expected<models::Token, Error> VantorIaasAuthorize::RequestToken(std::string_view deviceCode) {
  auto params = authn::NewServiceBrokerAuthDeviceTokenPostParams();
  params.Body.DeviceCode = std::string(deviceCode);
  auto res = client::Call(vantorIaasClient->Authentication, &AuthOps::ServiceBrokerAuthDeviceTokenPost,
                          std::move(params));
  if (!res) return Retrieval("Access Token", res.error());
  return (*res)->Payload.value_or(models::Token{});
}

std::expected<models::TokenExtra, Error> VantorIaasAuthorize::TokenExtraInfo(std::string_view accessToken) {
  auto res = client::Call(vantorIaasClient->Authentication, &AuthOps::ServiceBrokerAuthInfoToken,
                          authn::NewServiceBrokerAuthInfoTokenParams(), Bearer(accessToken));
  if (!res) return Retrieval("token info", res.error());
  return (*res)->Payload.value_or(models::TokenExtra{});
}

std::expected<models::UserInfo, Error> VantorIaasAuthorize::UserInfo(std::string_view accessToken) {
  auto res = client::Call(vantorIaasClient->Authentication, &AuthOps::ServiceBrokerAuthInfoUser,
                          authn::NewServiceBrokerAuthInfoUserParams(), Bearer(accessToken));
  if (!res) return Retrieval("user info", res.error());
  return (*res)->Payload.value_or(models::UserInfo{});
}

std::expected<void, Error> VantorIaasAuthorize::Revoke(std::string_view accessToken) {
  auto res = client::Call(vantorIaasClient->Authentication, &AuthOps::ServiceBrokerAuthLogout,
                          authn::NewServiceBrokerAuthLogoutParams(), Bearer(accessToken));
  if (!res) {
    Log.Debugf("failed to revoke token: %v", res.error());
    return std::unexpected(std::move(res.error()));
  }
  return {};
}

std::expected<models::Token, Error> VantorIaasAuthorize::RefreshToken(std::string_view refreshToken) {
  models::TokenRequest body;
  body.RefreshToken = std::string(refreshToken);
  body.Source = "cli";
  auto params = authn::NewServiceBrokerAuthTokenPostParams();
  params.Body = std::move(body);
  auto res =
      client::Call(vantorIaasClient->Authentication, &AuthOps::ServiceBrokerAuthTokenPost, std::move(params));
  if (!res) return RefreshFailure(platform::values::AsOwnText(res.error()));
  // A token that cannot be used or whose end is unknown is no renewal: nothing of it is kept.
  const std::optional<models::Token>& answer = (*res)->Payload;
  if (!answer || !answer->AccessToken) return RefreshFailure("the service's answer holds no access token");
  if (!answer->Expires) return RefreshFailure("the service's answer holds no expiry");
  models::Token token = *answer;
  token.RefreshToken = std::string(refreshToken);
  return token;
}

std::expected<models::RefreshTokenResponse, Error> VantorIaasAuthorize::RequestRefreshToken(
    std::string_view accessToken) {
  return client::OrEmpty(client::Call(vantorIaasClient->Authentication,
                                      &AuthOps::ServiceBrokerAuthRefreshToken,
                                      authn::NewServiceBrokerAuthRefreshTokenParams(), Bearer(accessToken)));
}

std::expected<models::Token, Error> VantorIaasAuthorize::FixTokenExpiration(models::Token token) {
  auto extra = TokenExtraInfo(token.AccessToken.value_or(""));
  if (!extra) return Retrieval("extra info", extra.error());
  // Without the service's clock, or without an expiry, there is nothing to correct by: refuse
  // rather than keep an expiry that may be wrong by any amount.
  if (!extra->ServerTime) return Retrieval("extra info", "the token information holds no server time");
  if (!token.Expires) return Retrieval("extra info", "the token holds no expiry");

  const auto now = now_();
  const platform::values::DateTime& server = extra->ServerTime->Value();
  Log.Debugf("server time: %v", server);
  Log.Debugf("local time: %v", LocalDateTime(now));

  // In microseconds, as the date-times hold them: a server clock centuries off neither overflows
  // nor wraps (the system clock's nanoseconds span only 1677 to 2262).
  const auto delta = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::time_point_cast<std::chrono::microseconds>(now) - server.instant);
  Log.Debugf("time delta from localhost to server: %v seconds", static_cast<std::int64_t>(delta.count()));

  platform::values::DateTime expires = token.Expires->Value();
  Log.Debugf("old expires: %v", expires);
  // The corrected expiry stays a date that the credential files and the service can carry.
  expires.instant = std::clamp(expires.instant + delta, kFirstInstant, kLastInstant);
  token.Expires = platform::payload::DateTime(expires);
  Log.Debugf("new expires: %v", expires);
  return token;
}

}  // namespace quorva::auth

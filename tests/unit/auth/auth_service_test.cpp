// The authorisation service over the generated client, against the fake service on loopback.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "debug_log.h"
#include "fake_service.h"
#include "platform/payload/date_time.h"
#include "quorva/auth/vantor_iaas_auth.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/logging/logger.h"

namespace quorva::auth {
namespace {

using quorva::testing::FakeService;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
using Clock = std::chrono::system_clock;

// Parses an RFC 3339 text and turns its instant into a system_clock point by reusing the duration
// since the epoch. The parse result is dereferenced, so the text must parse.
Clock::time_point At(const std::string& rfc3339) {
  return Clock::time_point(platform::payload::DateTime::Parse(rfc3339)->Value().instant.time_since_epoch());
}

// Gives the formatted text. The tests compare it with the millisecond form, such as
// "2026-06-01T13:00:00.000Z".
std::string Text(const platform::payload::DateTime& dt) {
  return dt.String();
}

// Turns an expected of any value type into an optional error, so calls with different result types
// can share one table of failures.
template <class T>
std::optional<Error> ErrorOf(const std::expected<T, Error>& r) {
  return r ? std::nullopt : std::optional(r.error());
}

class AuthService : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }
  quorva::testing::DebugLogToStderr log_;  // debug and error entries on stderr

  // Builds a token with the given access token and expiry text, plus a fixed refresh token and
  // type. The expiry is dereferenced after parsing, so it must be valid text.
  models::Token Token(std::string access, std::string expires) {
    models::Token t;
    t.AccessToken = std::move(access);
    t.Expires = *platform::payload::DateTime::Parse(expires);
    t.RefreshToken = "rt";
    t.Type = "Bearer";
    return t;
  }

  FakeService fake;
  // This is the local clock the service reads. Tests move it by assigning to now.
  Clock::time_point now = At("2026-06-01T12:00:00Z");
  // The clock lambda captures this and reads now on each call, so a change to now takes effect on
  // the next request. fake and now are declared before authz, so both are ready when it is built.
  VantorIaasAuthorize authz{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua"),
                            [this] { return now; }};
};

TEST_F(AuthService, RefreshTokenExchangesTheRefreshTokenAndKeepsIt) {
  // The loop runs twice: once with the answer holding a different refresh token, and once with the
  // answer holding none. Both times the result keeps "rt-1", the token that was sent.
  for (const char* answered : {R"("refreshToken":"rt-other",)", ""}) {
    fake.On("POST", "/auth/v1/token",
            {200, std::string(R"({"accessToken":"at-2","expires":"2026-06-01T13:00:00Z",)") + answered +
                      R"("type":"Bearer"})"});
    CaptureStderr();
    auto token = authz.RefreshToken("rt-1");
    // A successful renewal writes nothing to stderr.
    EXPECT_EQ(GetCapturedStderr(), "");
    ASSERT_TRUE(token) << token.error().Text();
    EXPECT_EQ(token->AccessToken.value_or(""), "at-2");
    EXPECT_EQ(token->RefreshToken.value_or(""), "rt-1");
    EXPECT_EQ(Text(*token->Expires), "2026-06-01T13:00:00.000Z");

    auto req = fake.LastRequest();
    EXPECT_EQ(req.method, "POST");
    // The body is compared as parsed JSON, so key order and whitespace do not matter. The refresh
    // token is sent with a fixed source, and no bearer header goes out.
    EXPECT_EQ(nlohmann::json::parse(req.body), nlohmann::json({{"refreshToken", "rt-1"}, {"source", "cli"}}));
    EXPECT_FALSE(req.HasHeader("Authorization"));
  }
}

// Statuses 400, 429 and 500 have named results. 401 is undocumented and gets the generic "(status
// N)" form. The empty 200 body lacks both fields and reports the missing access token, so that
// check comes before the expiry check.
TEST_F(AuthService, AFailedOrIncompleteRenewalIsAnError) {
  struct Case {
    int status;
    std::string body;
    std::string text;
  } cases[] = {
      {400, R"({"description":"bad grant"})",
       R"(Failed to refresh token: [POST /auth/v1/token][400] serviceBrokerAuthTokenPostBadRequest {"description":"bad grant"})"},
      {429, "{}",
       "Failed to refresh token: [POST /auth/v1/token][429] serviceBrokerAuthTokenPostTooManyRequests {}"},
      {500, R"({"message":"down"})",
       R"(Failed to refresh token: [POST /auth/v1/token][500] serviceBrokerAuthTokenPostInternalServerError {"message":"down"})"},
      {401, "{}",
       "Failed to refresh token: [POST /auth/v1/token] serviceBroker.auth.token.post (status 401): {}"},
      {200, R"({"expires":"2026-06-01T13:00:00Z","refreshToken":"secret-rt","type":"Bearer"})",
       "Failed to refresh token: the service's answer holds no access token"},
      {200, R"({"accessToken":"secret-at","refreshToken":"secret-rt","type":"Bearer"})",
       "Failed to refresh token: the service's answer holds no expiry"},
      {200, "", "Failed to refresh token: the service's answer holds no access token"},
  };
  for (const Case& c : cases) {
    fake.On("POST", "/auth/v1/token", {c.status, c.body});
    CaptureStderr();
    auto token = authz.RefreshToken("rt-1");
    std::string log = GetCapturedStderr();
    ASSERT_FALSE(token) << c.status;
    EXPECT_EQ(token.error().Text(), c.text);
    // Every failure is logged once at debug level with the same text as the error. No secret token
    // value from the answer appears in the log.
    EXPECT_EQ(log, "[debug] " + c.text + "\n");
    EXPECT_THAT(log, ::testing::Not(HasSubstr("secret")));
  }
}

// The delta is local time minus server time, in whole seconds truncated toward zero. Case 1:
// 12:00:05 minus 11:59:58 is 7, so the expiry moves to 13:00:07. Case 4: 12:00:00.4 minus 12:00:01
// is -0.6, which gives 0. The expiry keeps its UTC offset, and results past the range stop at its
// ends.
TEST_F(AuthService, FixTokenExpirationMovesTheExpiryToTheLocalClock) {
  struct Case {
    const char* local;
    const char* server;
    const char* expires;
    const char* want;
    long long delta;
  } cases[] = {
      {"2026-06-01T12:00:05Z", "2026-06-01T11:59:58Z", "2026-06-01T13:00:00Z", "2026-06-01T13:00:07.000Z", 7},
      {"2026-06-01T11:59:55Z", "2026-06-01T11:59:58Z", "2026-06-01T13:00:00Z", "2026-06-01T12:59:57.000Z",
       -3},
      {"2026-06-01T12:01:30.600Z", "2026-06-01T12:00:00Z", "2026-06-01T13:00:00+02:00",
       "2026-06-01T13:01:30.000+02:00", 90},
      {"2026-06-01T12:00:00.400Z", "2026-06-01T12:00:01Z", "2026-06-01T13:00:00Z", "2026-06-01T13:00:00.000Z",
       0},
      // A server clock three hundred years off moves the expiry by as much, without wrapping (the
      // two centuries hold different numbers of leap days).
      {"2026-06-01T12:00:00Z", "1726-06-01T12:00:00Z", "2026-06-01T13:00:00Z", "2326-06-02T13:00:00.000Z",
       9467107200},
      {"2026-06-01T12:00:00Z", "2326-06-01T12:00:00Z", "2026-06-01T13:00:00Z", "1726-06-02T13:00:00.000Z",
       -9467020800},
      // A correction past the dates a token carries stops at their end, or at their beginning.
      {"2026-06-01T12:00:00Z", "1726-06-01T12:00:00Z", "9900-01-01T00:00:00Z", "9999-12-31T23:59:59.999Z",
       9467107200},
      {"2026-06-01T12:00:00Z", "4100-01-01T00:00:00Z", "2026-06-01T13:00:00Z", "0001-01-01T00:00:00.000Z",
       -65436033600},
      {"2026-06-01T12:00:00Z", "9999-12-31T23:59:59.999999999Z", "2026-06-01T13:00:00Z",
       "0001-01-01T00:00:00.000Z", -251621985599},
  };
  // Each case sets the local clock, then registers an answer whose serverTime is the case's server
  // time.
  for (const Case& c : cases) {
    now = At(c.local);
    fake.On(
        "GET", "/auth/v1/info/token",
        {200,
         std::string(R"({"expiresIn":3600,"serverTime":")") + c.server +
             R"(","token":{"accessToken":"x","expires":"2026-06-01T13:00:00Z","refreshToken":"y","type":"z"},"valid":true})"});
    CaptureStderr();
    // The expiry that is corrected is the given token's, not the one inside the info answer. Case
    // 3 shows this: its +02:00 offset survives.
    auto fixed = authz.FixTokenExpiration(Token("at-9", c.expires));
    std::string log = GetCapturedStderr();
    ASSERT_TRUE(fixed) << fixed.error().Text();
    EXPECT_EQ(Text(*fixed->Expires), c.want) << c.local;
    EXPECT_EQ(fixed->AccessToken.value_or(""), "at-9");
    // The info request carries the given access token as the bearer, but the log must never show
    // that token.
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-9");
    EXPECT_THAT(log, HasSubstr("[debug] time delta from localhost to server: " + std::to_string(c.delta) +
                               " seconds\n"));
    EXPECT_THAT(log, StartsWith("[debug] server time: "));
    EXPECT_THAT(log, HasSubstr("[debug] new expires: " + std::string(c.want) + "\n"));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("at-9")));
  }
}

// When the info request fails, its description is nested under two prefixes. A 200 answer without
// serverTime is also an error.
TEST_F(AuthService, FixTokenExpirationFailsWithoutTheServersView) {
  fake.On("GET", "/auth/v1/info/token", {500, R"({"description":"no info"})"});
  auto failed = authz.FixTokenExpiration(Token("at-9", "2026-06-01T13:00:00Z"));
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Text(),
            "Error while retrieving valid extra info:\n Error while retrieving valid token info:\n no info");

  fake.On("GET", "/auth/v1/info/token", {200, R"({"expiresIn":3600,"valid":true})"});
  failed = authz.FixTokenExpiration(Token("at-9", "2026-06-01T13:00:00Z"));
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Text(),
            "Error while retrieving valid extra info:\n the token information holds no server time");
}

// Device code and device token requests go out without a bearer. User info and refresh token
// requests carry the access token they are given.
TEST_F(AuthService, RetrievalsCarryTheirAuthorisationAndTexts) {
  fake.On(
      "POST", "/auth/v1/device/code",
      {200,
       R"({"deviceCode":"dc","expiresIn":600,"interval":5,"userCode":"AB-CD","verificationURL":"https://x/y"})"});
  auto code = authz.RequestDeviceCode();
  ASSERT_TRUE(code) << code.error().Text();
  EXPECT_EQ(code->UserCode.value_or(""), "AB-CD");
  EXPECT_EQ(*code->Interval, 5);
  EXPECT_FALSE(fake.LastRequest().HasHeader("Authorization"));

  fake.On("POST", "/auth/v1/device/token", {200, R"({"accessToken":"at","expires":"2026-06-01T13:00:00Z"})"});
  ASSERT_TRUE(authz.RequestToken("dc-1"));
  EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body), nlohmann::json({{"deviceCode", "dc-1"}}));
  EXPECT_FALSE(fake.LastRequest().HasHeader("Authorization"));
  // An empty device code is left out of the body, which leaves an empty JSON object.
  ASSERT_TRUE(authz.RequestToken(""));
  EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body), nlohmann::json::object());

  fake.On("GET", "/auth/v1/info/user", {200, R"({"email":"a@x","id":"u1","name":"Ann","memberOf":["t1"]})"});
  auto user = authz.UserInfo("at-u");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->MemberOf, std::vector<std::string>{"t1"});
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-u");

  // The refresh token is read from the snake_case refresh_token field of the answer.
  fake.On("GET", "/auth/v1/refresh-token", {200, R"({"refresh_token":"rt-x"})"});
  auto refresh = authz.RequestRefreshToken("at-r");
  ASSERT_TRUE(refresh);
  EXPECT_EQ(refresh->RefreshToken.value_or(""), "rt-x");
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-r");

  // Each failing call adds its own prefix to the description the service gave, and logs the
  // combined text at debug level.
  struct Case {
    std::function<std::optional<Error>()> call;
    std::string text;
  } failures[] = {
      {[&] { return ErrorOf(authz.RequestDeviceCode()); },
       "Error while retrieving valid device code authorization:\n denied"},
      {[&] { return ErrorOf(authz.RequestToken("dc")); },
       "Error while retrieving valid Access Token:\n denied"},
      {[&] { return ErrorOf(authz.TokenExtraInfo("at")); },
       "Error while retrieving valid token info:\n denied"},
      {[&] { return ErrorOf(authz.UserInfo("at")); }, "Error while retrieving valid user info:\n denied"},
  };
  fake.On("POST", "/auth/v1/device/code", {403, R"({"description":"denied"})"});
  fake.On("POST", "/auth/v1/device/token", {403, R"({"description":"denied"})"});
  fake.On("GET", "/auth/v1/info/token", {500, R"({"description":"denied"})"});
  fake.On("GET", "/auth/v1/info/user", {500, R"({"description":"denied"})"});
  for (const Case& c : failures) {
    CaptureStderr();
    std::optional<Error> err = c.call();
    std::string log = GetCapturedStderr();
    ASSERT_TRUE(err) << c.text;
    EXPECT_EQ(err->Text(), c.text);
    EXPECT_THAT(log, HasSubstr("[debug] " + c.text + "\n"));
  }

  // The refresh-token request's failure comes back as it is, with nothing logged.
  fake.On("GET", "/auth/v1/refresh-token", {401, R"({"error":"expired"})"});
  CaptureStderr();
  // Unlike the calls in the table, this error has no prefix. PayloadText takes the "error" field
  // from the body.
  auto refused = authz.RequestRefreshToken("at-r");
  EXPECT_EQ(GetCapturedStderr(), "");
  ASSERT_FALSE(refused);
  EXPECT_EQ(
      refused.error().Text(),
      R"([GET /auth/v1/refresh-token][401] serviceBrokerAuthRefreshTokenUnauthorized {"error":"expired"})");
  EXPECT_EQ(refused.error().PayloadText().value_or(""), "expired");
}

// The answer body of a successful logout is ignored, and a failed logout returns the service's own
// error text.
TEST_F(AuthService, RevokeSignsTheGivenTokenOut) {
  fake.On("GET", "/auth/v1/logout", {200, R"(["ignored"])"});
  ASSERT_TRUE(authz.Revoke("at-out"));
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-out");

  fake.On("GET", "/auth/v1/logout", {500, R"({"description":"oops"})"});
  auto failed = authz.Revoke("at-out");
  ASSERT_FALSE(failed);
  // The service's own error, which revoke shows in its warning.
  EXPECT_EQ(
      failed.error().Text(),
      R"([GET /auth/v1/logout][500] serviceBrokerAuthLogoutInternalServerError {"description":"oops"})");
}

}  // namespace
}  // namespace quorva::auth

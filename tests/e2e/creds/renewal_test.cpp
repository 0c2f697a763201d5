// Token renewal through the binary: an expired token in `credentials` is exchanged, corrected
// with the server's clock and written back before the request that needs it, and no token reaches
// the console or the log file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "credentials_file.h"
#include "e2e/auth/stored_token.h"
#include "fake_service.h"

namespace {

namespace fs = std::filesystem;
using quorva::testing::CannedAnswer;
using quorva::testing::FakeService;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;
using quorva::testing::credfile::Credentials;
using quorva::testing::credfile::Rfc3339;
using ::testing::HasSubstr;
using ::testing::Not;
using Clock = std::chrono::system_clock;

std::string Slurp(const fs::path& dir) {
  std::string all;
  if (!fs::exists(dir)) return all;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    all += std::string(std::istreambuf_iterator<char>(in), {});
  }
  return all;
}

class Renewal : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    sb.WriteFile("quorva/config.json",
                 nlohmann::json({{"debug", {{"servicehost", fake.HostPort()}}},
                                 {"log", {{"fileLevels", {"debug", "info", "warning", "error"}}}}})
                     .dump());
    fake.On("GET", "/broker/v1/version",
            {200,
             R"({"buildDate":"2026-05-01","version":"abc"})",
             "application/json",
             {{"X-Zelt-Region", "r1"}}});
  }

  void Expired() {
    sb.WriteFile("quorva/credentials", Credentials("at-old-secret", "Bearer", "rt-keep-secret",
                                                   Clock::now() - std::chrono::hours(2)));
  }

  FakeService fake;
  Sandbox sb;
};

TEST_F(Renewal, AnExpiredTokenIsRenewedAndWrittenBack) {
  Expired();
  const auto expires = Clock::now() + std::chrono::hours(1);
  fake.On("POST", "/auth/v1/token",
          {200, R"({"accessToken":"at-new-secret","expires":")" + Rfc3339(expires) +
                    R"(","refreshToken":"rt-other-secret","type":"Bearer"})"});
  fake.On(
      "GET", "/auth/v1/info/token",
      {200,
       R"({"expiresIn":3600,"serverTime":")" + Rfc3339(Clock::now()) +
           R"(","token":{"accessToken":"x","expires":"2026-06-01T13:00:00Z","refreshToken":"y","type":"z"},"valid":true})"});

  RunResult r = sb.Run({"-V", "debug", "version"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("Server Git information version: abc\n"));
  EXPECT_THAT(r.err, HasSubstr("[debug] accessToken has expired; requesting a refresh token\n"));

  auto requests = fake.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, "/auth/v1/token");
  EXPECT_FALSE(requests[0].HasHeader("Authorization"));
  EXPECT_EQ(nlohmann::json::parse(requests[0].body),
            nlohmann::json({{"refreshToken", "rt-keep-secret"}, {"source", "cli"}}));
  EXPECT_EQ(requests[1].target, "/auth/v1/info/token");
  EXPECT_EQ(*requests[1].Header("Authorization"), "Bearer at-new-secret");
  EXPECT_EQ(requests[2].target, "/broker/v1/version");
  EXPECT_EQ(*requests[2].Header("Authorization"), "Bearer at-new-secret");

  // The file holds the new access token with the refresh token it was renewed with.
  std::string file = sb.ReadFile("quorva/credentials");
  EXPECT_THAT(file, HasSubstr("at-new-secret"));
  EXPECT_THAT(file, HasSubstr("rt-keep-secret"));
  EXPECT_THAT(file, Not(HasSubstr("at-old-secret")));
  EXPECT_THAT(file, Not(HasSubstr("rt-other-secret")));
  struct stat st {};
  ASSERT_EQ(stat((sb.appDir() / "credentials").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  for (const auto& e : fs::directory_iterator(sb.appDir())) {
    EXPECT_THAT(e.path().filename().string(), Not(HasSubstr("tmp"))) << "temporary file left behind";
  }

  // The next run uses the stored token as it is.
  fake.Clear();
  fake.On("GET", "/broker/v1/version", {200, R"({"version":"abc"})"});
  EXPECT_EQ(sb.Run({"version"}).status, 0);
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-new-secret");

  // No token in the console output or the log file, at debug level.
  std::string logs = Slurp(sb.appDir() / "logs");
  EXPECT_THAT(logs, HasSubstr("accessToken has expired"));
  for (const std::string& text : {logs, r.out, r.err}) EXPECT_THAT(text, Not(HasSubstr("secret")));
}

// An expiry that the clock correction would put at or before year 1 must not become the zero time,
// which means "no expiry": the run that renewed the token uses it, and every later run renews it.
TEST_F(Renewal, AnExpiryCorrectedBeforeYearOneIsRenewedByTheNextRun) {
  const std::string inAnHour = Rfc3339(Clock::now() + std::chrono::hours(1));
  struct Case {
    std::string serverTime, expires;
  } cases[] = {
      {"4100-01-01T00:00:00Z", inAnHour},
      {"9999-12-31T23:59:59.999999999Z", inAnHour},
      {Rfc3339(Clock::now()), "0001-01-01T00:00:00+01:00"},  // before year 1 in UTC
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serverTime + " " + c.expires);
    Expired();
    fake.On("POST", "/auth/v1/token",
            {200, nlohmann::json({{"accessToken", "at-new-secret"},
                                  {"expires", c.expires},
                                  {"refreshToken", "rt-other-secret"},
                                  {"type", "Bearer"}})
                      .dump()});
    fake.On("GET", "/auth/v1/info/token",
            {200, nlohmann::json({{"serverTime", c.serverTime},
                                  {"token", {{"accessToken", "x"}, {"expires", "2026-06-01T13:00:00Z"}}}})
                      .dump()});
    for (int run = 1; run <= 2; ++run) {
      fake.Clear();
      RunResult r = sb.Run({"version"});
      EXPECT_EQ(r.status, 0) << run << r.err;
      auto requests = fake.Requests();
      ASSERT_EQ(requests.size(), 3u) << run;
      EXPECT_EQ(requests[0].target, "/auth/v1/token");
      EXPECT_EQ(nlohmann::json::parse(requests[0].body)["refreshToken"], "rt-keep-secret");
      EXPECT_EQ(*requests[2].Header("Authorization"), "Bearer at-new-secret");
      // The file holds an expiry in year 1, not the zero time that a record leaves out.
      auto stored = quorva::testing::credfile::ReadStoredToken(sb.ReadFile("quorva/credentials"));
      ASSERT_TRUE(stored) << run;
      EXPECT_EQ(stored->access, "at-new-secret");
      EXPECT_EQ(stored->unixSeconds, -62135596800LL) << run;
    }
  }
}

TEST_F(Renewal, AFailedRenewalLeavesTheFileAsItWas) {
  struct Case {
    CannedAnswer answer;
    std::string says;
  } cases[] = {
      {{400, R"({"description":"refresh token revoked"})"}, "serviceBrokerAuthTokenPostBadRequest"},
      {{500, "{}"}, "serviceBrokerAuthTokenPostInternalServerError"},
      {{200, R"({"expires":"2099-01-01T00:00:00Z","refreshToken":"rt-secret","type":"Bearer"})"},
       "the service's answer holds no access token"},
      {{200, R"({"accessToken":"at-new-secret","type":"Bearer"})"}, "the service's answer holds no expiry"},
  };
  for (const Case& c : cases) {
    Expired();
    const std::string before = sb.ReadFile("quorva/credentials");
    fake.Clear();
    fake.On("POST", "/auth/v1/token", c.answer);
    RunResult r = sb.Run({"-V", "debug", "version"});
    EXPECT_EQ(r.status, 1) << c.says;
    EXPECT_THAT(
        r.err,
        HasSubstr("[error] Error:\n Error while retrieving valid bearer token:\n Unable to get Access "
                  "Token from \"credentials\" File:\n Unable to refresh token: Failed to refresh token: "));
    EXPECT_THAT(r.err, HasSubstr(c.says));
    EXPECT_THAT(r.out, HasSubstr("CLI status: error connecting to quorva server"));
    EXPECT_EQ(sb.ReadFile("quorva/credentials"), before) << c.says;
    EXPECT_EQ(fake.Requests().size(), 1u);  // nothing after the refused renewal
    for (const std::string& text : {r.out, r.err, Slurp(sb.appDir() / "logs")}) {
      EXPECT_THAT(text, Not(HasSubstr("secret"))) << c.says;
    }
  }
}

TEST_F(Renewal, AnUndecodableFileCountsAsNoCredentials) {
  const std::string file = Credentials("at-secret", "Bearer", "rt-secret", std::nullopt);
  for (std::size_t cut : {std::size_t{1}, std::size_t{40}, file.size() - 1}) {
    sb.WriteFile("quorva/credentials", file.substr(0, cut));
    RunResult r = sb.Run({"-V", "debug", "version"});
    EXPECT_EQ(r.status, 1) << cut;
    // The file is read at start-up, before debug entries are shown: only the outcome is seen.
    EXPECT_THAT(r.err, HasSubstr("[error] Error:\n Error while retrieving valid bearer token:"));
    EXPECT_THAT(r.err, HasSubstr("Auth credentials are missing"));
    EXPECT_TRUE(fake.Requests().empty());
  }
  // The whole file is read with its token as it is.
  sb.WriteFile("quorva/credentials", file);
  EXPECT_EQ(sb.Run({"version"}).status, 0);
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-secret");
}

}  // namespace

// `auth login` by device code: the instructions, the polling at the service's interval, the time-out
// and the answers that the flow cannot use.

#include "e2e/auth/login_fixture.h"

namespace quorva::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The polling endpoint, also used to pick the polls out of the recorded requests.
constexpr const char* kDeviceToken = "/auth/v1/device/token";

class DeviceCodeLogin : public LoginTest {
 protected:
  // Serves the device-code answer with the given lifetime and interval in seconds. dc-secret-0042
  // is one of the values that must never be printed.
  void Code(double expiresIn, double interval) {
    fake.On("POST", "/auth/v1/device/code",
            {200, nlohmann::json({{"deviceCode", "dc-secret-0042"},
                                  {"expiresIn", expiresIn},
                                  {"interval", interval},
                                  {"userCode", "WXYZ-1234"},
                                  {"verificationURL", "https://verify.example/device"}})
                      .dump()});
  }
  // A token valid for 3600 s from the test clock; its two token values are also watched for leaks.
  CannedAnswer Token() const {
    return {200, nlohmann::json({{"accessToken", "at-device-secret"},
                                 {"expires", credfile::Rfc3339(Clock::now() + std::chrono::seconds(3600))},
                                 {"refreshToken", "rt-device-secret"},
                                 {"type", "Bearer"}})
                     .dump()};
  }
  // Keeps only the polls, in the order they were recorded.
  std::vector<RecordedRequest> TokenRequests() const {
    std::vector<RecordedRequest> out;
    for (const auto& r : fake.Requests()) {
      if (r.path == kDeviceToken) out.push_back(r);
    }
    return out;
  }
  void ExpectNoDeviceSecrets(const RunResult& r) const {
    // Adds this flow's three secrets to the ones ExpectNoSecrets always checks.
    ExpectNoSecrets(r, {"dc-secret-0042", "at-device-secret", "rt-device-secret"});
  }
};

TEST_F(DeviceCodeLogin, PollsAtTheServicesIntervalUntilTheTokenIsIssued) {
  // A 120 s lifetime is shown as "within 2 minutes"; 0.3 s is both the polling interval and the
  // completion delay printed.
  Code(120, 0.3);
  const CannedAnswer notYet{400, R"({"description":"authorization pending"})"};
  // Two pending answers, then a token, so exactly three polls.
  fake.OnSequence("POST", kDeviceToken, {notYet, notYet, Token()});
  const auto start = std::chrono::steady_clock::now();
  RunResult r = Login({});
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(r.status, 0) << r.err;

  EXPECT_THAT(
      r.out,
      HasSubstr("To authorize quorva you will need to complete following steps (within 2 minutes):\n 1. "
                "Navigate to: https://verify.example/device\n 2. Enter the code: WXYZ-1234\n 3. Select your "
                "Google ID that was registered with Norvan Vantor Systems for Google Cloud\n\t\t  \n Once "
                "these steps have been completed the login command will complete within 0.3 seconds\n"));
  // Three requests, each one whole interval after the one before.
  auto polls = TokenRequests();
  ASSERT_EQ(polls.size(), 3u);
  for (const auto& p : polls) {
    // Each poll sends only the device code and no Authorization header.
    EXPECT_EQ(nlohmann::json::parse(p.body), nlohmann::json({{"deviceCode", "dc-secret-0042"}}));
    EXPECT_FALSE(p.HasHeader("Authorization"));
  }
  // 900 ms is three intervals of 300 ms, so even the first poll waits one interval.
  EXPECT_GE(took, std::chrono::milliseconds(900));
  // A debug entry's values are on its one line.
  EXPECT_THAT(r.err,
              HasSubstr("[debug] accessToken not retrieved: Error while retrieving valid Access Token:\\n "
                        "authorization pending\n"));

  EXPECT_THAT(Calls(),
              ElementsAre("POST /auth/v1/device/code", "POST /auth/v1/device/token",
                          "POST /auth/v1/device/token", "POST /auth/v1/device/token",
                          "GET /auth/v1/info/user", "GET /auth/v1/info/token", "GET /auth/v1/info/token",
                          "GET /quorva/v1/tenants/acc-1", "GET /quorva/v1/cloud-instances/cloud-1"));
  EXPECT_THAT(r.out, HasSubstr("\nLogin successful\n"));
  EXPECT_THAT(r.out, Not(HasSubstr("You have authenticated as:")));

  // The service's token as issued, its expiry moved by the 100 seconds the service is behind.
  const auto stored = Stored();
  EXPECT_EQ(stored.access, "at-device-secret");
  EXPECT_EQ(stored.refresh, "rt-device-secret");
  EXPECT_EQ(stored.type, "Bearer");
  ASSERT_TRUE(stored.unixSeconds);
  // The stored expiry is checked within 10 s, allowing for test run time.
  EXPECT_NEAR(static_cast<double>(*stored.unixSeconds), static_cast<double>(Now() + 3700), 10);
  EXPECT_EQ(Core("tenantid"), "acc-1");
  EXPECT_EQ(Core("cloudid"), "cloud-1");
  ExpectNoDeviceSecrets(r);
}

TEST_F(DeviceCodeLogin, GivesUpAfterTheCodesLifetime) {
  // 1.0 / 0.3 allows three requests, all refused.
  Code(1.0, 0.3);
  fake.On("POST", kDeviceToken, {400, R"({"description":"authorization pending"})"});
  RunResult r = Login({});
  EXPECT_EQ(r.status, 1);
  // A 1.0 s lifetime is shown as 0 minutes.
  EXPECT_THAT(r.out, HasSubstr("(within 0 minutes)"));
  EXPECT_EQ(TokenRequests().size(), 3u);
  EXPECT_THAT(r.err, HasSubstr("[error] Login has exceeded max timed out, please try again\n"));
  EXPECT_EQ(r.err.find("[error]"), r.err.rfind("[error]")) << "logged once";
  // No credentials file is written when the time runs out.
  EXPECT_FALSE(std::filesystem::exists(sb.appDir() / "credentials"));
  ExpectNoDeviceSecrets(r);
}

TEST_F(DeviceCodeLogin, NoRequestWhenTheCodeAllowsNone) {
  struct Case {
    double expiresIn, interval;
  } cases[] = {{4, 5}, {600, 0}, {-5, 1}, {0, 1}};
  // The token answer would succeed, so the timeout can come only from the code's lifetime and
  // interval.
  fake.On("POST", kDeviceToken, Token());
  for (const Case& c : cases) {
    fake.Clear();
    Code(c.expiresIn, c.interval);
    RunResult r = Login({});
    EXPECT_EQ(r.status, 1) << c.expiresIn << "/" << c.interval;
    EXPECT_THAT(r.err, HasSubstr("[error] Login has exceeded max timed out, please try again\n"));
    EXPECT_TRUE(TokenRequests().empty()) << c.expiresIn << "/" << c.interval;
  }
}

TEST_F(DeviceCodeLogin, AnswersTheFlowCannotUse) {
  struct Case {
    std::string code;  // the device-code answer
    CannedAnswer token;
    std::string error;
  } cases[] = {
      {R"({"description":"device flow disabled"})",
       {},
       "Login initialize failed: Error while retrieving valid device code authorization:\n device flow "
       "disabled"},
      {R"({"expiresIn":60,"interval":1,"userCode":"U","verificationURL":"https://v/"})",
       {},
       "Login initialize failed: the service's answer holds no deviceCode"},
      {R"({"deviceCode":"dc-secret-0042","expiresIn":60,"userCode":"U","verificationURL":"https://v/"})",
       {},
       "Login initialize failed: the service's answer holds no interval"},
      {R"({"deviceCode":"dc-secret-0042","expiresIn":60,"interval":0.05,"userCode":"U","verificationURL":"https://v/"})",
       {200, R"({"refreshToken":"rt-device-secret","type":"Bearer"})"},
       "Unable to retrieve \"Access Token\". the service's answer holds no access token"},
  };
  for (const Case& c : cases) {
    fake.Clear();
    // Only the answer with a description is served as an error, with status 500; the others come
    // back as 200.
    fake.On("POST", "/auth/v1/device/code", {c.code.starts_with(R"({"desc)") ? 500 : 200, c.code});
    fake.On("POST", kDeviceToken, c.token);
    RunResult r = Login({});
    EXPECT_EQ(r.status, 1) << c.error;
    EXPECT_THAT(r.err, HasSubstr("[error] " + c.error + "\n"));
    // Each failure is logged exactly once, as a single error line.
    EXPECT_EQ(r.err.find("[error]"), r.err.rfind("[error]")) << "logged once: " << r.err;
    EXPECT_FALSE(std::filesystem::exists(sb.appDir() / "credentials"));
    ExpectNoDeviceSecrets(r);
  }
}

TEST_F(DeviceCodeLogin, TheSignInTailStopsAtTheFirstFailedStep) {
  Code(60, 0.05);
  fake.On("POST", kDeviceToken, Token());
  struct Case {
    std::string path;
    CannedAnswer answer;
    std::string error;
  } cases[] = {
      {"/auth/v1/info/user",
       {500, R"({"description":"token not accepted"})"},
       "Unable to retrieve \"User Info\". Error while retrieving valid user info:\n token not accepted"},
      {"/auth/v1/info/user",
       {200, R"({"email":"e@x","id":"u","name":"N"})"},
       "Unable to retrieve \"User Info\". the user information holds no memberOf"},
      {"/auth/v1/info/token",
       {500, R"({"message":"clock broken"})"},
       "Unable to retrieve \"Extra Token\". Error while retrieving valid token info:\n clock broken"},
      {"/auth/v1/info/token",
       {200, R"({"expiresIn":3599,"valid":true})"},
       "Unable to update Access Token expiration with local time: Error while retrieving valid extra info:\n "
       "the "
       "token information holds no server time"},
  };
  for (const Case& c : cases) {
    // SetUp runs again for each case, resetting the fixture. Each case then overrides one info
    // answer, and the error shows which step stopped the sign-in.
    SetUp();
    fake.On("GET", c.path, c.answer);
    RunResult r = Login({});
    EXPECT_EQ(r.status, 1) << c.error;
    EXPECT_THAT(r.err, HasSubstr("[error] " + c.error + "\n"));
    EXPECT_EQ(r.err.find("[error]"), r.err.rfind("[error]")) << "logged once: " << r.err;
    // A failure after the token is issued still leaves no credentials file.
    EXPECT_FALSE(std::filesystem::exists(sb.appDir() / "credentials")) << c.error;
    ExpectNoDeviceSecrets(r);
  }
}

}  // namespace
}  // namespace quorva::testing

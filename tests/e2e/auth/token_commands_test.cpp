// `auth print-access-token`, `auth print-identity-token` and `auth revoke` on a stored sign-in.

#include "credentials_file.h"
#include "e2e/auth/login_fixture.h"

namespace quorva::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Distinct secrets, so the secrecy checks can search outputs and logs for them by substring.
constexpr const char* kAccess = "at-stored-secret-77";
constexpr const char* kRefresh = "rt-stored-secret-77";

// Adds a stored sign-in on demand and a token-information answer from the fake service; until
// SignedIn runs, a test has no credentials, which FailuresEndWithStatusOne relies on.
class TokenCommands : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    // The service's view of the token: its expiry in a zone of its own.
    fake.On("GET", "/auth/v1/info/token",
            {200, nlohmann::json({{"expiresIn", 3599},
                                  {"serverTime", credfile::Rfc3339(Clock::now())},
                                  {"token",
                                   {{"accessToken", kAccess},
                                    {"expires", "2026-06-01T13:00:00.5+02:00"},
                                    {"refreshToken", "y"},
                                    {"type", "Bearer"}}},
                                  {"valid", true}})
                      .dump()});
  }
  // Writes the credentials and user info the binary reads, expiring an hour from now by default,
  // then limits both files to owner read and write; calling it again restores a sign-in after a
  // revoke.
  void SignedIn(Clock::time_point expiry = Clock::now() + std::chrono::hours(1)) {
    sb.WriteFile("quorva/credentials", credfile::Credentials(kAccess, "Bearer", kRefresh, expiry));
    sb.WriteFile("quorva/userinfo", credfile::UserInfo("Robot", "robot@example.com", {"acc-1"}));
    for (const char* name : {"credentials", "userinfo"}) {
      std::filesystem::permissions(sb.appDir() / name,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
  }
  // Puts debug verbosity and the auth group ahead of the words, so the debug entries the log
  // checks look for are written.
  RunResult Auth(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-V", "debug", "auth"});
    return sb.Run(args);
  }
  bool Exists(const char* name) const { return std::filesystem::exists(sb.appDir() / name); }
};

TEST_F(TokenCommands, PrintsTheTokenAsYamlJsonOrBare) {
  SignedIn();
  RunResult yaml = Auth({"print-access-token"});
  ASSERT_EQ(yaml.status, 0) << yaml.err;
  // The expiry printed is the service's own string with milliseconds filled in and its +02:00 zone
  // kept, not the stored expiry; YAML output ends with a blank line.
  EXPECT_EQ(yaml.out,
            std::string("accessToken: ") + kAccess + "\nexpires: \"2026-06-01T13:00:00.500+02:00\"\n\n");

  // Run without Auth so that -F comes before the group and no debug flag is given.
  RunResult json = sb.Run({"-F", "json", "auth", "print-access-token"});
  ASSERT_EQ(json.status, 0) << json.err;
  auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["accessToken"], kAccess);
  EXPECT_EQ(doc["expires"], "2026-06-01T13:00:00.500+02:00");

  RunResult bare = Auth({"print-access-token", "-b"});
  ASSERT_EQ(bare.status, 0) << bare.err;
  EXPECT_EQ(bare.out, kAccess);

  // Shown on the console only: neither the debug entries nor the log file hold it.
  for (const auto* r : {&yaml, &bare}) EXPECT_THAT(r->err, Not(HasSubstr(kAccess)));
  EXPECT_THAT(Logs(), Not(HasSubstr(kAccess)));
  // The log must also hold the token-loading entry, so the absence checked above cannot come from
  // an empty log.
  EXPECT_THAT(Logs(), HasSubstr("loadToken "));
}

TEST_F(TokenCommands, RevokeFlagRenewsTheStoredToken) {
  SignedIn();
  fake.On("POST", "/auth/v1/token",
          {200, nlohmann::json({{"accessToken", "at-renewed-secret"},
                                {"expires", credfile::Rfc3339(Clock::now() + std::chrono::hours(1))},
                                {"refreshToken", "ignored"},
                                {"type", "Bearer"}})
                    .dump()});
  // -r renews through POST /auth/v1/token and stores the new token, yet prints the token from the
  // information call, which is made last and with the renewed token as bearer.
  RunResult r = Auth({"print-access-token", "-r", "-b"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kAccess);  // the token the token information gives
  EXPECT_EQ(Stored().access, "at-renewed-secret");
  EXPECT_EQ(fake.LastRequest().path, "/auth/v1/info/token");
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-renewed-secret");

  // A failed renewal ends with status 1 and prints nothing, though a stored token is still there.
  fake.On("POST", "/auth/v1/token", {500, R"({"description":"no"})"});
  RunResult failed = Auth({"print-access-token", "-r"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
}

TEST_F(TokenCommands, FailuresEndWithStatusOne) {
  // Not yet signed in: with -r the credentials file fails to load, and without it the token
  // retrieval fails.
  RunResult none = Auth({"print-access-token", "-r"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.err, HasSubstr("[error] Unable to perform load operation on \"credentials\" file"));

  RunResult missing = Auth({"print-access-token"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("[error] Error while retrieving valid Access Token:"));

  SignedIn();
  // A valid answer that holds no token fails rather than printing an empty one.
  fake.On("GET", "/auth/v1/info/token", {200, R"({"valid":true})"});
  RunResult noToken = Auth({"print-access-token"});
  EXPECT_EQ(noToken.status, 1);
  EXPECT_EQ(noToken.out, "");

  RunResult args = Auth({"print-access-token", "extra"});
  EXPECT_EQ(args.status, 1);
}

TEST_F(TokenCommands, IdentityComesFromTheStoredUserAlone) {
  SignedIn();
  RunResult r = Auth({"print-identity-token"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "name: Robot\nemail: robot@example.com\n");
  // Only the userinfo file is used: the fake service records no request.
  EXPECT_TRUE(fake.Requests().empty());

  RunResult csv = sb.Run({"-F", "csv", "auth", "print-identity-token"});
  EXPECT_EQ(csv.out, "name,email\nRobot,robot@example.com\n");

  RunResult xml = sb.Run({"-F", "xml", "auth", "print-identity-token"});
  // xml is not a format this command renders, so it ends with status 1.
  EXPECT_EQ(xml.status, 1);
}

TEST_F(TokenCommands, RevokeSignsOutThenFindsNothingTheSecondTime) {
  SignedIn();
  fake.On("GET", "/auth/v1/logout", {200, "{}"});
  RunResult first = Auth({"revoke"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("Revoke auth credentials successful"));
  EXPECT_FALSE(Exists("credentials"));
  EXPECT_FALSE(Exists("userinfo"));
  EXPECT_EQ(Calls().back(), "GET /auth/v1/logout");
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), std::string("Bearer ") + kAccess);

  // A second revoke finds no token, logs both errors and ends with status 1.
  RunResult second = Auth({"revoke"});
  EXPECT_EQ(second.status, 1);
  EXPECT_THAT(second.err, HasSubstr("[error] unable to get authToken: "));
  EXPECT_THAT(second.err, HasSubstr("[error] Warning: Unable to revoke credentials: "));

  // With userinfo gone, the identity can no longer be printed.
  RunResult identity = Auth({"print-identity-token"});
  EXPECT_EQ(identity.status, 1);
  EXPECT_THAT(identity.err, HasSubstr("Identity information are missing"));
  ExpectNoSecrets(first, {kAccess, kRefresh});
}

TEST_F(TokenCommands, RevokeRemovesTheFilesWhateverTheService) {
  SignedIn();
  // Temporary files of interrupted writes hold tokens too: even one just made goes.
  sb.WriteFile("quorva/.credentials.tmp-a1B2c3",
               credfile::Credentials(kAccess, "Bearer", kRefresh, Clock::now()));
  sb.WriteFile("quorva/.userinfo.tmp-d4E5f6", "x");
  // Logout answered with 500 and a description; the warning below quotes that description, and the
  // local files go regardless.
  fake.On("GET", "/auth/v1/logout", {500, R"({"description":"down"})"});
  RunResult refused = Auth({"revoke"});
  // The token stays valid at the service: the user is told, and the run fails.
  EXPECT_EQ(refused.status, 1) << refused.err;
  EXPECT_THAT(refused.out, Not(HasSubstr("successful")));
  EXPECT_THAT(refused.err,
              HasSubstr("[warning] Local credentials removed, but the service did not sign the token "
                        "out: down. The token stays valid until it expires.\n"));
  EXPECT_FALSE(Exists("credentials"));
  EXPECT_FALSE(Exists("userinfo"));
  EXPECT_FALSE(Exists(".credentials.tmp-a1B2c3"));
  EXPECT_FALSE(Exists(".userinfo.tmp-d4E5f6"));
  ExpectNoSecrets(refused, {kAccess, kRefresh});

  // Signed in again, but now the token information call fails: the files still go, and this run
  // ends with status 0, unlike the refused logout.
  SignedIn();
  fake.On("GET", "/auth/v1/info/token", {500, R"({"description":"down"})"});
  RunResult unreachable = Auth({"revoke"});
  EXPECT_EQ(unreachable.status, 0) << unreachable.err;
  EXPECT_THAT(unreachable.err, HasSubstr("[error] unable to get authToken: "));
  EXPECT_THAT(unreachable.out, HasSubstr("Local credentials removed."));
  EXPECT_FALSE(Exists("userinfo"));
}

// A word that names no command of the group is a mistake, not a request for help.
TEST_F(TokenCommands, AnUnknownWordOfTheGroupFails) {
  SignedIn();
  // Without Auth's debug flags: the unknown word prints the group's help with status 1 and touches
  // neither the files nor the service, while the bare group prints the same help with status 0.
  RunResult logout = sb.Run({"auth", "logout"});
  EXPECT_EQ(logout.status, 1);
  EXPECT_THAT(logout.out, HasSubstr("Available Commands:"));
  EXPECT_TRUE(Exists("credentials"));
  EXPECT_TRUE(fake.Requests().empty());
  RunResult alone = sb.Run({"auth"});
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.out, logout.out);
}

}  // namespace
}  // namespace quorva::testing

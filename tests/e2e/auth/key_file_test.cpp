// `auth login --serviceAccountKey`: the JWT-bearer exchange at the key file's token endpoint, the
// sign-in stored with the service's clock, and every way a key file can be unusable.

#include "e2e/auth/login_fixture.h"

namespace quorva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class KeyFileLogin : public LoginTest {};

TEST_F(KeyFileLogin, ExchangesASignedAssertionAndStoresTheSignIn) {
  WriteConfig({{"tenantid", "old-account"}, {"cloudid", "old-cloud"}});
  const auto key = KeyFile(google.KeyFile(Keys().goodPEM));
  RunResult r = Login({"-s", key.string()});
  ASSERT_EQ(r.status, 0) << r.err;

  auto exchanges = google.Exchanges();
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0].refusal, "");

  EXPECT_THAT(Calls(),
              ElementsAre("GET /auth/v1/info/user", "GET /auth/v1/info/token", "GET /auth/v1/info/token",
                          "GET /quorva/v1/tenants/acc-1", "GET /quorva/v1/cloud-instances/cloud-1"));
  for (const auto& req : fake.Requests()) {
    EXPECT_EQ(*req.Header("Authorization"), "Bearer " + google.accessToken) << req.target;
  }

  EXPECT_THAT(r.out, HasSubstr("\nLogin successful\n"));
  EXPECT_THAT(r.out, HasSubstr("\nYou have authenticated as:\n\n\t" + google.expected.clientEmail + "\n\n"));
  EXPECT_THAT(r.out,
              HasSubstr("\nYou are successfully logged with the following configuration:\naccountID: acc-1\n"
                        "cloudID: cloud-1\ncloudName: Cloud One\nregion: us-east1\n"));
  EXPECT_THAT(r.err, Not(HasSubstr("[warning]")));

  // The token as issued, without a refresh token, its expiry moved by the service's clock: the
  // answer's 3599 seconds plus the 100 seconds the service is behind.
  const auto stored = Stored();
  EXPECT_EQ(stored.access, google.accessToken);
  EXPECT_EQ(stored.type, "Bearer");
  EXPECT_EQ(stored.refresh, "");
  ASSERT_TRUE(stored.unixSeconds);
  EXPECT_NEAR(static_cast<double>(*stored.unixSeconds), static_cast<double>(Now() + 3699), 10);
  EXPECT_THAT(sb.ReadFile("quorva/userinfo"), HasSubstr(google.expected.clientEmail));

  EXPECT_EQ(Core("tenantid"), "acc-1");
  EXPECT_EQ(Core("cloudid"), "cloud-1");
  ExpectNoSecrets(r);
}

TEST_F(KeyFileLogin, ClearsTheAccountAndCloudEvenWhenTheChoiceThenFails) {
  WriteConfig({{"tenantid", "old-account"}, {"cloudid", "old-cloud"}});
  fake.On("GET", "/quorva/v1/tenants/acc-1", {500, R"({"description":"tenant store down"})"});
  RunResult r = Login({"--serviceAccountKey", KeyFile(google.KeyFile(Keys().goodPEM)).string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr("You have authenticated as:"));
  EXPECT_THAT(r.err, HasSubstr("tenant store down"));
  EXPECT_THAT(r.err,
              HasSubstr("[error] You will need to set your Cloud Instance manually via:\n\n\tquorva config "
                        "set cloud <CLOUD>\n"));
  // Signed in, the account stored, the old cloud instance gone.
  EXPECT_EQ(Stored().access, google.accessToken);
  EXPECT_EQ(Core("tenantid"), "acc-1");
  EXPECT_EQ(Core("cloudid"), "");
  ExpectNoSecrets(r);
}

TEST_F(KeyFileLogin, AnUnusableKeyFileWarnsAndFallsBackToTheDeviceCode) {
  const std::string elsewhere = "http://oauth.example.com/token";
  nlohmann::json noType = nlohmann::json::parse(google.KeyFile(Keys().goodPEM));
  noType.erase("type");
  struct Case {
    std::string name;
    std::optional<std::string> content;  // none: the file does not exist
    std::string first, third;
    std::size_t exchanges = 0;
  } cases[] = {
      {"missing", std::nullopt, "Unable to read credential file:", "Encountered error: open "},
      {"not JSON", "{\"private_key\": \"-----BEGIN SECRET",
       "Unable to parse credential file as JSON:", "Encountered error: invalid JSON at line 1, column 35"},
      {"no type", noType.dump(),
       "Expected credential file to have type \"service_account\":", "Instead got \"\""},
      {"user credentials", R"({"type":"authorized_user","refresh_token":"SECRET"})",
       "Expected credential file to have type \"service_account\":", "Instead got \"authorized_user\""},
      {"EC key", google.KeyFile(Keys().ecPEM),
       "Unable to extract meaningful credentials from credential file:",
       "Encountered error: the private key is not an RSA key"},
      {"plain http elsewhere", google.KeyFile(Keys().goodPEM, &elsewhere),
       "Unable to extract meaningful credentials from credential file:",
       "Encountered error: the token endpoint is not usable: plain http is accepted for this machine only"},
      {"refused exchange", google.KeyFile(Keys().otherPEM),
       "Unable to generate OauthToken from credential file:",
       "Encountered error: the token endpoint answered with status 400: invalid_grant (Invalid JWT "
       "Signature.)",
       1},
  };
  // The device-code sign-in that follows gets a code that expires before it is polled.
  fake.On(
      "POST", "/auth/v1/device/code",
      {200,
       R"({"deviceCode":"dc-SECRET","expiresIn":1,"interval":5,"userCode":"UC-1","verificationURL":"https://v.example/"})"});
  std::size_t exchanges = 0;
  for (const Case& c : cases) {
    std::filesystem::remove(sb.root() / "keys/key.json");
    const auto path = c.content ? KeyFile(*c.content) : sb.root() / "keys/key.json";
    fake.Clear();
    RunResult r = Login({"-s", path.string()});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_THAT(r.err, HasSubstr("[warning] " + c.first + "\n[warning] \t" + path.string() + "\n[warning] " +
                                 c.third))
        << c.name;
    EXPECT_THAT(r.err, HasSubstr("\n[warning] Falling back to prompt for authentication...\n")) << c.name;
    EXPECT_THAT(r.out, HasSubstr("Enter the code: UC-1")) << c.name;
    EXPECT_THAT(r.err, HasSubstr("[error] Login has exceeded max timed out, please try again\n")) << c.name;
    EXPECT_THAT(Calls(), ElementsAre("POST /auth/v1/device/code")) << c.name;
    EXPECT_EQ(google.Exchanges().size(), exchanges += c.exchanges) << c.name;
    EXPECT_THAT(r.err + r.out + Logs(), Not(HasSubstr("SECRET"))) << c.name;
    ExpectNoSecrets(r);
  }
  EXPECT_FALSE(std::filesystem::exists(sb.appDir() / "credentials"));
}

TEST_F(KeyFileLogin, AnUnusableKeyFileKeepsAStillValidSignIn) {
  ASSERT_EQ(Login({"-s", KeyFile(google.KeyFile(Keys().goodPEM)).string()}).status, 0);
  fake.Clear();
  RunResult r = Login({"-s", (sb.root() / "nowhere.json").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("[warning] Unable to read credential file:\n"));
  EXPECT_THAT(r.out,
              HasSubstr("Attention: quorva currently has a valid configuration for \"Robot\" user (\"" +
                        google.expected.clientEmail + "\" mail)"));
  EXPECT_THAT(Calls(), ElementsAre("GET /quorva/v1/tenants/acc-1", "GET /quorva/v1/cloud-instances/cloud-1"));
  EXPECT_EQ(google.Exchanges().size(), 1u);
  ExpectNoSecrets(r);
}

}  // namespace
}  // namespace quorva::testing

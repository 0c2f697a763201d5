// `auth sa`: service accounts created, listed, described, updated, deleted and loaded from a key
// file or a Google access token.

#include "credentials_file.h"
#include "e2e/auth/login_fixture.h"

namespace quorva::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kAccountAccess = "at-sa-secret-31";

nlohmann::json SaAccount(const std::string& id, const std::string& name,
                         std::vector<std::string> tenants = {}, std::vector<std::string> clouds = {}) {
  return {{"client_id", id}, {"name", name}, {"tenant_ids", tenants}, {"cloud_ids", clouds}};
}

class ServiceAccounts : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    sb.WriteFile("quorva/credentials",
                 credfile::Credentials(kAccountAccess, "Bearer", "rt", Clock::now() + std::chrono::hours(1)));
  }
  RunResult Sa(std::vector<std::string> args, const std::string& input = "") const {
    args.insert(args.begin(), {"-V", "debug", "auth", "sa"});
    return sb.Run(args, input);
  }
  nlohmann::json Body() const { return nlohmann::json::parse(fake.LastRequest().body); }
};

TEST_F(ServiceAccounts, CreateSendsNameClientIdAndListsAsTyped) {
  fake.On("POST", "/auth/sa/beta", {200, SaAccount("beta", "alpha").dump()});
  RunResult r = Sa({"create", "alpha", "beta"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fake.LastRequest().method, "POST");
  EXPECT_EQ(fake.LastRequest().body, R"({"cloud_ids":[],"name":"alpha","tenant_ids":[]})"
                                     "\n");
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), std::string("Bearer ") + kAccountAccess);
  EXPECT_THAT(r.out, HasSubstr("Client Id"));
  EXPECT_THAT(r.out, HasSubstr("beta"));
  EXPECT_THAT(r.err, HasSubstr("[debug] running authsa-create"));

  // Each use of -t or -c adds one value; commas are kept.
  r = Sa({"create", "alpha", "beta", "-t", "t1", "--tenant", "t2", "-c", "c1,c2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Body()["tenant_ids"], nlohmann::json({"t1", "t2"}));
  EXPECT_EQ(Body()["cloud_ids"], nlohmann::json({"c1,c2"}));

  fake.On("POST", "/auth/sa/beta", {403, R"({"description":"not allowed"})"});
  r = Sa({"create", "alpha", "beta"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("[error] error creating service account: "));
  EXPECT_THAT(r.err, HasSubstr("not allowed"));
}

TEST_F(ServiceAccounts, ListDescribeAndDelete) {
  fake.On(
      "GET", "/auth/sa",
      {200, nlohmann::json::array({SaAccount("id-1", "one", {"t1"}, {"c1", "c2"}), SaAccount("id-2", "two")})
                .dump()});
  RunResult list = sb.Run({"-F", "json", "auth", "sa", "list"});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(nlohmann::json::parse(list.out),
            nlohmann::json::parse(R"([{"clientID":"id-1","name":"one","clouds":["c1","c2"],"tenants":["t1"]},
                                      {"clientID":"id-2","name":"two","clouds":[],"tenants":[]}])"));

  RunResult xml = sb.Run({"-F", "xml", "auth", "sa", "list"});
  EXPECT_EQ(xml.status, 1);
  EXPECT_THAT(xml.err, HasSubstr("[error] "));

  fake.On("GET", "/auth/sa/id-1", {200, SaAccount("id-1", "one").dump()});
  RunResult describe = sb.Run({"-F", "yaml", "auth", "sa", "describe", "id-1"});
  ASSERT_EQ(describe.status, 0) << describe.err;
  EXPECT_THAT(describe.out, HasSubstr("clientID: id-1"));

  fake.On("DELETE", "/auth/sa/id-1", {200, "{}"});
  RunResult del = Sa({"delete", "id-1"});
  EXPECT_EQ(del.status, 0) << del.err;
  EXPECT_EQ(del.out, "");
  EXPECT_EQ(fake.LastRequest().method, "DELETE");

  fake.On("GET", "/auth/sa", {500, R"({"description":"broken"})"});
  fake.On("DELETE", "/auth/sa/id-1", {400, R"({"description":"no"})"});
  fake.On("GET", "/auth/sa/id-1", {403, R"({"description":"no"})"});
  EXPECT_THAT(Sa({"list"}).err, HasSubstr("[error] error retrieving service accounts: "));
  EXPECT_THAT(Sa({"delete", "id-1"}).err, HasSubstr("[error] error deleting service account: "));
  RunResult failed = Sa({"describe", "id-1"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.err, HasSubstr("[error] error retrieving service account: "));
}

TEST_F(ServiceAccounts, UpdateReplacesBothLists) {
  fake.On("GET", "/auth/sa/id-1", {200, SaAccount("ID-1", "old", {"t1"}, {"c1"}).dump()});
  fake.On("PUT", "/auth/sa/ID-1", {200, SaAccount("ID-1", "new").dump()});
  RunResult r = Sa({"update", "id-1", "--name", "new"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fake.LastRequest().method, "PUT");
  EXPECT_EQ(fake.LastRequest().body, R"({"cloud_ids":[],"name":"new","tenant_ids":[]})"
                                     "\n");

  r = Sa({"update", "id-1", "-t", "a,b"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fake.LastRequest().body, R"({"cloud_ids":[],"name":"old","tenant_ids":["a,b"]})"
                                     "\n");

  fake.On("GET", "/auth/sa/gone", {400, R"({"description":"unknown"})"});
  r = Sa({"update", "gone"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("[error] user is not available\n"));
  EXPECT_THAT(r.err, Not(HasSubstr("[error] unknown")));

  fake.On("PUT", "/auth/sa/ID-1", {500, R"({"description":"down"})"});
  EXPECT_THAT(Sa({"update", "id-1"}).err, HasSubstr("[error] error updating user: "));
}

TEST_F(ServiceAccounts, ArgumentChecksAndMissingSignIn) {
  RunResult group = Sa({});
  EXPECT_EQ(group.status, 1);
  EXPECT_THAT(group.out, HasSubstr("System Account Commands"));

  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"create", "alpha"}, "accepts 2 arg(s), received 1"},
      {{"delete"}, "accepts 1 arg(s), received 0"},
      {{"describe", "a", "b"}, "accepts 1 arg(s), received 2"},
      {{"update"}, "accepts 1 arg(s), received 0"},
      {{"load", "a", "b"}, "accepts at most 1 arg(s), received 2"},
  };
  for (const Case& c : cases) {
    RunResult r = Sa(c.args);
    EXPECT_EQ(r.status, 1) << c.error;
    EXPECT_THAT(r.err, HasSubstr(std::string("Error: ") + c.error));
  }
  RunResult load = Sa({"load"});
  EXPECT_EQ(load.status, 1);
  EXPECT_THAT(load.out, HasSubstr("Usage:"));
  EXPECT_TRUE(fake.Requests().empty());

  std::filesystem::remove(sb.appDir() / "credentials");
  for (std::vector<std::string> args :
       {std::vector<std::string>{"list"}, {"create", "a", "b"}, {"describe", "a"}}) {
    RunResult r = Sa(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_THAT(r.err, HasSubstr("[error] Error while retrieving valid bearer token:"));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(ServiceAccounts, LoadFromAKeyFile) {
  fake.On("POST", "/auth/sa/1234567890", {200, SaAccount("1234567890", "robot@p.iam.example").dump()});
  const auto key =
      sb.WriteFile("k.json", nlohmann::json({{"type", "anything"},
                                             {"client_id", "1234567890"},
                                             {"client_email", "robot@p.iam.example"},
                                             {"private_key", "-----BEGIN PRIVATE KEY-----\nsecret"}})
                                 .dump());
  RunResult r = Sa({"load", key.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fake.LastRequest().body, R"({"cloud_ids":[],"name":"robot@p.iam.example","tenant_ids":[]})"
                                     "\n");

  struct Case {
    std::string content;
    std::string error;
  } cases[] = {
      {R"({"client_email": 5, "client_id": "x"})", "unable to discover email address in input file"},
      {R"({"email": "a@b", "user_id": 7})", "unable to discover client-id in input file"},
      {R"({"client_email": "a@b"})", "unable to discover client-id in input file"},
      {"{\"private_key\": \"secret-key-text\", ", "error parsing JSON data: "},
  };
  for (const Case& c : cases) {
    RunResult bad = Sa({"load", sb.WriteFile("bad.json", c.content).string()});
    EXPECT_EQ(bad.status, 1) << c.content;
    EXPECT_THAT(bad.err, HasSubstr("[error] " + c.error));
    EXPECT_THAT(bad.err, Not(HasSubstr("secret-key-text")));
  }
  RunResult missing = Sa({"load", (sb.root() / "nope.json").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err,
              HasSubstr("[error] unable to read file " + (sb.root() / "nope.json").string() + ": "));
}

class TokenInfoLoad : public ServiceAccounts {
 protected:
  void UseGoogle(const std::string& host) {
    auto config = Config();
    config["debug"]["googleapihost"] = host;
    sb.WriteFile("quorva/config.json", config.dump());
  }
  FakeService google{FakeService::Mode::kPlain};
};

TEST_F(TokenInfoLoad, TheTokenOnStandardInputNamesTheAccount) {
  google.On("GET", "/oauth2/v1/tokeninfo",
            {200, R"({"user_id":"uid-9","email":"person@example.com","expires_in":3000})"});
  fake.On("POST", "/auth/sa/uid-9", {200, SaAccount("uid-9", "person@example.com").dump()});
  UseGoogle(google.HostPort());
  RunResult r = Sa({"load", "-"}, "  ya29.google-token+/=  \n");
  ASSERT_EQ(r.status, 0) << r.err;
  const RecordedRequest info = google.LastRequest();
  EXPECT_EQ(info.query, "access_token=ya29.google-token%2B%2F%3D");
  EXPECT_FALSE(info.HasHeader("Authorization"));
  EXPECT_THAT(info.Header("User-Agent") ? *info.Header("User-Agent") : "", Not(HasSubstr("quorva")));
  EXPECT_EQ(fake.LastRequest().body, R"({"cloud_ids":[],"name":"person@example.com","tenant_ids":[]})"
                                     "\n");
  EXPECT_THAT(Logs() + r.err, Not(HasSubstr("google-token")));

  // A refused token carries neither e-mail nor user ID.
  google.On("GET", "/oauth2/v1/tokeninfo", {400, R"({"error":"invalid_token"})"});
  RunResult refused = Sa({"load", "-"}, "bad-token");
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr("[error] unable to discover email address in input file"));
}

TEST_F(TokenInfoLoad, UnreachableOrUnusableHosts) {
  int closed = 0;
  {
    FakeService gone;
    closed = gone.Port();
  }
  UseGoogle("127.0.0.1:" + std::to_string(closed));
  RunResult r = Sa({"load", "-"}, "secret-token-1");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("[error] unable to verify token: "));
  EXPECT_THAT(r.err + Logs(), Not(HasSubstr("secret-token-1")));

  for (const char* host : {"evil.example/path", "user@host", "host?x", "host#y", "ho st"}) {
    UseGoogle(host);
    RunResult bad = Sa({"load", "-"}, "secret-token-1");
    EXPECT_EQ(bad.status, 1) << host;
    EXPECT_THAT(bad.err, HasSubstr("[error] unable to create request: ")) << host;
  }
}

TEST_F(TokenInfoLoad, OverVerifiedTls) {
  FakeService tls(FakeService::Mode::kTls);
  tls.On("GET", "/oauth2/v1/tokeninfo", {200, R"({"user_id":"uid-tls","email":"tls@example.com"})"});
  fake.On("POST", "/auth/sa/uid-tls", {200, SaAccount("uid-tls", "tls@example.com").dump()});
  // Not one of the loopback forms that go over plain HTTP.
  UseGoogle("LOCALHOST:" + std::to_string(tls.Port()));
  RunResult untrusted = Sa({"load", "-"}, "tok");
  EXPECT_EQ(untrusted.status, 1);
  EXPECT_THAT(untrusted.err, HasSubstr("[error] unable to verify token: "));

  sb.env["SSL_CERT_FILE"] = FakeService::CertificateFile();
  RunResult r = Sa({"load", "-"}, "tok");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(tls.LastRequest().query, "access_token=tok");
}

}  // namespace
}  // namespace quorva::testing

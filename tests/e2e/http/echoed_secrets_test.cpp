// A service that repeats its request in an error answer: the secrets the request carried (the
// transfer key, object-storage keys, the refresh token of a renewal, the bearer token) reach
// neither standard error nor the log file, spelt as they were sent or with JSON escapes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "signed_in.h"

namespace quorva::testing {
namespace {

using ::testing::HasSubstr;

// The fixture points the binary at the fake and logs every level to the log file. It also stores
// an access token that stays valid for an hour, so no renewal happens unless a test writes expired
// credentials.
class EchoedSecrets : public SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    nlohmann::json config = {{"debug", {{"servicehost", fake.HostPort()}}},
                             {"core", {{"tenantid", "t-1"}, {"cloudid", "ci-1"}}},
                             {"log", {{"fileLevels", {"debug", "info", "warning", "error"}}}}};
    sb.WriteFile("quorva/config.json", config.dump());
    sb.WriteFile("quorva/credentials",
                 credfile::Credentials("at-bearer-9f8e7d", "Bearer", "rt-refresh-1a2b3c",
                                       std::chrono::system_clock::now() + std::chrono::hours(1)));
  }
  // Joins the contents of every file in the log directory, so a secret written to any one of them
  // is found.
  std::string Logs() const {
    std::string all;
    for (const auto& e : std::filesystem::directory_iterator(sb.appDir() / "logs")) {
      std::ifstream in(e.path(), std::ios::binary);
      all += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
  }
};

TEST_F(EchoedSecrets, AreMaskedInErrorTextsAndTheLog) {
  const std::string transfers = "/quorva/v1/cloud-instances/ci-1/volume-transfers/t-1/accept";
  const std::string exports = "/quorva/v1/cloud-instances/ci-1/images/i-1/export";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string method, path;
    CannedAnswer answer;
    std::vector<std::string> secrets;
  } cases[] = {
      {"transfer key as sent",
       {"compute", "volumes", "transfer", "accept", "t-1", "key/4711+x"},
       "POST",
       transfers,
       {400,
        R"({"description":"no transfer accepts key/4711+x","message":"got {\"accept\":{\"authKey\":\"key/4711+x\"}}"})"},
       {"key/4711+x", "4711"}},
      {"transfer key escaped",
       {"compute", "volumes", "transfer", "accept", "t-1", "key/4711+x"},
       "POST",
       transfers,
       {400, R"({"description":"no transfer accepts key\/\u0034711\u002bx"})"},
       {"4711"}},
      {"transfer key in an undocumented status",
       {"compute", "volumes", "transfer", "accept", "t-1", "key/4711+x"},
       "POST",
       transfers,
       {418, R"({"message":"key\/4711+x"})"},
       {"4711"}},
      {"object-storage keys",
       {"compute", "images", "export", "i-1", "-b", "bkt", "-a", "AK-echo-55", "-s", "SK-echo-66"},
       "POST",
       exports,
       {500, R"({"description":"bad keys AK-echo-55 and SK\u002Decho-66"})"},
       {"AK-echo-55", "echo-55", "echo-66"}},
      {"bearer token",
       {"compute", "volumes", "transfer", "accept", "t-1", "k"},
       "POST",
       transfers,
       {401, R"({"description":"token at-bearer-9f8e7d is not valid"})"},
       {"9f8e7d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.On(c.method, c.path, c.answer);
    std::vector<std::string> args = c.args;
    // The debug level brings request and answer details onto standard error, which must still hold
    // no secret.
    args.insert(args.end(), {"-V", "debug"});
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 1);
    // At least one mask appears, so the echo was found and replaced rather than dropped.
    EXPECT_THAT(r.err, HasSubstr("********")) << r.err;
    const std::string logs = Logs();
    for (const std::string& secret : c.secrets) {
      EXPECT_EQ(r.err.find(secret), std::string::npos) << r.err;
      EXPECT_EQ(r.out.find(secret), std::string::npos) << r.out;
      EXPECT_EQ(logs.find(secret), std::string::npos) << secret;
    }
  }
}

TEST_F(EchoedSecrets, TheRefreshTokenOfARenewalIsMasked) {
  // Credentials that expired an hour ago force a renewal, and the renewal request carries the
  // refresh token.
  sb.WriteFile("quorva/credentials",
               credfile::Credentials("at-old-1", "Bearer", "rt-refresh-1a2b3c",
                                     std::chrono::system_clock::now() - std::chrono::hours(1)));
  // The refusal echoes the token once with an escaped hyphen and once as sent; both spellings must
  // be masked.
  fake.On(
      "POST", "/auth/v1/token",
      {400,
       R"({"description":"refresh token rt\u002drefresh-1a2b3c is revoked","error":"rt-refresh-1a2b3c"})"});
  RunResult r = sb.Run({"-V", "debug", "auth", "print-access-token"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("refresh token ******** is revoked")) << r.err;
  EXPECT_EQ(r.err.find("1a2b3c"), std::string::npos) << r.err;
  EXPECT_EQ(Logs().find("1a2b3c"), std::string::npos);
  // A success is the program's own: the renewal that works keeps the token as the service gave it.
  fake.On("POST", "/auth/v1/token",
          {200, nlohmann::json(
                    {{"accessToken", "at-new-rt-refresh-1a2b3c"},
                     {"expires", credfile::Rfc3339(std::chrono::system_clock::now() + std::chrono::hours(1))},
                     {"refreshToken", "rt-refresh-1a2b3c"},
                     {"type", "Bearer"}})
                    .dump()});
  fake.On(
      "GET", "/auth/v1/info/token",
      {200,
       nlohmann::json(
           {{"serverTime", credfile::Rfc3339(std::chrono::system_clock::now())},
            {"token", {{"accessToken", "at-new-rt-refresh-1a2b3c"}, {"expires", "2026-06-01T13:00:00Z"}}}})
           .dump()});
  // The new access token contains the refresh token's text, yet it is printed whole, since masking
  // applies only to texts read from error answers.
  RunResult ok = sb.Run({"auth", "print-access-token", "-b"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "at-new-rt-refresh-1a2b3c");
}

// The secrets are masked in the texts read from the answer, never in the answer itself: a
// one-character key leaves the service's reason readable.
TEST_F(EchoedSecrets, AShortKeyLeavesTheServicesReasonWhole) {
  const std::string vm = "/quorva/v1/cloud-instances/ci-1/vvm-instances/vm";
  fake.On("GET", vm, {200, R"({"vvmInstanceID":"id-vm","serverName":"vm"})"});
  // The capture sends the one-character keys e and 2. Masking them inside the raw answer would
  // break its JSON, so the reason must come through whole and no JSON error may appear.
  fake.On("POST", vm + "/capture", {422, R"({"description":"that bin is missing"})"});
  RunResult r = sb.Run({"compute", "instances", "capture", "vm", "-n", "img", "-d", "cloud-storage", "-b",
                        "gs://bkt", "-a", "e", "-s", "2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("that bin is missing")) << r.err;
  EXPECT_EQ(r.err.find("invalid JSON"), std::string::npos) << r.err;
}

// A secret echoed percent-encoded, as it would stand in a query, a path or a form, or only partly
// encoded, is masked too: at the default level on standard error, and in the log file.
TEST_F(EchoedSecrets, APercentEncodedRefreshTokenIsMasked) {
  // The refresh token holds a slash, a plus, an equals sign and a non-ASCII letter, so the
  // spellings below differ in hex case and in which characters are encoded.
  sb.WriteFile("quorva/credentials",
               credfile::Credentials("at-old-1", "Bearer", "RT/sec+ret=\u00e9x",
                                     std::chrono::system_clock::now() - std::chrono::hours(1)));
  for (const char* spelling :
       {"RT%2Fsec%2Bret%3D%C3%A9x", "RT%2fsec%2bret%3d%c3%a9x", "RT%2Fsec%2bret%3D%c3%a9x",
        "RT/sec%2Bret%3D%C3%A9x", "RT%2Fsec+ret=%C3%A9x", "RT%2Fsec+ret%3D%C3%A9x"}) {
    SCOPED_TRACE(spelling);
    // Removing the log directory for each spelling makes the log check cover this run alone.
    std::filesystem::remove_all(sb.appDir() / "logs");
    fake.On("POST", "/auth/v1/token",
            {400, std::string(R"({"description":"refresh_token=)") + spelling + R"( is revoked"})"});
    // No -V flag is given, so masking is checked at the default level.
    RunResult r = sb.Run({"auth", "print-access-token"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("refresh_token=******** is revoked")) << r.err;
    const std::string logs = Logs();
    EXPECT_THAT(logs, HasSubstr("refresh_token=******** is revoked"));
    for (const std::string& text : {r.out, r.err, logs})
      EXPECT_EQ(text.find(spelling), std::string::npos) << text;
  }
}

// The access token that `auth sa load -` reads from standard input is a secret like the others.
TEST_F(EchoedSecrets, TheTokenOfAServiceAccountLoadIsMasked) {
  // A second fake serves the Google API host, and its token-info answer gives the user ID that
  // names the service-account route.
  FakeService google;
  nlohmann::json config = nlohmann::json::parse(sb.ReadFile("quorva/config.json"));
  config["debug"]["googleapihost"] = google.HostPort();
  sb.WriteFile("quorva/config.json", config.dump());
  google.On("GET", "/oauth2/v1/tokeninfo", {200, R"({"user_id":"uid-9","email":"person@example.com"})"});
  fake.On("POST", "/auth/sa/uid-9", {400, R"({"description":"the caller of ya29.stdin-token-77 may not"})"});
  // The token arrives on standard input rather than in the arguments, and it must still be masked
  // in the echoed error and in the log.
  RunResult r = sb.Run({"-V", "debug", "auth", "sa", "load", "-"}, "ya29.stdin-token-77\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("the caller of ******** may not")) << r.err;
  EXPECT_EQ((r.err + Logs()).find("stdin-token-77"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quorva::testing

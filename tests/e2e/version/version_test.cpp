// `version` through the binary: the client's own values beside the service's, and the substitute
// values with status 1 when the service cannot tell.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "credentials_file.h"
#include "fake_service.h"

namespace {

using quorva::testing::FakeService;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;
using quorva::testing::credfile::Credentials;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// The eleven lines; the client's own build values are matched loosely, as the build sets them.
std::string Lines(const std::string& server, const std::string& git, const std::string& ua,
                  const std::string& region, const std::string& latest, const std::string& download,
                  const std::string& api, const std::string& status) {
  // Builds a regular expression, not literal text: the server values are pasted in unescaped, so
  // callers escape any dots themselves, while the client's build date, version and API build are
  // left as wildcards because the build sets them.
  return "Server build date: " + server + "\nServer Git information version: " + git +
         "\nServer reported user-agent: " + ua + "\nServer region: " + region +
         "\nCLI quorva build date: [^\n]+\nCLI quorva version: [^\n]+\nLatest CLI version: " + latest +
         "\nLatest CLI Download: " + download + "\nServer API build: " + api +
         "\nClient API build: [^ \n]+\nCLI status: " + status + "\n";
}

// The output expected whenever no version answer arrives: empty server date, Git and region,
// "unknown" for the rest, and a status line naming the connection error; the tests pair it with
// exit status 1.
const std::string kSubstitute =
    Lines("", "", "unknown", "", "unknown", "unknown", "unknown", "error connecting to quorva server");

class Version : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }
  // The sandbox config carries only debug.servicehost, which is how each test chooses whether the
  // binary talks to the fake, to a closed port, or to nothing reachable.
  void PointAt(const std::string& host) {
    sb.WriteFile("quorva/config.json", nlohmann::json({{"debug", {{"servicehost", host}}}}).dump());
  }
  // The Authorization header checked below is built from the second and first values here, giving
  // "Bearer at-1".
  void SignIn() { sb.WriteFile("quorva/credentials", Credentials("at-1", "Bearer", "rt-1", std::nullopt)); }

  FakeService fake;
  Sandbox sb;
};

// The region line comes from the X-Zelt-Region response header, not from the JSON body; every
// other server line comes from a body field.
TEST_F(Version, ShowsTheServersAnswer) {
  PointAt(fake.HostPort());
  SignIn();
  fake.On(
      "GET", "/broker/v1/version",
      {200,
       R"({"apiSpec":"2.0.60","buildDate":"2026-05-01","currentQuorvaURL":"https://example.com/dl",)"
       R"("currentQuorvaVersion":"v1.2.3","goVersion":"go","hostname":"h","quorvaDeprecationNotice":"supported",)"
       R"("userAgent":"quorva/x","version":"abc123"})",
       "application/json",
       {{"X-Zelt-Region", "us-east"}}});
  RunResult r = sb.Run({"version"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_THAT(r.out, MatchesRegex(Lines("2026-05-01", "abc123", "quorva/x", "us-east", "v1\\.2\\.3",
                                        "https://example\\.com/dl", "2\\.0\\.60", "supported")));
  // Checking the last request shows the version call carries the credentials file's token,
  // although the command only reads information.
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  EXPECT_THAT(*fake.LastRequest().Header("User-Agent"), ::testing::StartsWith("quorva/"));
}

// With no credentials file, the token lookup fails before anything is sent, yet the substitute
// lines still go to stdout while the error chain goes to stderr.
TEST_F(Version, WithoutCredentialsNothingIsSent) {
  PointAt(fake.HostPort());
  RunResult r = sb.Run({"version"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, MatchesRegex(kSubstitute));
  EXPECT_EQ(r.err,
            "[error] Error:\n Error while retrieving valid bearer token:\n Unable to get Access Token from "
            "\"credentials\" File:\n Auth credentials are missing: try to get new credentials by performing "
            "authentication steps.\n");
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(Version, ServiceFailuresGiveTheSubstituteValues) {
  SignIn();
  // This FakeService is destroyed at the end of the block, so the port it held is very likely
  // closed when the binary connects to it.
  int closedPort;
  {
    FakeService gone;
    closedPort = gone.Port();
  }
  PointAt("127.0.0.1:" + std::to_string(closedPort));
  RunResult down = sb.Run({"version"});
  EXPECT_EQ(down.status, 1);
  EXPECT_THAT(down.out, MatchesRegex(kSubstitute));
  EXPECT_THAT(down.err, ::testing::StartsWith("[error] Error:\n "));

  PointAt(fake.HostPort());
  // A 401 answer is reported with the method, path, operation and status, and its description is
  // printed as {}. A 400's description, by contrast, is printed on its own.
  fake.On("GET", "/broker/v1/version", {401, R"({"description":"who are you"})"});
  RunResult undocumented = sb.Run({"version"});
  EXPECT_EQ(undocumented.status, 1);
  EXPECT_THAT(undocumented.out, MatchesRegex(kSubstitute));
  EXPECT_EQ(undocumented.err,
            "[error] Error:\n [GET /broker/v1/version] serviceBroker.version (status 401): {}\n");

  fake.On("GET", "/broker/v1/version", {400, R"({"description":"bad request, really"})"});
  RunResult documented = sb.Run({"version"});
  EXPECT_EQ(documented.status, 1);
  EXPECT_EQ(documented.err, "[error] Error:\n bad request, really\n");
}

// An empty 200 body is still a success, with status 0, and the server fields come out empty.
TEST_F(Version, AnEmptyAnswerShowsUnknownServerValues) {
  PointAt(fake.HostPort());
  SignIn();
  fake.On("GET", "/broker/v1/version", {200, ""});
  RunResult r = sb.Run({"version"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("Server region: \n"));
}

// The extra word is refused by the argument parser, so the message begins "Error: " rather than
// "[error]", includes the usage line, and no request is made.
TEST_F(Version, TakesNoArguments) {
  PointAt(fake.HostPort());
  RunResult r = sb.Run({"version", "extra"});
  EXPECT_EQ(r.status, 1);  // a failure the framework finds never ends with 0
  EXPECT_THAT(r.err, ::testing::StartsWith("Error: "));
  EXPECT_THAT(r.err, HasSubstr("quorva version [flags]"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace

// `compute clouds syspools`: the pool names on one info line, whatever the format.

#include "clouds_fixture.h"

namespace clouds_e2e {
namespace {

constexpr const char* kPath = "/quorva/v1/cloud-instances/ci-1/system-pools";

// Pool names are the answer's keys, sorted and joined with a comma and space. The extra argument
// and -F json change nothing in the output.
TEST_F(CloudsCmd, SysPoolsPrintsTheNamesOnOneLine) {
  fake.On("GET", kPath, {200, R"({"s922":{"type":"s922"},"e980":{}})"});
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"syspools"}, {"syspools", "extra", "-F", "json"}}) {
    RunResult r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "e980, s922\n");
    EXPECT_EQ(r.err, "");
  }
  auto req = fake.LastRequest();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, kPath);
  EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1");
}

// No pools gives an empty line and exit 0.
TEST_F(CloudsCmd, SysPoolsWithoutPoolsPrintsAnEmptyLine) {
  fake.On("GET", kPath, {200, "{}"});
  RunResult r = Run({"syspools"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n");
  EXPECT_EQ(r.err, "");
}

// Each expected text carries the listing prefix twice. A 404 with an empty body gets a different
// form, naming the operation ID and status, with the body shown as {}.
TEST_F(CloudsCmd, SysPoolsFailures) {
  const std::string prefix = "[error] error listing system pools: ";
  const std::string op = "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/system-pools]";
  struct Case {
    CannedAnswer answer;
    std::string err;
  };
  std::vector<Case> cases = {
      {{401, R"({"description":"nope"})"},
       prefix + "error listing system pools: " + op +
           R"([401] quorvaSystempoolsGetUnauthorized {"description":"nope"})" + "\n"},
      {{500, R"({"error":"down"})"},
       prefix + "error listing system pools: " + op +
           R"([500] quorvaSystempoolsGetInternalServerError {"error":"down"})" + "\n"},
      {{404, ""},
       prefix + "error listing system pools: " + op + " quorva.systempools.get (status 404): {}\n"},
  };
  for (const auto& c : cases) {
    // Each case replaces the answer before its own run.
    fake.On("GET", kPath, c.answer);
    RunResult r = Run({"syspools"});
    EXPECT_EQ(r.status, 1) << c.answer.status;
    EXPECT_EQ(r.out, "") << c.answer.status;
    EXPECT_EQ(r.err, c.err) << c.answer.status;
  }
}

// A missing CloudID gives the full three-line advice. Signing out gives the token error under the
// listing prefix. Neither run reaches the service.
TEST_F(CloudsCmd, SysPoolsNeedsACloudAndCredentialsAndSendsNothingWithout) {
  WriteConfig({{"tenantID", "acc-1"}});
  RunResult r = Run({"syspools"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] Error: \"CloudID\" is not set in configuration.\nList possible values with \"quorva "
            "compute clouds "
            "list\"\nSet \"CloudID\" in configuration with \"quorva config set cloud <CloudID>\"\n");

  WriteConfig({{"tenantID", "acc-1"}, {"cloudID", "ci-1"}});
  SignOut();
  r = Run({"syspools"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(
      r.err,
      ::testing::StartsWith(
          "[error] error listing system pools: Error while retrieving valid bearer token:\n Unable to get "
          "Access Token from \"credentials\" File:\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace clouds_e2e

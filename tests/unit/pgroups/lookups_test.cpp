// The placement-group lookups against the fake service: NameToID and MustBeValid send the same
// request and give the same ID; a failed lookup ends the process with its own entry.

#include <gtest/gtest.h>

#include <string>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/pgroups/vantor_iaas_pgroups.h"

namespace quorva::pgroups {
namespace {

using quorva::testing::FakeService;

// This is the route the fake serves; the group name is appended to it for each lookup.
const std::string kGroups = "/quorva/v1/cloud-instances/ci-1/placement-groups";

class PGroupLookups : public ::testing::Test {
 protected:
  // Each test gets the token "at-1", which the requests carry as a bearer token.
  void SetUp() override {
    // Proxy settings are cleared from the environment before any test sends a request.
    quorva::testing::ClearProxyEnvironment();
    signIn.vault->token = "at-1";
    // The four answers cover a group with an ID, a 404, a group with no "id" key, and a group
    // whose "id" is empty.
    fake.On("GET", kGroups + "/web", {200, R"({"id":"g-1","name":"web","policy":"affinity","members":[]})"});
    fake.On("GET", kGroups + "/nope", {404, R"({"description":"no such group"})"});
    fake.On("GET", kGroups + "/noid", {200, R"({"name":"noid","policy":"affinity","members":[]})"});
    fake.On("GET", kGroups + "/emptyid", {200, R"({"id":"","name":"emptyid"})"});
  }

  FakeService fake;
  VantorIaasPGroups groups{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::DebugLogToStderr log;
};

TEST_F(PGroupLookups, NameToIDAndMustBeValidGiveTheIDOfTheGETAnswer) {
  EXPECT_EQ(groups.NameToID("ci-1", "web"), "g-1");
  EXPECT_EQ(groups.MustBeValid("ci-1", "web"), "g-1");
  auto requests = fake.Requests();
  // Exactly two requests, both the same GET by name, so each lookup sends one request.
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& req : requests) {
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.target, kGroups + "/web");
    EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1");
  }
}

TEST_F(PGroupLookups, AFailedLookupEndsTheProcessWithStatus1) {
  // The threadsafe style runs each EXPECT_EXIT by re-executing the test program instead of forking
  // the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The expected text quotes the path template, not the filled path, followed by the 404 body.
  // Brackets and braces are escaped for the regex.
  const std::string notFound =
      "\\[GET /quorva/v1/cloud-instances/\\{cloud_instance_id\\}/placement-groups/\\{placement_group_id\\}\\]"
      "\\[404\\] quorvaPlacementgroupsGetNotFound \\{\"description\":\"no such group\"\\}";
  // NameToID passes on the underlying error, while MustBeValid states only that the group is
  // invalid. Both end with status 1, and the anchors require the whole stderr output to match.
  EXPECT_EXIT(groups.NameToID("ci-1", "nope"), ::testing::ExitedWithCode(1),
              "^\\[error\\] cannot find placement group nope: " + notFound + "\n$");
  EXPECT_EXIT(groups.MustBeValid("ci-1", "nope"), ::testing::ExitedWithCode(1),
              "^\\[error\\] invalid placement group nope\n$");
  // An answer that names no ID finds nothing either.
  for (const std::string group : {"noid", "emptyid"}) {
    EXPECT_EXIT(groups.NameToID("ci-1", group), ::testing::ExitedWithCode(1),
                "^\\[error\\] cannot find placement group " + group +
                    ": Got empty PlacementGroup \\(unknown error\\)\n$");
    EXPECT_EXIT(groups.MustBeValid("ci-1", group), ::testing::ExitedWithCode(1),
                "^\\[error\\] invalid placement group " + group + "\n$");
  }
  // Without a token the lookup ends with status 2 before anything is sent.
  signIn.vault->token = "";
  // With an empty token the process ends with status 2 and a different message.
  EXPECT_EXIT(groups.MustBeValid("ci-1", "web"), ::testing::ExitedWithCode(2),
              "^\\[error\\] Error while retrieving valid bearer token:\n");
}

}  // namespace
}  // namespace quorva::pgroups

// `private-connections describe` through the binary: the four formats, a connection that is not
// enabled, the failures and their statuses, and names that stay one path segment.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/private_connections/connections.h"

namespace {

using quorva::testing::kConnectionsPath;
using quorva::testing::kDisabled;
using quorva::testing::kEnabled;
using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Connections signs in and configures tenant t-1 and cloud c-1, so every run reaches the fake
// service.
class Describe : public quorva::testing::Connections {};

// The fields are printed from the answer and not from the argument: asking for pc-1 with the
// kDisabled answer prints pc-2. -F works before the group as well as after the name.
TEST_F(Describe, EachFormat) {
  struct Case {
    std::string answer;
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {kEnabled,
       {"private-connections", "describe", "pc-1"},
       "id: pc-1\nname: east link\ntenant_id: t-1\nregion: us-east1\nenabled: true\nbandwidth: BPS_1G\n"
       "primary_state: ACTIVE\nsecondary_state: PENDING_PARTNER\n"},
      {kEnabled,
       {"private-connections", "describe", "pc-1", "--format", "json"},
       "{\n  \"id\": \"pc-1\",\n  \"name\": \"east link\",\n  \"tenant_id\": \"t-1\",\n  \"region\": "
       "\"us-east1\",\n"
       "  \"enabled\": true,\n  \"bandwidth\": \"BPS_1G\",\n  \"primary_state\": \"ACTIVE\",\n"
       "  \"secondary_state\": \"PENDING_PARTNER\"\n}\n"},
      {kEnabled,
       {"-F", "csv", "private-connections", "describe", "pc-1"},
       "ID,NAME,TENANT_id,REGION,ENABLED,BANDWIDTH,PRIMARY_STATE,SECONDARY_STATE\n"
       "pc-1,east link,t-1,us-east1,true,BPS_1G,ACTIVE,PENDING_PARTNER\n"},
      // Not enabled: no states, whatever the service sent.
      {kDisabled,
       {"private-connections", "describe", "pc-1"},
       "id: pc-2\nname: west\ntenant_id: t-1\nregion: us-west1\nenabled: false\nbandwidth: BPS_100M\n"},
      {kDisabled,
       {"private-connections", "describe", "pc-1", "-F", "json"},
       "{\n  \"id\": \"pc-2\",\n  \"name\": \"west\",\n  \"tenant_id\": \"t-1\",\n  \"region\": "
       "\"us-west1\",\n"
       "  \"enabled\": false,\n  \"bandwidth\": \"BPS_100M\"\n}\n"},
      {kDisabled,
       {"private-connections", "describe", "pc-1", "-F", "csv"},
       "ID,NAME,TENANT_id,REGION,ENABLED,BANDWIDTH,PRIMARY_STATE,SECONDARY_STATE\n"
       "pc-2,west,t-1,us-west1,false,BPS_100M,,\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    // Cleared each time, so the request count below covers only this run.
    fake.Clear();
    fake.On("GET", kConnectionsPath + "/pc-1", {200, c.answer});
    RunResult r = sb.Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().method, "GET");
    EXPECT_EQ(fake.LastRequest().target, kConnectionsPath + "/pc-1");
    // "at-1" is the access token the signed-in fixture provides.
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }

  // Table output is checked apart from the loop. Every cell is padded to its column width plus two
  // spaces, and the state columns stay blank for a connection that is not enabled.
  fake.On("GET", kConnectionsPath + "/pc-1", {200, kDisabled});
  RunResult table = sb.Run({"private-connections", "describe", "pc-1", "-F", "table"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.out,
            "ID    NAME  TENANT_ID  REGION    ENABLED  BANDWIDTH  PRIMARY_STATE  SECONDARY_STATE  \n"
            "pc-2  west  t-1        us-west1  false    BPS_100M                                   \n");
}

// The message depends on the status and body. A description or error field is shown on its own. A
// 404 with an empty body names the route and a not-found type. An unexpected 409 names the
// operation and status and leaves out its description.
TEST_F(Describe, ServiceFailuresEndWithStatus1) {
  struct Case {
    int status;
    std::string body, err;
  };
  const std::string pattern =
      "[GET "
      "/quorva/v2/cloud-instances/{cloud_instance_id}/private-connections/{private_connection_name_or_id}]";
  const std::vector<Case> cases = {
      {404, R"({"description":"private connection pc-1 not found","message":"m"})",
       "[error] private connection pc-1 not found\n"},
      {404, "", "[error] " + pattern + "[404] quorvaPrivateConnectionsGetNotFound {}\n"},
      {500, R"({"error":"internal"})", "[error] internal\n"},
      {409, R"({"description":"not documented"})",
       "[error] " + pattern + " quorva.private_connections.get (status 409): {}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    fake.On("GET", kConnectionsPath + "/pc-1", {c.status, c.body});
    RunResult r = sb.Run({"private-connections", "describe", "pc-1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// The space becomes %20 and the slash %2F, so the name stays one path segment. "." and ".." are
// refused before any request is made.
TEST_F(Describe, NamesStayOnePathSegment) {
  fake.On("GET", kConnectionsPath + "/my%20link%2Fwest", {200, kEnabled});
  RunResult r = sb.Run({"private-connections", "describe", "my link/west", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fake.LastRequest().target, kConnectionsPath + "/my%20link%2Fwest");

  fake.Clear();
  for (const std::string name : {"..", "."}) {
    RunResult bad = sb.Run({"private-connections", "describe", name});
    EXPECT_EQ(bad.status, 1) << name;
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "[error] path parameter private_connection_name_or_id cannot be \"" + name +
                           "\": it must name one resource\n");
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// No request is made in either case, since the fake is never cleared here. A missing cloud
// instance ends with status 1 and a three-line hint; missing credentials end with status 2.
TEST_F(Describe, WithoutACloudInstance1WithoutCredentials2) {
  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = sb.Run({"private-connections", "describe", "pc-1"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_EQ(
      noCloud.err,
      "[error] Error: \"CloudID\" is not set in configuration.\nList possible values with \"quorva compute "
      "clouds list\"\nSet \"CloudID\" in configuration with \"quorva config set cloud <CloudID>\"\n");

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-1"}});
  SignOut();
  RunResult noToken = sb.Run({"private-connections", "describe", "pc-1"});
  EXPECT_EQ(noToken.status, 2);
  EXPECT_THAT(noToken.err, StartsWith("[error] Error while retrieving valid bearer token:\n"));
  EXPECT_EQ(noToken.out, "");
  EXPECT_TRUE(fake.Requests().empty());
}

// Both argument errors appear before any lookup, with the usage text as the program prints it.
TEST_F(Describe, TakesExactlyOneNameOrID) {
  RunResult none = sb.Run({"private-connections", "describe"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.err, StartsWith("Error: required argument not set:\n- private_connection_name_or_id\n"));
  EXPECT_THAT(none.err,
              HasSubstr("quorva private-connections describe [private_connect_name_or_id] [flags]"));
  RunResult two = sb.Run({"private-connections", "describe", "a", "b"});
  EXPECT_EQ(two.status, 1);
  EXPECT_THAT(two.err, StartsWith("Error: provided too many arguments.  You must provide exactly 1:\n- "
                                  "private_connection_name_or_id\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

// A bare group and an unknown subcommand both print the group's help on stdout and exit 1; the
// root help lists the group.
TEST_F(Describe, TheGroupShowsItsHelpAndFails) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"private-connections"},
                                               std::vector<std::string>{"private-connections", "nope"}}) {
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 1) << args.size();
    EXPECT_THAT(r.out, StartsWith("Commands to describe, list, and update Private Connections\n\nUsage:\n"));
    EXPECT_THAT(
        r.out, HasSubstr("  describe    Describe Private Connection\n  list        List Private Connections\n"
                         "  update      Update Private Connection\n"));
  }
  RunResult root = sb.Run({"--help"});
  EXPECT_THAT(root.out, HasSubstr("  private-connections Manage Private Connection(s)\n"));
}

}  // namespace

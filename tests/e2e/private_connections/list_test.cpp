// `private-connections list` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/private_connections/connections.h"

namespace {

using quorva::testing::kConnectionsPath;
using quorva::testing::kDisabled;
using quorva::testing::kEnabled;
using quorva::testing::RunResult;

class List : public quorva::testing::Connections {};

// Four formats from one list answer. A connection that is not enabled has empty state cells in
// table and csv, and no state keys in json and yaml.
TEST_F(List, EachFormat) {
  fake.On("GET", kConnectionsPath, {200, R"({"private_connections":[)" + kEnabled + "," + kDisabled + "]}"});
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"private-connections", "list"},
       "ID    NAME       TENANT_ID  REGION    ENABLED  BANDWIDTH  PRIMARY_STATE  SECONDARY_STATE  \n"
       "pc-1  east link  t-1        us-east1  true     BPS_1G     ACTIVE         PENDING_PARTNER  \n"
       "pc-2  west       t-1        us-west1  false    BPS_100M                                   \n"},
      {{"private-connections", "list", "-F", "csv"},
       "ID,NAME,TENANT_id,REGION,ENABLED,BANDWIDTH,PRIMARY_STATE,SECONDARY_STATE\n"
       "pc-1,east link,t-1,us-east1,true,BPS_1G,ACTIVE,PENDING_PARTNER\n"
       "pc-2,west,t-1,us-west1,false,BPS_100M,,\n"},
      {{"private-connections", "list", "-F", "json"},
       "[\n  {\n    \"id\": \"pc-1\",\n    \"name\": \"east link\",\n    \"tenant_id\": \"t-1\",\n"
       "    \"region\": \"us-east1\",\n    \"enabled\": true,\n    \"bandwidth\": \"BPS_1G\",\n"
       "    \"primary_state\": \"ACTIVE\",\n    \"secondary_state\": \"PENDING_PARTNER\"\n  },\n"
       "  {\n    \"id\": \"pc-2\",\n    \"name\": \"west\",\n    \"tenant_id\": \"t-1\",\n    \"region\": "
       "\"us-west1\",\n"
       "    \"enabled\": false,\n    \"bandwidth\": \"BPS_100M\"\n  }\n]\n"},
      {{"private-connections", "list", "-F", "yaml"},
       "- id: pc-1\n  name: east link\n  tenant_id: t-1\n  region: us-east1\n  enabled: true\n  bandwidth: "
       "BPS_1G\n"
       "  primary_state: ACTIVE\n  secondary_state: PENDING_PARTNER\n"
       "- id: pc-2\n  name: west\n  tenant_id: t-1\n  region: us-west1\n  enabled: false\n  bandwidth: "
       "BPS_100M\n"},
      // Extra words are ignored.
      {{"private-connections", "list", "more", "words", "-F", "csv"},
       "ID,NAME,TENANT_id,REGION,ENABLED,BANDWIDTH,PRIMARY_STATE,SECONDARY_STATE\n"
       "pc-1,east link,t-1,us-east1,true,BPS_1G,ACTIVE,PENDING_PARTNER\n"
       "pc-2,west,t-1,us-west1,false,BPS_100M,,\n"},
  };
  for (const Case& c : cases) {
    // The last argument labels the trace: the format, or "list" for the default table.
    SCOPED_TRACE(c.args.back());
    // Cleared before each run so the single-request check counts only this one.
    fake.Clear();
    fake.On("GET", kConnectionsPath,
            {200, R"({"private_connections":[)" + kEnabled + "," + kDisabled + "]}"});
    RunResult r = sb.Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().target, kConnectionsPath);
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }
}

// An empty list, an empty body and an object without the key all count as no connections. Table
// and csv print a lone newline, json and yaml print "[]".
TEST_F(List, NoConnections) {
  struct Case {
    std::string format, out;
  };
  const std::vector<Case> cases = {{"table", "\n"}, {"json", "[]\n"}, {"yaml", "[]\n"}, {"csv", "\n"}};
  for (const std::string body : {R"({"private_connections":[]})", "", "{}"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(body + " " + c.format);
      fake.On("GET", kConnectionsPath, {200, body});
      RunResult r = sb.Run({"private-connections", "list", "-F", c.format});
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.out, c.out);
    }
  }
}

// A 403 shows its message field. A 404 is reported with route, operation and status, leaving out
// its description.
TEST_F(List, Failures) {
  fake.On("GET", kConnectionsPath, {403, R"({"message":"not allowed here"})"});
  RunResult denied = sb.Run({"private-connections", "list"});
  EXPECT_EQ(denied.status, 1);
  EXPECT_EQ(denied.out, "");
  EXPECT_EQ(denied.err, "[error] not allowed here\n");

  fake.On("GET", kConnectionsPath, {404, R"({"description":"nothing"})"});
  RunResult undocumented = sb.Run({"private-connections", "list"});
  EXPECT_EQ(undocumented.status, 1);
  EXPECT_EQ(undocumented.err,
            "[error] [GET /quorva/v2/cloud-instances/{cloud_instance_id}/private-connections] "
            "quorva.private_connections.list (status 404): {}\n");

  fake.On("GET", kConnectionsPath, {200, R"({"private_connections":[]})"});
  // An unknown format still ends with status 1 and a one-line error.
  RunResult badFormat = sb.Run({"private-connections", "list", "-F", "xml"});
  EXPECT_EQ(badFormat.status, 1);
  EXPECT_EQ(badFormat.err, "[error] unsupported format=xml\n");

  // Cleared so the empty-request check covers only the run without a cloud instance.
  fake.Clear();
  WriteConfig({});
  RunResult noCloud = sb.Run({"private-connections", "list"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err,
              ::testing::StartsWith("[error] Error: \"CloudID\" is not set in configuration.\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace

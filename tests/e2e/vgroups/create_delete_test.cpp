// `compute volume-groups create` and `delete` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/vgroups/vgroups_fixture.h"

namespace vgroups_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using VolumeGroupsCreate = VolumeGroups;
using VolumeGroupsDelete = VolumeGroups;

// -v and --volume append to a single list in command-line order, so "v-2" comes before "v-1" in
// the body. A 202 answer gives the "in process" message.
TEST_F(VolumeGroupsCreate, SendsTheNameDescriptionAndVolumesInOrder) {
  fake.On("POST", kGroups, {202, FullGroup("g-1", "g").dump()});
  RunResult r =
      sb.Run({"compute", "volume-groups", "create", "g", "-v", "v-2", "--volume", "v-1", "-d", "nightly"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "volume group create request in process\n");
  EXPECT_EQ(r.err, "");
  // Exactly one POST is sent: create does not look anything up before it posts.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"POST " + kGroups}));
  EXPECT_EQ(LastBody(), nlohmann::json::parse(
                            R"({"volumeGroupName":"g","description":"nightly","volumes":["v-2","v-1"]})"));

  // Without a description the key is left out.
  RunResult bare = sb.Run({"compute", "volume-groups", "create", "g", "-v", "v-1"});
  // LastBody reads the body of the latest request, which here is the second run's.
  EXPECT_EQ(bare.status, 0) << bare.err;
  EXPECT_EQ(LastBody(), nlohmann::json::parse(R"({"volumeGroupName":"g","volumes":["v-1"]})"));
}

// Every case stops before sending, with status 1 and nothing on stdout. Messages starting
// "[error]" come from the command's own checks, and those starting "Error:" come from argument
// parsing.
TEST_F(VolumeGroupsCreate, RefusesBadArgumentsBeforeSending) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The last case shows that the -v value is split as comma-separated fields. A quote inside an
  // unquoted field is refused by the flag parser, and the message reports the column where it was
  // found.
  const std::vector<Case> cases = {
      // The name is tested before the volumes.
      {{"", "-d", "x"}, "[error] a --name is required\n"},
      {{"g"}, "[error] at least one --volume is required\n"},
      {{}, "Error: required argument not set:\n- name\n"},
      {{"a", "b", "-v", "v"}, "Error: provided too many arguments.  You must provide exactly 1:\n- name\n"},
      {{"g", "-v", R"("v-1",v-2")"},
       R"(Error: invalid argument "\"v-1\",v-2\"" for "-v, --volume" flag: quote in unquoted field at column 10)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args = {"compute", "volume-groups", "create"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 1);
    // StartsWith leaves room for the usage text that may follow a parser error.
    EXPECT_THAT(r.err, ::testing::StartsWith(c.err));
    EXPECT_EQ(r.out, "");
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// The service's 400 description becomes the second line, under a header that names the verb and
// the group as typed.
TEST_F(VolumeGroupsCreate, AServiceFailureGivesItsExplanation) {
  fake.On("POST", kGroups, {400, R"({"description":"volume v-9 not found"})"});
  RunResult r = sb.Run({"compute", "volume-groups", "create", "g", "-v", "v-9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Error while doing 'create' on \"g\" volume group:\n volume v-9 not found\n");
}

// The space in "g 1" is percent-encoded in the path as %20. Stdin holds "0", which reset would
// treat as a refusal, yet the delete still goes ahead, so delete never asks.
TEST_F(VolumeGroupsDelete, DeletesWithoutAskingAndReportsFailures) {
  fake.On("DELETE", kGroups + "/g%201", {202, "{}"});
  RunResult r = sb.Run({"compute", "volume-groups", "delete", "g 1"}, "0\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "volume group delete request in process\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"DELETE " + kGroups + "/g%201"}));

  fake.On("DELETE", kGroups + "/nope", {404, R"({"description":"volume group nope not found"})"});
  RunResult missing = sb.Run({"compute", "volume-groups", "delete", "nope"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "[error] Error while doing 'delete' on \"nope\" volume group:\n volume group nope not found\n");

  // An empty 500 body gives no description to show, so the error falls back to the method, the
  // path and "[500]".
  fake.On("DELETE", kGroups + "/down", {500, ""});
  RunResult down = sb.Run({"compute", "volume-groups", "delete", "down"});
  EXPECT_EQ(down.status, 1);
  EXPECT_THAT(down.err, HasSubstr("[error] Error while doing 'delete' on \"down\" volume group:\n [DELETE "));
  EXPECT_THAT(down.err, HasSubstr("[500]"));
}

TEST_F(VolumeGroupsDelete, GroupNamesThatAreNoPathSegmentAreNeverSent) {
  // "." and ".." are dot segments that a URL path would resolve away, so delete refuses them with
  // its usual error header and never sends them.
  for (const std::string name : {".", ".."}) {
    SCOPED_TRACE(name);
    RunResult r = sb.Run({"compute", "volume-groups", "delete", name});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("[error] Error while doing 'delete' on \"" + name + "\" volume group:\n"));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// First the missing cloudID is reported. Then, with credentials gone, every verb fails with status
// 2 rather than 1, before any request. The arguments are otherwise valid: -q skips reset's prompt,
// and "aux" is an accepted primary.
TEST_F(VolumeGroupsDelete, NeedsACloudInstanceAndCredentials) {
  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = sb.Run({"compute", "volume-groups", "delete", "g"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("[error] Error: \"CloudID\" is not set in configuration."));

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  SignOut();
  for (const std::vector<std::string>& args : {std::vector<std::string>{"delete", "g"},
                                               {"create", "g", "-v", "v"},
                                               {"list"},
                                               {"describe", "g"},
                                               {"reset", "g", "-q"},
                                               {"start", "g", "aux"}}) {
    SCOPED_TRACE(args[0]);
    std::vector<std::string> full = {"compute", "volume-groups"};
    full.insert(full.end(), args.begin(), args.end());
    RunResult r = sb.Run(full);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("[error] Error while retrieving valid bearer token"));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace vgroups_e2e

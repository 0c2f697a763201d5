// `compute volume-groups relationship`, `reset`, `start` and `stop` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/vgroups/vgroups_fixture.h"

namespace vgroups_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using GroupReplication = VolumeGroups;

// Each relationship goes from the service's snake_case keys to camelCase YAML keys. Numeric
// strings such as "50" come out quoted. A relationship that only has an id still lists every
// field, with "" for the missing ones. By default the POST body is {"secondary":false}.
TEST_F(GroupReplication, RelationshipShowsEachRelationshipInCamelCase) {
  const nlohmann::json rel = {{"id", "r-1"},
                              {"name", "rc-1"},
                              {"master_cluster_id", "mc-1"},
                              {"master_cluster_name", "mcn"},
                              {"master_vdisk_id", "mv-1"},
                              {"master_vdisk_name", "mvn"},
                              {"aux_cluster_id", "ac-1"},
                              {"aux_cluster_name", "acn"},
                              {"aux_vdisk_id", "av-1"},
                              {"aux_vdisk_name", "avn"},
                              {"primary", "master"},
                              {"consistency_group_id", "cg-1"},
                              {"consistency_group_name", "cgn"},
                              {"state", "consistent_copying"},
                              {"bg_copy_priority", "50"},
                              {"progress", "100"},
                              {"copy_type", "global"},
                              {"cycling_mode", "multi"},
                              {"cycle_period_seconds", "300"},
                              {"master_change_vdisk_id", "mcv-9"},
                              {"master_change_vdisk_name", "mcvn"},
                              {"aux_change_vdisk_id", "acv-1"},
                              {"aux_change_vdisk_name", "acvn"},
                              {"freeze_time", "2026/01/02/03/04/05"},
                              {"previous_primary", "aux"},
                              {"channel", "ch"}};
  fake.On("POST", kGroups + "/g-1/relationship",
          {200, nlohmann::json({{"group-relationships", {rel, {{"id", "r-2"}}}}}).dump()});
  RunResult r = sb.Run({"compute", "volume-groups", "relationship", "g-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(
      r.out,
      ::testing::StartsWith(
          "- id: r-1\n  name: rc-1\n  masterClusterID: mc-1\n  masterClusterName: mcn\n  masterVdiskID: "
          "mv-1\n"
          "  masterVdiskName: mvn\n  auxClusterID: ac-1\n  auxClusterName: acn\n  auxVdiskID: av-1\n"
          "  auxVdiskName: avn\n  primary: master\n  consistencyGroupID: cg-1\n  consistencyGroupName: cgn\n"
          "  state: consistent_copying\n  bgCopyPriority: \"50\"\n  progress: \"100\"\n  copyType: global\n"
          "  cyclingMode: multi\n  masterChangeVdiskID: mcv-9\n  masterChangeVdiskName: mcvn\n"
          "  auxChangeVdiskID: acv-1\n  auxChangeVdiskName: acvn\n  freezeTime: 2026/01/02/03/04/05\n"
          "  previousPrimary: aux\n  channel: ch\n"
          "- id: r-2\n  name: \"\"\n  masterClusterID: \"\"\n"));
  // "300" appears only as cycle_period_seconds in the input, so its absence shows that this field
  // is not printed.
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("300")));
  EXPECT_EQ(LastBody(), nlohmann::json::parse(R"({"secondary":false})"));

  // -s sets secondary to true in the body. CSV keeps the service's snake_case names as headers.
  RunResult secondary = sb.Run({"compute", "volume-groups", "relationship", "g-1", "-s", "-F", "csv"});
  EXPECT_EQ(secondary.status, 0) << secondary.err;
  EXPECT_EQ(LastBody(), nlohmann::json::parse(R"({"secondary":true})"));
  EXPECT_THAT(secondary.out,
              ::testing::StartsWith("id,name,master_cluster_id,master_cluster_name,master_vdisk_id,"));
}

// With no relationships, nothing is printed. An unknown format gives a message without the format
// name, unlike describe and list. A 404 description is reported under the relationship header.
TEST_F(GroupReplication, RelationshipOfAGroupWithoutAnyAndFailures) {
  fake.On("POST", kGroups + "/g-1/relationship", {200, R"({"group-relationships":[]})"});
  RunResult none = sb.Run({"compute", "volume-groups", "relationship", "g-1"});
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.err, "");
  EXPECT_THAT(none.out, ::testing::Not(HasSubstr("id")));

  RunResult bad = sb.Run({"compute", "volume-groups", "relationship", "g-1", "--format", "xml"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "[error] error formatting results\n");

  fake.On("POST", kGroups + "/nope/relationship", {404, R"({"description":"volume group nope not found"})"});
  RunResult missing = sb.Run({"compute", "volume-groups", "relationship", "nope"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(
      missing.err,
      "[error] Error while doing 'relationship' on \"nope\" volume group:\n volume group nope not found\n");
}

// The question always goes to stderr, whatever the answer. Only "1" and "Y" confirm, so "yes",
// empty input and "0" all refuse. A refusal prints "volume group not reset" with status 1 and
// sends nothing.
TEST_F(GroupReplication, ResetAsksUnlessQuiet) {
  fake.On("POST", kGroups + "/g-1/reset", {202, "{}"});
  const std::string question =
      "[warning] WARNING: reset of volume group \"g-1\", are you sure ? (1=yes/[0=no])\n";
  struct Case {
    std::vector<std::string> flags;
    std::string answer;
    bool sent;
  };
  // --quiet=false still asks, just as no flag does. Only -q, checked after the loop, skips the
  // question.
  const std::vector<Case> cases = {
      {{}, "1\n", true},
      {{}, "Y\n", true},
      {{}, "yes\n", false},
      {{}, "", false},
      {{"--quiet=false"}, "0\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.flags) + " " + c.answer);
    // Clear drops the recorded requests but keeps the routes, so a later case that expects a send
    // still gets the 202. The empty-requests check therefore covers only this case.
    fake.Clear();
    std::vector<std::string> args = {"compute", "volume-groups", "reset", "g-1"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    RunResult r = sb.Run(args, c.answer);
    EXPECT_EQ(r.err, question);
    if (c.sent) {
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.out, "volume group reset request in process\n");
      // A confirmed reset posts {"status":"available"} to the group's reset path.
      EXPECT_EQ(LastBody(), nlohmann::json::parse(R"({"status":"available"})"));
    } else {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "volume group not reset\n");
      EXPECT_TRUE(fake.Requests().empty());
    }
  }

  fake.Clear();
  RunResult quiet = sb.Run({"compute", "volume-groups", "reset", "g-1", "-q"});
  EXPECT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"POST " + kGroups + "/g-1/reset"}));
}

// start sends its second argument as "primary". stop sends "access" as false by default and true
// with -a.
TEST_F(GroupReplication, StartAndStopSendTheirBodies) {
  fake.On("POST", kGroups + "/g-1/start", {202, "{}"});
  fake.On("POST", kGroups + "/g-1/stop", {202, "{}"});
  struct Case {
    std::vector<std::string> args;
    std::string target, body, out;
  };
  const std::vector<Case> cases = {
      {{"start", "g-1", "master"},
       "/g-1/start",
       R"({"primary":"master"})",
       "volume group start request in process\n"},
      {{"start", "g-1", "aux"},
       "/g-1/start",
       R"({"primary":"aux"})",
       "volume group start request in process\n"},
      {{"stop", "g-1"}, "/g-1/stop", R"({"access":false})", "volume group stop request in process\n"},
      {{"stop", "g-1", "-a"}, "/g-1/stop", R"({"access":true})", "volume group stop request in process\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    fake.Clear();
    std::vector<std::string> args = {"compute", "volume-groups"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    // Exactly one POST per case, to the verb's own path under the group.
    EXPECT_EQ(Targets(), (std::vector<std::string>{"POST " + kGroups + c.target}));
    EXPECT_EQ(LastBody(), nlohmann::json::parse(c.body));
  }
}

// The primary must be exactly "master" or "aux": capitalised forms and the empty string are
// refused by the command. A missing second argument is refused by the parser. Neither case sends
// anything.
TEST_F(GroupReplication, StartTakesOnlyMasterOrAuxAndFailuresAreReported) {
  for (const std::string primary : {"Master", "AUX", ""}) {
    RunResult r = sb.Run({"compute", "volume-groups", "start", "g-1", primary});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "[error] second argument must be master or aux\n");
  }
  RunResult one = sb.Run({"compute", "volume-groups", "start", "g-1"});
  EXPECT_EQ(one.status, 1);
  EXPECT_THAT(one.err, ::testing::StartsWith("Error: accepts 2 arg(s), received 1\n"));
  EXPECT_TRUE(fake.Requests().empty());

  // Service failures on start and stop show the description under a header naming the verb and the
  // group.
  fake.On("POST", kGroups + "/g-1/start", {500, R"({"description":"replication broken"})"});
  fake.On("POST", kGroups + "/g-1/stop", {404, R"({"description":"volume group g-1 not found"})"});
  RunResult start = sb.Run({"compute", "volume-groups", "start", "g-1", "aux"});
  EXPECT_EQ(start.status, 1);
  EXPECT_EQ(start.err, "[error] Error while doing 'start' on \"g-1\" volume group:\n replication broken\n");
  RunResult stop = sb.Run({"compute", "volume-groups", "stop", "g-1"});
  EXPECT_EQ(stop.status, 1);
  EXPECT_EQ(stop.err,
            "[error] Error while doing 'stop' on \"g-1\" volume group:\n volume group g-1 not found\n");
}

}  // namespace
}  // namespace vgroups_e2e

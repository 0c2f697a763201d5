// `compute volume-groups describe` and `list` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/vgroups/vgroups_fixture.h"

namespace vgroups_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using VolumeGroupsDescribe = VolumeGroups;
using VolumeGroupsList = VolumeGroups;

// The YAML for FullGroup("g-1", "g"): keys in a fixed order, with the lists written as "- " items.
const std::string kDetailYAML =
    "name: g\nid: g-1\navailabilityZone: zone-a\ndescription: nightly\ngroupType: replication\ncloudID: "
    "ci-1\n"
    "replicationStatus: enabled\nstatus: available\nvolumeTypes:\n- tier1\n- tier3\nvolumes:\n- v-1\n- v-2\n";

// Describe checks one group in each format. The default is YAML, and JSON is compared after
// parsing, so key order and spacing do not matter.
TEST_F(VolumeGroupsDescribe, ShowsTheGroupInEachFormat) {
  Known({FullGroup("g-1", "g")});
  RunResult yaml = sb.Run({"compute", "volume-groups", "describe", "g-1"});
  EXPECT_EQ(yaml.status, 0) << yaml.err;
  EXPECT_EQ(yaml.out, kDetailYAML);
  EXPECT_EQ(yaml.err, "");
  // The Targets check after the first run shows describe sends a single GET by the given argument,
  // without listing the groups first.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kGroups + "/g-1"}));

  RunResult json = sb.Run({"compute", "volume-groups", "describe", "g-1", "--format", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out),
            nlohmann::json::parse(
                R"({"name":"g","id":"g-1","availabilityZone":"zone-a","description":"nightly",)"
                R"("groupType":"replication","cloudID":"ci-1","replicationStatus":"enabled",)"
                R"("status":"available","volumeTypes":["tier1","tier3"],"volumes":["v-1","v-2"]})"));

  RunResult csv = sb.Run({"compute", "volume-groups", "describe", "g-1", "-F", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  // In CSV the headers are snake_case, unlike the camelCase YAML and JSON keys. Only the header
  // line is checked.
  EXPECT_THAT(csv.out, ::testing::StartsWith("name,id,availability_zone,description,group_type,cloud_id,"
                                             "replication_status,status,volume_types,volumes\n"));

  // An unknown format gives status 1 with empty stdout, and the error names the format it
  // rejected.
  RunResult bad = sb.Run({"compute", "volume-groups", "describe", "g-1", "--format", "xml"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "[error] error formatting group: unsupported format=xml\n");
}

// When the answer has no name or id, YAML shows them as quoted empty strings "". A null volumes
// list is accepted.
TEST_F(VolumeGroupsDescribe, AnAnswerWithoutIDOrNameShowsEmptyFields) {
  fake.On("GET", kGroups + "/odd", {200, R"({"status":"error","volumes":null})"});
  RunResult r = sb.Run({"compute", "volume-groups", "describe", "odd"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, ::testing::StartsWith("name: \"\"\nid: \"\"\n"));
  EXPECT_THAT(r.out, HasSubstr("status: error\n"));
}

// The message for a missing group adds advice to run the list command, and its header spells
// "Volume group" with a capital V.
TEST_F(VolumeGroupsDescribe, AMissingGroupGivesAdvice) {
  fake.On("GET", kGroups + "/nope", {404, R"({"description":"volume group nope not found"})"});
  RunResult r = sb.Run({"compute", "volume-groups", "describe", "nope"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] Error while doing 'describe' on \"nope\" Volume group:\n volume group nope not found\n "
            "Verify the "
            "'volume-group' with the following command: \"quorva compute volume-groups list\"\n");

  RunResult two = sb.Run({"compute", "volume-groups", "describe", "a", "b"});
  EXPECT_EQ(two.status, 1);
  EXPECT_THAT(two.err, ::testing::StartsWith("Error: accepts 1 arg(s), received 2\n"));
}

// The columns are padded to the widest cell plus two spaces. For example, the Name column is
// "alpha" (5) + 2 = 7 wide, and Status is "available" (9) + 2 = 11. Every line keeps its trailing
// spaces, a group without a name gets a blank cell, and the stray "ignored" argument is accepted.
TEST_F(VolumeGroupsList, ListsTheGroupsInTheServicesOrder) {
  nlohmann::json noName = {{"id", "g-3"}, {"status", "creating"}};
  fake.On(
      "GET", kGroups,
      {200,
       nlohmann::json({{"groups", {FullGroup("g-2", "beta"), FullGroup("g-1", "alpha"), noName}}}).dump()});
  RunResult r = sb.Run({"compute", "volume-groups", "list", "ignored"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Name   Volume Group ID  Status     Replication Status  \n"
            "beta   g-2              available  enabled             \n"
            "alpha  g-1              available  enabled             \n"
            "       g-3              creating                       \n");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kGroups}));

  RunResult csv = sb.Run({"compute", "volume-groups", "list", "--format", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_THAT(csv.out,
              ::testing::StartsWith("name,id,status,replication_status\nbeta,g-2,available,enabled\n"));

  RunResult bad = sb.Run({"compute", "volume-groups", "list", "--format", "xml"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "[error] error formatting groups: unsupported format=xml\n");
}

// An empty list prints no header at all. A 500 answer's "message" field serves as the explanation.
TEST_F(VolumeGroupsList, NoGroupsAndFailures) {
  fake.On("GET", kGroups, {200, R"({"groups":[]})"});
  RunResult none = sb.Run({"compute", "volume-groups", "list"});
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.err, "");
  EXPECT_THAT(none.out, ::testing::Not(HasSubstr("Name")));

  fake.On("GET", kGroups, {500, R"({"message":"storage down"})"});
  RunResult down = sb.Run({"compute", "volume-groups", "list"});
  EXPECT_EQ(down.status, 1);
  EXPECT_EQ(down.out, "");
  EXPECT_EQ(down.err, "[error] Error while doing 'list' on volume group:\n storage down\n");
}

// With no verb, or an unknown one, the group's help goes to stdout with status 1. Each verb is
// matched indented by two spaces and followed by a space, so one verb name cannot match inside
// another.
TEST_F(VolumeGroupsList, TheGroupAloneShowsItsHelp) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"compute", "volume-groups"}, {"compute", "volume-groups", "nonsense"}}) {
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, ::testing::StartsWith("Volume group commands\n"));
    for (const char* verb : {"add-volumes", "create", "delete", "describe", "list", "relationship",
                             "remove-volumes", "reset", "start", "stop", "update"}) {
      EXPECT_THAT(r.out, HasSubstr(std::string("  ") + verb + " "));
    }
  }
  // The parent command's help lists volume-groups with its short description.
  EXPECT_THAT(sb.Run({"compute", "--help"}).out, HasSubstr("\n  volume-groups Volume group commands\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace vgroups_e2e

// `compute volume-groups update`, `add-volumes` and `remove-volumes` through the binary: each body
// carries the group's name, read first where the command is not given a new one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/vgroups/vgroups_fixture.h"

namespace vgroups_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using VolumeGroupsUpdate = VolumeGroups;
using VolumeGroupsMembers = VolumeGroups;

// With --name, nothing is read first. The PUT goes to the old name with the new name in the body,
// and addVolumes and removeVolumes are sent as null. The group is then read back by the new name,
// and the printed name "g" comes from that read, not from the arguments.
TEST_F(VolumeGroupsUpdate, ARenameSendsTheNewNameAndReadsTheGroupBackByIt) {
  fake.On("PUT", kGroups + "/g1", {202, "{}"});
  Known({FullGroup("g2", "g")});
  RunResult r = sb.Run({"compute", "volume-groups", "update", "g1", "--name", "g2", "-d", "weekly"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "volume group updated\nname: g\nid: g2\navailabilityZone: zone-a\ndescription: nightly\n"
            "groupType: replication\ncloudID: ci-1\nreplicationStatus: enabled\nstatus: available\n"
            "volumeTypes:\n- tier1\n- tier3\nvolumes:\n- v-1\n- v-2\n");
  EXPECT_EQ(r.err, "");
  // Two requests in this order: the change, then the read-back by the new name.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"PUT " + kGroups + "/g1", "GET " + kGroups + "/g2"}));
  EXPECT_EQ(nlohmann::json::parse(fake.Requests()[0].body),
            nlohmann::json::parse(R"({"volumeGroupName":"g2","description":"weekly","addVolumes":null,)"
                                  R"("removeVolumes":null})"));
}

// Without --name, the group is read first to learn its name, which makes three requests. A group
// without a name gets the argument itself ("g-2") as its name.
TEST_F(VolumeGroupsUpdate, ADescriptionAloneKeepsTheNameTheGroupHas) {
  // Given by its ID, the group keeps its name; a group the service knows without a name gets the
  // argument.
  Known({FullGroup("g-1", "nightly set"), {{"id", "g-2"}}});
  fake.On("PUT", kGroups + "/g-1", {202, "{}"});
  fake.On("PUT", kGroups + "/g-2", {202, "{}"});
  for (const auto& [group, sentName] :
       std::vector<std::pair<std::string, std::string>>{{"g-1", "nightly set"}, {"g-2", "g-2"}}) {
    SCOPED_TRACE(group);
    fake.Clear();
    RunResult r = sb.Run({"compute", "volume-groups", "update", group, "--description", "d2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, ::testing::StartsWith("volume group updated\n"));
    EXPECT_EQ(Targets(),
              (std::vector<std::string>{"GET " + kGroups + "/" + group, "PUT " + kGroups + "/" + group,
                                        "GET " + kGroups + "/" + group}));
    // Requests()[1] is the PUT between the two reads.
    EXPECT_EQ(nlohmann::json::parse(fake.Requests()[1].body), (nlohmann::json{{"volumeGroupName", sentName},
                                                                              {"description", "d2"},
                                                                              {"addVolumes", nullptr},
                                                                              {"removeVolumes", nullptr}}));
  }
}

// An empty description or an empty name counts as no change. Both are refused before any request.
TEST_F(VolumeGroupsUpdate, NeedsAChange) {
  for (const std::vector<std::string>& flags : {std::vector<std::string>{}, {"-d", ""}, {"--name="}}) {
    std::vector<std::string> args = {"compute", "volume-groups", "update", "g"};
    args.insert(args.end(), flags.begin(), flags.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(
        r.err,
        "[error] Error: at least one change required of the following: \"--name\", \"--description\"\n");
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// A failed first read stops everything after one GET. A refused PUT reports the "message" field.
// Neither run prints anything to stdout.
TEST_F(VolumeGroupsUpdate, FailuresOfTheReadTheChangeAndTheReadBack) {
  fake.On("GET", kGroups + "/gone", {404, R"({"description":"volume group gone not found"})"});
  RunResult unread = sb.Run({"compute", "volume-groups", "update", "gone", "-d", "x"});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err,
            "[error] Error while doing 'update' on \"gone\" volume group:\n volume group gone not found\n");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kGroups + "/gone"}));

  fake.Clear();
  // With -n given, no initial GET is made, so the PUT is the first request and its 400 ends the
  // run.
  fake.On("PUT", kGroups + "/g", {400, R"({"message":"name in use"})"});
  RunResult refused = sb.Run({"compute", "volume-groups", "update", "g", "-n", "h"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "[error] Error while doing 'update' on \"g\" volume group:\n name in use\n");

  // The change stays made when the read-back fails: the error's own text is a warning, and the
  // update has succeeded.
  fake.On("PUT", kGroups + "/g", {202, "{}"});
  // With the PUT now succeeding, the read-back 404 becomes a warning that carries the raw error
  // text, including the path template and the body. The status stays 0.
  fake.On("GET", kGroups + "/h", {404, R"({"description":"not yet"})"});
  RunResult unshown = sb.Run({"compute", "volume-groups", "update", "g", "-n", "h"});
  EXPECT_EQ(unshown.status, 0);
  EXPECT_EQ(unshown.out, "volume group updated\n");
  EXPECT_EQ(
      unshown.err,
      "[warning] error retrieving detail: [GET /quorva/v1/cloud-instances/{cloud_instance_id}/volume-groups/"
      "{volume_group_id}][404] quorvaV1VolumeGroupsGetNotFound {\"description\":\"not yet\"}\n");
}

// Each verb reads the group to get its name ("nightly"), then PUTs the volumes under its own key
// and null under the other. -v and --volume= both add to the list.
TEST_F(VolumeGroupsMembers, AddAndRemoveSendTheVolumesUnderTheGroupsName) {
  Known({FullGroup("g-1", "nightly")});
  fake.On("PUT", kGroups + "/g-1", {202, "{}"});
  struct Case {
    std::string verb, key, outcome;
  };
  for (const Case& c : {Case{"add-volumes", "addVolumes", "volume add request in process\n"},
                        Case{"remove-volumes", "removeVolumes", "volume remove request in process\n"}}) {
    SCOPED_TRACE(c.verb);
    fake.Clear();
    RunResult r = sb.Run({"compute", "volume-groups", c.verb, "g-1", "-v", "v-3", "--volume=v-4"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.outcome);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kGroups + "/g-1", "PUT " + kGroups + "/g-1"}));
    nlohmann::json want = {
        {"volumeGroupName", "nightly"}, {"addVolumes", nullptr}, {"removeVolumes", nullptr}};
    // The two volumes go into the key that belongs to this verb, in the order given.
    want[c.key] = {"v-3", "v-4"};
    EXPECT_EQ(LastBody(), want);
  }
}

// Without volumes, the command fails locally with no request. When the group cannot be read, only
// the GET is sent. A 500 on the PUT shows its "error" field as the explanation.
TEST_F(VolumeGroupsMembers, NeedVolumesAndAReadableGroup) {
  fake.On("GET", kGroups + "/gone", {404, R"({"description":"volume group gone not found"})"});
  for (const std::string verb : {"add-volumes", "remove-volumes"}) {
    SCOPED_TRACE(verb);
    fake.Clear();
    RunResult none = sb.Run({"compute", "volume-groups", verb, "g-1"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "[error] must specify at least one volume\n");
    EXPECT_TRUE(fake.Requests().empty());

    RunResult unread = sb.Run({"compute", "volume-groups", verb, "gone", "-v", "v-1"});
    EXPECT_EQ(unread.status, 1);
    EXPECT_EQ(unread.err, "[error] Error while doing '" + verb +
                              "' on \"gone\" volume group:\n volume group gone not found\n");
    EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kGroups + "/gone"}));
  }
  Known({FullGroup("g-1", "nightly")});
  fake.On("PUT", kGroups + "/g-1", {500, R"({"error":"busy"})"});
  RunResult busy = sb.Run({"compute", "volume-groups", "add-volumes", "g-1", "-v", "v-1"});
  EXPECT_EQ(busy.status, 1);
  EXPECT_EQ(busy.err, "[error] Error while doing 'add-volumes' on \"g-1\" volume group:\n busy\n");
}

}  // namespace
}  // namespace vgroups_e2e

// `compute volumes replication create-aux-group` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/replication/replication_fixture.h"

namespace replication_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using CreateAuxGroup = VolumeReplication;

// Every create-aux-group run posts here, whatever the group name or flags.
const std::string kAux = kCloud + "/volume-groups/auxgroup";

// A 202 answer prints the in-process message. The body then carries an empty volumes array and no
// dryRun key at all, rather than false.
TEST_F(CreateAuxGroup, AsksForTheGroupOfTheSourceCloudInstance) {
  fake.On("POST", kAux, {202, R"({"id":"g-9","volumeGroupName":"aux-g"})"});
  RunResult r = Run({"create-aux-group", "g", "--source", "ci-0"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "aux group creation in process\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Targets(), (std::vector<std::string>{"POST " + kAux}));
  // No volumes: an empty list; no dry run: the key left out.
  EXPECT_EQ(LastBody(),
            nlohmann::json::parse(R"({"sourceCloudID":"ci-0","sourceVolumeGroupName":"g","volumes":[]})"));

  // A dry-run answer to a real creation is not shown.
  fake.On("POST", kAux, {200, R"({"groupName":"aux-g","volumes":["a"]})"});
  // The 200 answer is shaped like a dry-run result, but without --dry-run the output is still the
  // in-process line. Short flags repeat, and the volumes keep the order typed (v-2 before v-1),
  // not sorted.
  RunResult answered = Run({"create-aux-group", "g", "-s", "ci-0", "-v", "v-2", "-v", "v-1"});
  EXPECT_EQ(answered.status, 0) << answered.err;
  EXPECT_EQ(answered.out, "aux group creation in process\n");
  EXPECT_EQ(LastBody()["volumes"], nlohmann::json::parse(R"(["v-2","v-1"])"));
}

// With --dry-run, the body gains "dryRun":true. The output lists the answer's groupName and then
// each volume indented, in the answer's order (v-3, v-1, v-2).
TEST_F(CreateAuxGroup, ADryRunShowsWhatWouldBeCreated) {
  fake.On("POST", kAux, {200, R"({"groupName":"aux-g","volumes":["v-3","v-1","v-2"]})"});
  RunResult r = Run({"create-aux-group", "g", "--source", "ci-0", "--dry-run"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "would create group aux-g with volumes:\n  v-3\n  v-1\n  v-2\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(LastBody(),
            nlohmann::json::parse(
                R"({"dryRun":true,"sourceCloudID":"ci-0","sourceVolumeGroupName":"g","volumes":[]})"));

  // Accepted instead of answered: the dry run failed.
  fake.On("POST", kAux, {202, R"({"id":"g-9"})"});
  // Short -d means the same as --dry-run. A 202 answer means no result came back, so the run fails
  // with status 1 and nothing on stdout.
  RunResult accepted = Run({"create-aux-group", "g", "--source", "ci-0", "-d"});
  EXPECT_EQ(accepted.status, 1);
  EXPECT_EQ(accepted.out, "");
  EXPECT_EQ(accepted.err, "[error] error executing dry-run\n");
}

TEST_F(CreateAuxGroup, NeedsASourceAndReportsAFailureTwice) {
  // A missing --source is the command's own check, printed with the "[error]" prefix. A missing
  // group name fails earlier, in the framework's argument count.
  RunResult noSource = Run({"create-aux-group", "g", "-v", "v-1"});
  EXPECT_EQ(noSource.status, 1);
  EXPECT_EQ(noSource.err, "[error] --source value required\n");
  RunResult noGroup = Run({"create-aux-group", "--source", "ci-0"});
  EXPECT_EQ(noGroup.status, 1);
  EXPECT_THAT(noGroup.err, ::testing::StartsWith("Error: accepts 1 arg(s), received 0\n"));
  // Neither rejected run reaches the service.
  EXPECT_TRUE(fake.Requests().empty());

  // A service failure appears twice: first the client's line, with the route template, status and
  // operation name, then the command's summary using the answer's description.
  fake.On("POST", kAux, {404, R"({"description":"source group g not found"})"});
  RunResult r = Run({"create-aux-group", "g", "--source", "ci-0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] [POST "
            "/quorva/v1/cloud-instances/{cloud_instance_id}/"
            "volume-groups/auxgroup][404] "
            "quorvaV1VolumeGroupsAuxgroupPostNotFound "
            "{\"description\":\"source group g not found\"}\n"
            "[error] Error while doing 'create-aux-group' on \"g\" "
            "volume group:\n source group g not found\n");
}

}  // namespace
}  // namespace replication_e2e

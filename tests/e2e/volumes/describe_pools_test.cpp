// `compute volumes describe` and `list-pools` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/volumes/volumes_fixture.h"

namespace volumes_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using VolumesDescribe = Volumes;
using VolumesPools = Volumes;

// The route of the storage pool listing under the cloud instance.
const std::string kPools = kCloud + "/storage-capacity/storage-pools";

TEST_F(VolumesDescribe, ShowsTheVolumeInFull) {
  // A volume with only an ID, size and types, used to show how fields the answer lacks are
  // printed.
  nlohmann::json sparse = {
      {"volumeID", "v-2"}, {"size", 10.9}, {"diskType", "tier1"}, {"volumeType", "HDD-abc"}};
  Known({FullVolume("v-1", "a"), sparse});
  // YAML is the default format; the keys come out in a fixed order starting with volumeID, name
  // and cloudID.
  RunResult yaml = sb.Run({"compute", "volumes", "describe", "v-1"});
  EXPECT_EQ(yaml.status, 0) << yaml.err;
  EXPECT_THAT(yaml.out, StartsWith("volumeID: v-1\nname: a\ncloudID: ci-1\nstorageType: tier1\nsize: 20\n"));
  EXPECT_THAT(yaml.out,
              HasSubstr("instanceIDs:\n- vm-1\n- vm-2\ncreationDate: \"2024-05-01T08:30:00.000Z\"\n"));

  // Fields the answer lacks are empty; HDD-abc shows as standard; 10.9 GB as 10.
  RunResult json = sb.Run({"compute", "volumes", "describe", "v-2", "-F", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  // cloudID is filled from the configuration, missing strings are empty, booleans are false and
  // instanceIDs is an empty list.
  EXPECT_EQ(nlohmann::json::parse(json.out),
            nlohmann::json::parse(
                R"({"volumeID":"v-2","name":"","cloudID":"ci-1","storageType":"standard","size":10,)"
                R"("shareable":false,"bootable":false,"state":"","instanceIDs":[],)"
                R"("creationDate":"","updateDate":"","ioThrottleRate":"","wwn":"",)"
                R"("volumePool":"","volumeType":"HDD-abc","replicationStatus":"",)"
                R"("mirroringState":"","auxVolumeName":"","masterVolumeName":"",)"
                R"("consistencyGroupName":"","groupID":""})"));
}

TEST_F(VolumesDescribe, AMissingVolumeGivesAdvice) {
  // The 404 description is shown, followed by advice to run the list command.
  fake.On("GET", kVols + "/nope", {404, R"({"description":"no such volume"})"});
  RunResult r = sb.Run({"compute", "volumes", "describe", "nope"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(
      r.err,
      "[error] Error while doing 'describe' on \"nope\" Volume:\n no such volume\n Verify the 'Volume' with "
      "the following command: \"quorva compute volumes list\"\n");
  // A name that is no single path segment is refused before sending: a/b goes encoded, .. not at all.
  fake.Clear();
  // a/b is sent as one encoded segment and fails on the unanswered route, while .. is refused
  // before any request, so only one target is recorded.
  EXPECT_EQ(sb.Run({"compute", "volumes", "describe", "a/b"}).status, 1);
  EXPECT_EQ(sb.Run({"compute", "volumes", "describe", ".."}).status, 1);
  EXPECT_EQ(Targets(), std::vector<std::string>{"GET " + kVols + "/a%2Fb"});
}

TEST_F(VolumesPools, MergesTheTypesOfEachPool) {
  // poolA appears twice and there is a null entry. Merging keeps the first poolA's numbers (10 and
  // 100, not 99 and 999) and its replication flag, and adds tier1 to its types. Types print sorted
  // (tier1,tier3), rows sort by pool name and the null entry is skipped.
  fake.On(
      "GET", kPools,
      {200, R"({"storagePoolsCapacity":[)"
            R"({"poolName":"poolB","storageType":"tier1","maxAllocationSize":5,"totalCapacity":50},)"
            R"({"poolName":"poolA","storageType":"tier3","maxAllocationSize":10,"totalCapacity":100,)"
            R"("replicationEnabledFlag":true},null,)"
            R"({"poolName":"poolA","storageType":"tier1","maxAllocationSize":99,"totalCapacity":999}]})"});
  // spools is an alias, and the extra positional word is accepted without complaint.
  for (const std::string word : {"list-pools", "spools"}) {
    RunResult r = sb.Run({"compute", "volumes", word, "ignored"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Pool Name  Storage Type  Max Allocation Size  Total Capacity  Replication Capable  \n"
              "poolA      tier1,tier3   10                   100             true                 \n"
              "poolB      tier1         5                    50              false                \n");
  }
  fake.On("GET", kPools, {200, R"({"storagePoolsCapacity":[]})"});
  // An empty pool list prints a blank line.
  EXPECT_EQ(sb.Run({"compute", "volumes", "list-pools"}).out, "\n");
}

TEST_F(VolumesPools, FailuresAndAMissingToken) {
  fake.On("GET", kPools, {500, R"({"description":"down"})"});
  // A 500 ends with status 1 and a storage pool error prefix.
  RunResult r = sb.Run({"compute", "volumes", "list-pools"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("[error] unable to retrieve storage pools: "));
  SignOut();
  // Without a token the command ends with status 2, apart from service failures.
  EXPECT_EQ(sb.Run({"compute", "volumes", "list-pools"}).status, 2);
}

}  // namespace
}  // namespace volumes_e2e

// `compute volumes delete` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/volumes/volumes_fixture.h"

namespace volumes_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

// Every volume can be read by its ID and deleted with a 200, so each test only overrides the
// answers it needs to fail.
class VolumesDelete : public Volumes {
 protected:
  void SetUp() override {
    Volumes::SetUp();
    Known({FullVolume("v-1", "a"), FullVolume("v-2", "b"), FullVolume("v-3", "c")});
    for (const char* id : {"v-1", "v-2", "v-3"}) fake.On("DELETE", kVols + "/" + id, {200, "{}"});
  }
};

TEST_F(VolumesDelete, AsksForEachAndARefusalIsNoFailure) {
  // --quiet=false asks as well.
  RunResult r = sb.Run({"compute", "volumes", "delete", "v-1", "v-2", "v-3", "--quiet=false"}, "1\n0\ny\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "\"v-1\" Volume deleted\n\"v-3\" Volume deleted\n2 Volume(s) out of 3 have been deleted\n");
  EXPECT_EQ(r.err,
            "[warning] WARNING: deletion of volume \"v-1\", are you sure ? (1=yes/[0=no])\n"
            "[warning] WARNING: deletion of volume \"v-2\", are you sure ? (1=yes/[0=no])\n"
            "[warning] WARNING: deletion of volume \"v-3\", are you sure ? (1=yes/[0=no])\n"
            "[warning] Deletion of \"v-2\" Volume canceled\n\n");
  // Each confirmed volume is read before it is deleted. The refused v-2 gets no request at all, so
  // the prompt comes before the lookup.
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVols + "/v-1", "DELETE " + kVols + "/v-1",
                                                 "GET " + kVols + "/v-3", "DELETE " + kVols + "/v-3"}));
  // One volume: only its line.
  RunResult one = sb.Run({"compute", "volumes", "delete", "-q", "v-2"});
  EXPECT_EQ(one.status, 0) << one.err;
  // With a single volume and -q there is no prompt and no "out of" summary line.
  EXPECT_EQ(one.out, "\"v-2\" Volume deleted\n");
}

// The lookup of nope fails with 404 and the DELETE of v-2 fails with 400. The success for v-3
// prints first on stdout. Both failures are reported together on stderr, followed by the summary 1
// out of 3.
TEST_F(VolumesDelete, FailuresAreReportedAfterTheOthers) {
  fake.On("GET", kVols + "/nope", {404, R"({"description":"nope not found"})"});
  fake.On("DELETE", kVols + "/v-2", {400, R"({"description":"v-2 is attached"})"});
  RunResult r = sb.Run({"compute", "volumes", "delete", "nope", "v-2", "v-3", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "\"v-3\" Volume deleted\n");
  EXPECT_EQ(r.err,
            "[error] Error while doing 'delete' on \"nope v-2\" Volume(s):\n "
            "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}][404] "
            "quorvaCloudinstancesVolumesGetNotFound {\"description\":\"nope not found\"}\n"
            "\"v-2\" Volume was not deleted:\n v-2 is attached\n\n 1 Volume(s) out of 3 have been deleted\n");

  RunResult one = sb.Run({"compute", "volumes", "delete", "v-2", "-q"});
  EXPECT_EQ(one.status, 1);
  // When the one volume fails, the summary still appears, inside the error output.
  EXPECT_THAT(one.err, HasSubstr("\n 0 Volume(s) out of 1 have been deleted\n"));
}

TEST_F(VolumesDelete, NeedsANameAndCompletesThem) {
  RunResult none = sb.Run({"compute", "volumes", "delete"});
  EXPECT_EQ(none.status, 1);
  // The missing-argument error also suggests the list command for finding names.
  EXPECT_THAT(none.err,
              HasSubstr("required argument not set:\n- VolumeName\n\nTo help determie the arguments to pass "
                        "use the following command:\n- quorva compute volumes list\n"));
  // Names are completed from the listing. The null entry and the entry without a name are skipped,
  // and the ":4" line closes the completion output.
  fake.On("GET", kVols, {200, R"({"volumes":[{"name":"a"},null,{"volumeID":"no-name"},{"name":"b"}]})"});
  for (const std::string verb : {"delete", "describe", "update", "retype"}) {
    // SRT_ENABLED makes retype available, so all four verbs can be completed.
    sb.env["SRT_ENABLED"] = "true";
    RunResult r = sb.Run({"__complete", "compute", "volumes", verb, ""});
    EXPECT_EQ(r.out, "a\nb\n:4\n") << verb;
  }
  RunResult affinity = sb.Run({"__complete", "compute", "volumes", "create", "x", "--affinityVolume", ""});
  EXPECT_EQ(affinity.out, "a\nb\n:4\n");
  fake.On("GET", kCloud + "/storage-capacity/storage-pools",
          {200, R"({"storagePoolsCapacity":[{"poolName":"p2"},{"poolName":""},{"poolName":"p1"}]})"});
  RunResult pools = sb.Run({"__complete", "compute", "volumes", "create", "x", "--volumePool", ""});
  EXPECT_EQ(pools.out, "p2\np1\n:4\n");
}

}  // namespace
}  // namespace volumes_e2e

// The `compute volumes` group: its help on a bare run or an unknown word, and the retype gate.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/volumes/volumes_fixture.h"

namespace volumes_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using VolumesGroup = Volumes;

TEST_F(VolumesGroup, BareOrMistypedPrintsTheHelpAndFails) {
  // Both a bare group and a misspelled verb print the group help on stdout and exit 1, offer no
  // "Did you mean" suggestion and leave retype out of the list.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"compute", "volumes"}, {"compute", "volumes", "lsit"}}) {
    RunResult r = sb.Run(words);
    EXPECT_EQ(r.status, 1) << words.back();
    EXPECT_THAT(r.out, StartsWith("Volume management commands.\n\n You can create more data volumes"));
    EXPECT_THAT(r.out, HasSubstr("  list-pools  List Volume Pools\n"));
    EXPECT_THAT(r.out, Not(HasSubstr("retype")));
    EXPECT_THAT(r.out + r.err, Not(HasSubstr("Did you mean")));
  }
  // None of these runs sends a request.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(VolumesGroup, RetypeJoinsOnlyWithTheFeature) {
  // Without SRT_ENABLED, retype is an unknown word and falls back to the group help.
  RunResult off = sb.Run({"compute", "volumes", "retype", "v-1"});
  EXPECT_EQ(off.status, 1);
  EXPECT_THAT(off.out, StartsWith("Volume management commands."));

  sb.env["SRT_ENABLED"] = "true";
  fake.On("POST", kVols + "/v-1/action", {202, "{}"});
  // Retyping first reads the cloud instance and its storage types, then POSTs the action for the
  // volume; the fake answers all three.
  fake.On("GET", kCloud, {200, R"({"cloudInstanceID":"ci-1","region":"us-east1"})"});
  fake.On("GET", kCloud + "/storage-types", {200, R"({"us-east":[{"type":"tier1","state":"active"}]})"});
  RunResult on = sb.Run({"compute", "volumes", "retype", "v-1", "--type", "tier1"});
  EXPECT_EQ(on.status, 0) << on.err;
  EXPECT_EQ(on.out, "Successfully retyped volume v-1 setting storage type to tier1\n");
  RunResult help = sb.Run({"compute", "volumes"});
  // Once the feature is enabled, retype is listed in the group help as well.
  EXPECT_THAT(help.out, HasSubstr("  retype      Change the storage type and/or replication state"));
}

}  // namespace
}  // namespace volumes_e2e

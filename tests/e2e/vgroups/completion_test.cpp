// Volume-group names offered by the hidden completion request, for the commands that take them.

#include <gtest/gtest.h>

#include "e2e/vgroups/vgroups_fixture.h"

namespace vgroups_e2e {
namespace {

using quorva::testing::RunResult;

using VolumeGroupCompletion = VolumeGroups;

TEST_F(VolumeGroupCompletion, OffersTheNamesOfTheConfiguredCloudInstance) {
  fake.On("GET", kGroups,
          {200, R"({"groups":[{"id":"g-1","volumeGroupName":"a"},{"id":"no-name"},null,)"
                R"({"id":"g-3","volumeGroupName":""},{"id":"g-4","volumeGroupName":"b c"}]})"});
  for (const std::string verb : {"delete", "describe", "update"}) {
    fake.Clear();
    RunResult r = sb.Run({"__complete", "compute", "volume-groups", verb, ""});
    EXPECT_EQ(r.status, 0) << verb;
    EXPECT_EQ(r.out, "a\nb c\n:4\n") << verb;
    EXPECT_EQ(r.err, "") << verb;
    ASSERT_EQ(fake.Requests().size(), 1u) << verb;
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }
  // The other verbs offer none.
  fake.Clear();
  EXPECT_EQ(sb.Run({"__complete", "compute", "volume-groups", "reset", ""}).out, ":0\n");
  EXPECT_TRUE(fake.Requests().empty());

  // Without a cloud instance, or when the list fails, nothing is offered.
  fake.On("GET", kGroups, {500, "{}"});
  EXPECT_EQ(sb.Run({"__complete", "compute", "volume-groups", "describe", ""}).out, ":4\n");
  WriteConfig({{"tenantID", "t-1"}});
  EXPECT_EQ(sb.Run({"__complete", "compute", "volume-groups", "delete", "x"}).out, ":4\n");
  EXPECT_EQ(fake.Requests().size(), 1u);
}

}  // namespace
}  // namespace vgroups_e2e

// Names offered by the hidden completion request under `compute volumes replication`.

#include <gtest/gtest.h>

#include "e2e/replication/replication_fixture.h"

namespace replication_e2e {
namespace {

using quorva::testing::RunResult;

using ReplicationCompletion = VolumeReplication;

TEST_F(ReplicationCompletion, VolumeAndGroupNamesWhereTheyAreTaken) {
  fake.On("GET", kCloud + "/volumes",
          {200, R"({"volumes":[{"volumeID":"v-1","name":"data"},{"volumeID":"v-2"}]})"});
  fake.On("GET", kCloud + "/volume-groups",
          {200, R"({"groups":[{"id":"g-1","volumeGroupName":"nightly"}]})"});
  struct Case {
    std::vector<std::string> words;
    std::string out, listed;
  };
  const std::vector<Case> cases = {
      {{"enable", ""}, "data\n:4\n", kCloud + "/volumes"},
      {{"create-aux-group", ""}, "nightly\n:4\n", kCloud + "/volume-groups"},
      {{"create-aux-group", "g", "--volume", ""}, "data\n:4\n", kCloud + "/volumes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    fake.Clear();
    std::vector<std::string> args = {"__complete", "compute", "volumes", "replication"};
    args.insert(args.end(), c.words.begin(), c.words.end());
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    // ASSERT rather than EXPECT, so that LastRequest is never read when no request was recorded.
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().path, c.listed);
  }
  // disable and onboard offer nothing.
  fake.Clear();
  // A verb that takes no name ends with the ":0" directive line, not ":4", and makes no request.
  EXPECT_EQ(sb.Run({"__complete", "compute", "volumes", "replication", "disable", ""}).out, ":0\n");
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace replication_e2e

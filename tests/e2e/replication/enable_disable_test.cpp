// `compute volumes replication enable` and `disable` through the binary, and
// the group alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/replication/replication_fixture.h"

namespace replication_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using EnableDisable = VolumeReplication;

TEST_F(EnableDisable, SendTheReplicationSwitchAlone) {
  // The volume name "v 1" is percent-encoded as v%201 in the action path.
  fake.On("POST", kCloud + "/volumes/v%201/action", {202, "{}"});
  struct Case {
    std::string verb;
    bool enabled;
    std::string out;
  };
  // Both verbs hit the same route. Only the message and the replicationEnabled value differ.
  for (const Case& c : {Case{"enable", true, "replication enable request in process\n"},
                        Case{"disable", false, "replication disable request in process\n"}}) {
    SCOPED_TRACE(c.verb);
    fake.Clear();
    RunResult r = Run({c.verb, "v 1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Targets(), (std::vector<std::string>{"POST " + kCloud + "/volumes/v%201/action"}));
    // The body holds the switch and nothing else; other keys would break this equality.
    EXPECT_EQ(LastBody(), (nlohmann::json{{"replicationEnabled", c.enabled}}));
  }
}

TEST_F(EnableDisable, ReportFailuresAndArgumentCounts) {
  // Both verbs fail on this route. The message names the verb followed by " replication" and shows
  // the answer's description after a newline and a space.
  fake.On("POST", kCloud + "/volumes/nope/action", {404, R"({"description":"volume nope not found"})"});
  for (const std::string verb : {"enable", "disable"}) {
    SCOPED_TRACE(verb);
    RunResult r = Run({verb, "nope"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] Error while doing '" + verb +
                         " replication' on \"nope\" Volume:\n volume nope not found\n");

    // Two names are refused by the framework before any request, with its "accepts 1 arg(s)"
    // wording.
    RunResult two = Run({verb, "a", "b"});
    EXPECT_EQ(two.status, 1);
    EXPECT_THAT(two.err, ::testing::StartsWith("Error: accepts 1 arg(s), received 2\n"));
  }
}

// With no word, or an unknown one, the group prints its help to stdout and exits with status 1.
TEST_F(EnableDisable, TheGroupAloneShowsItsHelp) {
  for (const std::vector<std::string>& words : {std::vector<std::string>{}, {"nonsense"}}) {
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, ::testing::StartsWith("volume replication commands\n"));
    for (const char* verb : {"create-aux-group", "disable", "enable", "onboard"}) {
      // Each verb is matched with two leading spaces and a trailing space, the shape of a help
      // listing line.
      EXPECT_THAT(r.out, HasSubstr(std::string("  ") + verb + " "));
    }
  }
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace replication_e2e

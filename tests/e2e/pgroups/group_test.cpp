// What every `compute pgroups` command shares: the group's help, the argument counts, the
// configured cloud instance and the token.

#include "e2e/pgroups/pgroups_fixture.h"

namespace pgroups_e2e {
namespace {

using PGroupsGroup = PGroups;

// Running with no words and running with an unknown word both print the group's help to stdout and
// exit 1. The parent's help lists the group, and no request is made.
TEST_F(PGroupsGroup, RunAloneOrWithAnUnknownWordPrintsItsHelpAndFails) {
  for (const std::vector<std::string>& words : {std::vector<std::string>{}, {"nothing"}}) {
    RunResult r = PG(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(
        r.out, HasSubstr("\nPlacement Group management commands.\n\nPGroups may be created, deleted, listed, "
                         "and described.  VVM Instances\nmay be added to or removed from PGroups.\n"));
    EXPECT_THAT(r.out, HasSubstr("  remove      Remove Instance from Placement Group\n"));
  }
  RunResult r = sb.Run({"compute", "--help"});
  EXPECT_THAT(r.out, HasSubstr("  pgroups       Placement Groups management commands\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

// Counts are checked before any configuration or request: add, create and remove take 2, while
// delete and describe take 1. The error is followed by usage naming the subcommand. list is absent
// because it accepts extra words.
TEST_F(PGroupsGroup, AWrongArgumentCountIsRefusedByTheFramework) {
  struct Case {
    std::vector<std::string> words;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"add", "web"}, "Error: accepts 2 arg(s), received 1\n"},
      {{"create", "db"}, "Error: accepts 2 arg(s), received 1\n"},
      {{"delete"}, "Error: accepts 1 arg(s), received 0\n"},
      {{"describe", "a", "b"}, "Error: accepts 1 arg(s), received 2\n"},
      {{"remove", "web", "i-1", "i-2"}, "Error: accepts 2 arg(s), received 3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0]);
    RunResult r = PG(c.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.starts_with(c.err + "Usage:\n  quorva compute pgroups " + c.words[0])) << r.err;
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(PGroupsGroup, WithoutACloudInstanceNothingIsSent) {
  // A tenant but no cloudID.
  WriteConfig({{"tenantID", "t-1"}});
  // All six commands fail with status 1 and kNoCloud before sending anything.
  for (const std::vector<std::string>& words : {std::vector<std::string>{"list"},
                                                {"describe", "web"},
                                                {"create", "db", "anti"},
                                                {"delete", "web"},
                                                {"add", "web", "i-1"},
                                                {"remove", "web", "i-1"}}) {
    SCOPED_TRACE(words[0]);
    RunResult r = PG(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, kNoCloud);
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// Only these four end with 2. add and remove meet the missing token in their instance lookup and
// end with 1 (see add_remove_test).
TEST_F(PGroupsGroup, WithoutATokenTheServiceCommandsEndWithStatus2) {
  SignOut();
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"list"}, {"describe", "web"}, {"create", "db", "anti"}, {"delete", "web"}}) {
    SCOPED_TRACE(words[0]);
    RunResult r = PG(words);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("[error] Error while retrieving valid bearer token:\n ")) << r.err;
  }
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace pgroups_e2e

// The feature gate of `compute storage-migration`, the group's own help, and the runs that stop
// before anything is sent.

#include "storage_migration_fixture.h"

namespace storagemigration_e2e {
namespace {

TEST_F(StorageMigration, FeatureOffComputeTakesTheWordAndNothingIsSent) {
  sb.env["SM_ENABLED"] = std::nullopt;
  for (std::vector<std::string> words : {std::vector<std::string>{}, {"list"}}) {
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, StartsWith("quorva compute CLI"));
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr("storage-migration")));
  }
  EXPECT_TRUE(fake.Requests().empty());

  // The configuration file turns it on as well.
  WriteConfig({{"cloudID", "ci-1"}});
  nlohmann::json config = Config();
  config["features"]["storage-migration"] = true;
  sb.WriteFile("quorva/config.json", config.dump());
  EXPECT_THAT(sb.Run({"compute", "--help"}).out, HasSubstr("\n  storage-migration "));
}

TEST_F(StorageMigration, GroupAlonePrintsItsHelpWithStatus0AndWithAnUnknownWordFails) {
  for (std::vector<std::string> words : {std::vector<std::string>{}, {"nope"}}) {
    RunResult r = Run(words);
    EXPECT_EQ(r.status, words.empty() ? 0 : 1);
    EXPECT_THAT(r.out,
                StartsWith("Manage storage migration jobs for Vantor Systems Virtual Server instances. \n"));
    EXPECT_THAT(r.out, HasSubstr("  cancel      Cancel a storage migration job\n"
                                 "  create      Create a new storage migration job\n"
                                 "  describe    Describe a storage migration job\n"
                                 "  list        List all storage migration jobs\n"
                                 "  path-data   Upload host-side path telemetry for a VVM\n"
                                 "  pause       Pause a storage migration job\n"
                                 "  resume      Resume a storage migration job\n"
                                 "  retry       Retry failed volumes in a storage migration job\n"
                                 "  start       Start a storage migration job\n"));
    EXPECT_THAT(r.out, HasSubstr("Examples:\n  # List all storage migration jobs\n"));
  }
  // retry has neither long help nor example: its help starts with the short text.
  RunResult r = Run({"retry", "--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, StartsWith("Retry failed volumes in a storage migration job\n\nUsage:\n"));
  EXPECT_THAT(r.out, ::testing::Not(HasSubstr("Examples:")));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(StorageMigration, RunsThatStopBeforeSending) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    std::string err;  // the start of standard error
  };
  const std::vector<Case> cases = {
      {"neither volume nor all",
       {"create", "--vvm-instance", "i-1", "--target-name-suffix", "_m"},
       "Error: either --source-volume or --all-volumes must be provided\nUsage:\n"},
      {"no vvm instance",
       {"create", "--all-volumes", "--target-name-suffix", "_m"},
       "Error: required flag(s) \"vvm-instance\" not set\n"},
      {"no suffix",
       {"create", "--all-volumes", "--vvm-instance", "i-1"},
       "Error: required flag(s) \"target-name-suffix\" not set\n"},
      {"describe without ID", {"describe"}, "Error: accepts 1 arg(s), received 0\n"},
      {"pause with two IDs", {"pause", "a", "b"}, "Error: accepts 1 arg(s), received 2\n"},
      {"path-data without file",
       {"path-data", "m-1", "--vvm-id", "i-1"},
       "Error: required flag(s) \"file\" not set\n"},
      {"missing path-data file",
       {"path-data", "m-1", "--vvm-id", "i-1", "--file", "/nonexistent/paths.txt"},
       "Error: open /nonexistent/paths.txt: no such file or directory\nUsage:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = Run(c.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, StartsWith(c.err));
  }

  // Without a configured cloud instance every command stops before sending.
  WriteConfig({{"tenantID", "t-1"}});
  for (std::vector<std::string> words :
       {std::vector<std::string>{"list"},
        {"describe", "m-1"},
        {"start", "m-1"},
        {"create", "--all-volumes", "--vvm-instance", "i-1", "--target-name-suffix", "_m"}}) {
    SCOPED_TRACE(words[0]);
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, StartsWith("[error] Error: \"CloudID\" is not set in configuration."));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(StorageMigration, CompletionOffersTheJobIDs) {
  fake.On("GET", kJobs, {200, R"([{"MigrationId":"m-1"},{"Name":"no id"},null,{"MigrationId":"m-2"}])"});
  for (const std::string verb : {"describe", "pause", "resume", "retry", "cancel"}) {
    SCOPED_TRACE(verb);
    RunResult r = sb.Run({"__complete", "compute", "storage-migration", verb, ""});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "m-1\nm-2\n:4\n");
  }
  fake.Clear();
  for (const std::string verb : {"start", "path-data"}) {
    EXPECT_EQ(sb.Run({"__complete", "compute", "storage-migration", verb, ""}).out, ":0\n") << verb;
  }
  // Without a cloud instance nothing is offered, nor asked for.
  WriteConfig({{"tenantID", "t-1"}});
  EXPECT_EQ(sb.Run({"__complete", "compute", "storage-migration", "describe", ""}).out, ":4\n");
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace storagemigration_e2e

// `config feature list|enable|disable` through the binary.

#include <gtest/gtest.h>

#include "cli_runner.h"

using quorva::testing::Sandbox;

namespace {

// Builds the exact text that `config feature list` prints by default: a header row, then one row
// per feature in a fixed order (spp, storage-migration, storage-retype, web-login). The four flags
// fill each row's ENABLED cell in that same order.
std::string Table(bool spp, bool migration, bool retype, bool web) {
  // "true " carries a trailing space so both values take five columns and the DESCRIPTION column
  // stays aligned.
  auto b = [](bool v) { return std::string(v ? "true " : "false"); };
  // Every row, the header included, is padded with trailing spaces before its newline, so
  // comparisons against this text check the padding byte for byte.
  return "FEATURE NAME       ENABLED  DESCRIPTION                                                    \n"
         "spp                " +
         b(spp) +
         "    Shared Processor Pools feature (SPP_ENABLED env var)           \n"
         "storage-migration  " +
         b(migration) +
         "    Storage Migration feature (SM_ENABLED env var)                 \n"
         "storage-retype     " +
         b(retype) +
         "    Retype storage from one tier to another (SRT_ENABLED env var)  \n"
         "web-login          " +
         b(web) + "    Web oauth Flow (WEBLOGIN_ENABLED env var)                      \n";
}

}  // namespace

// With no file and no environment, every feature shows false. The second run mixes both sources:
// the file sets spp false and web-login true, while SPP_ENABLED=true. The expected row (true,
// false, false, true) shows that the variable overrides the file's false for spp, and that
// web-login is taken from the file.
TEST(ConfigFeature, ListShowsTheTableWithEnvironmentAndFile) {
  Sandbox box;
  auto r = box.Run({"config", "feature", "list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Table(false, false, false, false));

  box.WriteFile("quorva/config.json", R"({"features":{"spp":false,"web-login":true}})");
  box.env["SPP_ENABLED"] = "true";
  r = box.Run({"config", "feature", "list"});
  EXPECT_EQ(r.out, Table(true, false, false, true));
}

TEST(ConfigFeature, EnableThenDisableWritesTheFile) {
  Sandbox box;
  auto r = box.Run({"config", "feature", "enable", "spp"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Feature 'spp' enabled successfully.\n");
  // The written file holds only the feature that was set, with two-space indentation and no
  // trailing newline.
  EXPECT_EQ(box.ReadFile("quorva/config.json"), "{\n  \"features\": {\n    \"spp\": true\n  }\n}");

  r = box.Run({"config", "feature", "list", "--format", "json"});
  // Only a fragment with its exact indentation is matched, so the rest of the JSON listing is not
  // pinned.
  EXPECT_NE(r.out.find("\"name\": \"spp\",\n    \"enabled\": true,"), std::string::npos) << r.out;

  r = box.Run({"config", "feature", "disable", "spp"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Feature 'spp' disabled successfully.\n");
  // -F is the short form of --format. CSV rows carry no padding, unlike the table.
  EXPECT_EQ(box.Run({"config", "feature", "list", "-F", "csv"}).out,
            "name,enabled,description\n"
            "spp,false,Shared Processor Pools feature (SPP_ENABLED env var)\n"
            "storage-migration,false,Storage Migration feature (SM_ENABLED env var)\n"
            "storage-retype,false,Retype storage from one tier to another (SRT_ENABLED env var)\n"
            "web-login,false,Web oauth Flow (WEBLOGIN_ENABLED env var)\n");
}

// Each case must exit 1, print nothing on stdout, and put an error on stderr that starts with the
// given prefix. Names are matched case-sensitively, so "SPP" and "JSON" are rejected.
// Argument-count errors go on to print usage text, which the prefix leaves unpinned.
TEST(ConfigFeature, Failures) {
  Sandbox box;
  struct Case {
    std::vector<std::string> args;
    std::string errStart;
  };
  const std::vector<Case> cases = {
      {{"config", "feature", "enable", "SPP"},
       "[error] Unknown feature flag: SPP. Use 'quorva config feature list' to see available features.\n"},
      {{"config", "feature", "disable", "nope"},
       "[error] Unknown feature flag: nope. Use 'quorva config feature list' to see available features.\n"},
      {{"config", "feature", "list", "-F", "xml"}, "[error] unsupported format=xml\n"},
      {{"config", "feature", "list", "-F", "JSON"}, "[error] unsupported format=JSON\n"},
      {{"config", "feature", "enable"}, "Error: accepts 1 arg(s), received 0\nUsage:\n"},
      {{"config", "feature", "enable", "spp", "web-login"}, "Error: accepts 1 arg(s), received 2\nUsage:\n"},
      {{"config", "feature", "list", "extra"},
       "Error: unknown command \"extra\" for \"quorva config feature list\"\nUsage:\n"},
  };
  for (const auto& c : cases) {
    auto r = box.Run(c.args);
    // The last argument identifies which case failed.
    EXPECT_EQ(r.status, 1) << c.args.back();
    EXPECT_TRUE(r.err.starts_with(c.errStart)) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // The file still reads as "{}", so none of the failing runs recorded a feature.
  EXPECT_EQ(box.ReadFile("quorva/config.json"), "{}");
}

TEST(ConfigFeature, UnwritableConfigFails) {
  Sandbox box;
  // A config.json whose folder entry is a directory cannot be replaced.
  box.Run({"config", "feature", "list"});
  std::filesystem::remove(box.appDir() / "config.json");
  std::filesystem::create_directories(box.appDir() / "config.json");
  auto r = box.Run({"config", "feature", "enable", "spp"});
  EXPECT_EQ(r.status, 1);
  // Only the prefix is pinned; the cause appended after ": " depends on the system.
  EXPECT_TRUE(r.err.starts_with("[error] Failed to enable feature spp: ")) << r.err;
}

// A level above info suppresses the result: stdout is empty, stderr carries a warning, and the
// exit status stays 0.
TEST(ConfigFeature, VerbosityAndFileLevelsApplyToTheResult) {
  Sandbox box;
  auto r = box.Run({"config", "feature", "list", "-V", "error"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(
      r.err,
      "\nCONFIGURATION WARNING: Log levels higher than INFO will omit rendering the resulting data.\n\n");

  // An unknown level given as a global flag before the subcommand falls back to info, so the full
  // table still appears.
  r = box.Run({"-V", "nonsense", "config", "feature", "list"});
  EXPECT_EQ(r.err, "\nCONFIGURATION ERROR: log level incorrect; defaulting to info.\n\n");
  EXPECT_EQ(r.out, Table(false, false, false, false));

  // Results and errors reach the day's file when its levels say so; the log.file flag renames it.
  box.WriteFile("quorva/config.json", R"({"log":{"fileLevels":["info","error"]}})");
  // With fileLevels info and error, the error from this run and the success message from the next
  // both go to the file. Both -L and --log.file= name it other.log.
  box.Run({"config", "feature", "enable", "bogus", "-L", "other.log"});
  box.Run({"config", "feature", "enable", "web-login", "--log.file=other.log"});
  // Exact equality shows that the file holds only these two lines, in run order. Earlier runs in
  // this test did not name other.log.
  EXPECT_EQ(
      box.ReadFile("quorva/logs/other.log"),
      "[error] Unknown feature flag: bogus. Use 'quorva config feature list' to see available features.\n"
      "Feature 'web-login' enabled successfully.\n");
}

// Logging through the binary: start-up effects, the global flags and the log settings of config.json.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"
#include "files.h"

namespace {

namespace fs = std::filesystem;
using quorva::testing::Mode;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;
using quorva::testing::Today;

// The first message is printed when a level is not recognised and info is used instead. The second
// is printed when the chosen level is above INFO, so results will not be shown.
const std::string kConfigError = "\nCONFIGURATION ERROR: log level incorrect; defaulting to info.\n\n";
const std::string kConfigWarning =
    "\nCONFIGURATION WARNING: Log levels higher than INFO will omit rendering the resulting data.\n\n";

// Even `--help` creates the app folder, its logs folder and an empty day file, with modes 0755,
// 0755 and 0640. It writes nothing on standard error.
TEST(Logging, StartUpCreatesTheLogFolderAndAnEmptyDayFile) {
  Sandbox sb;
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("--log.dir"), std::string::npos);
  fs::path day = sb.appDir() / "logs" / Today();
  ASSERT_TRUE(fs::is_regular_file(day));
  EXPECT_EQ(fs::file_size(day), 0u);
  EXPECT_EQ(Mode(sb.appDir()), 0755u);
  EXPECT_EQ(Mode(sb.appDir() / "logs"), 0755u);
  EXPECT_EQ(Mode(day), 0640u);
}

// The day file must read exactly as before, so these runs neither truncate it nor add to it.
TEST(Logging, TheDayFileIsAppendedToNeverTruncated) {
  Sandbox sb;
  sb.WriteFile("quorva/logs/" + Today(), "earlier run\n");
  sb.WriteFile("quorva/config.json", R"({"log": {"fileLevels": ["error", "info", "warning"]}})");
  EXPECT_EQ(sb.Run({"config"}).status, 1);
  EXPECT_EQ(sb.Run({"-V", "debug", "compute"}).status, 1);
  EXPECT_EQ(sb.ReadFile("quorva/logs/" + Today()), "earlier run\n");
}

// Level names match without regard to case. error, WARN and panic draw the warning, the unknown
// "verbose" draws the error, and Debug, trace and INFO print nothing.
TEST(Logging, VerbosityFlag) {
  struct Case {
    const char* level;
    std::string err;
  } cases[] = {
      {"error", kConfigWarning},
      {"WARN", kConfigWarning},
      {"panic", kConfigWarning},
      {"verbose", kConfigError},
      {"Debug", ""},
      {"trace", ""},
      {"INFO", ""},
  };
  Sandbox sb;
  for (const auto& c : cases) {
    RunResult r = sb.Run({"config", "--verbosity", c.level});
    EXPECT_EQ(r.err, c.err) << c.level;
    EXPECT_EQ(r.status, 1) << c.level;  // the group's help, printed after the set-up
    EXPECT_NE(r.out.find("manage quorva config"), std::string::npos) << c.level;
  }
  // Help alone does not start a command, so the level is not looked at.
  RunResult r = sb.Run({"-V", "bogus", "--help"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// A fresh sandbox is made for each case, so no config.json carries over from an earlier one. Key
// names in config.json are also read without regard to case.
TEST(Logging, LevelFromConfigFileIsReadWithoutRegardToCase) {
  struct Case {
    const char* config;
    std::string err;
  } cases[] = {
      {R"({"LOG": {"LEVEL": "ERROR"}})", kConfigWarning},
      {R"({"Log": {"Level": "warning"}})", kConfigWarning},
      {R"({"log": {"level": "nonsense"}})", kConfigError},
      {R"({"log": {"level": 5}})", kConfigError},  // a number reads as its text
      {R"({"log": {"level": {"a": 1}}})", ""},     // an object reads as empty: the built-in INFO
      {R"({"log": {"level": ""}})", ""},
  };
  for (const auto& c : cases) {
    Sandbox sb;
    sb.WriteFile("quorva/config.json", c.config);
    RunResult r = sb.Run({"config"});
    EXPECT_EQ(r.err, c.err) << c.config;
    // The flag wins over the file.
    r = sb.Run({"config", "-V", "info"});
    EXPECT_EQ(r.err, "") << c.config;
  }
}

// A `--log.dir` that names a plain file, or any path beneath one, ends the run before the command
// prints anything. `-D` is the short form of the same flag.
TEST(Logging, LogFolderThatIsAPlainFileEndsTheRunBeforeTheCommand) {
  Sandbox sb;
  fs::path plain = sb.WriteFile("plain", "x");
  RunResult r = sb.Run({"config", "--log.dir", plain.string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "unable to create logging directory: mkdir " + plain.string() + ": not a directory\n");

  r = sb.Run({"-D", (plain / "sub").string(), "config"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "unable to create logging directory: mkdir " + (plain / "sub").string() + ": not a directory\n");
}

// When the built-in log folder is a plain file, even `--help` fails, and config.json is never
// created.
TEST(Logging, BuiltInLogFolderThatIsAPlainFileEndsStartUp) {
  Sandbox sb;
  sb.WriteFile("quorva/logs", "not a folder");
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "unable to create logging directory: mkdir " + (sb.appDir() / "logs").string() +
                       ": not a directory\n");
  EXPECT_FALSE(fs::exists(sb.appDir() / "config.json"));
}

// The folder from config.json is only used once a command starts. That is why `--help` still
// succeeds and `compute` fails.
TEST(Logging, LogFolderFromConfigFileFailsOnlyWhenACommandStarts) {
  Sandbox sb;
  fs::path plain = sb.WriteFile("plain", "x");
  sb.WriteFile("quorva/config.json", R"({"log": {"dir": ")" + plain.string() + R"("}})");
  EXPECT_EQ(sb.Run({"--help"}).status, 0);
  RunResult r = sb.Run({"compute"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "unable to create logging directory: mkdir " + plain.string() + ": not a directory\n");
}

// `-L` names a file inside the log folder. A directory already at that name makes the open fail.
TEST(Logging, LogFileThatCannotBeOpenedEndsTheRun) {
  Sandbox sb;
  fs::create_directories(sb.appDir() / "logs" / "taken");
  RunResult r = sb.Run({"config", "-L", "taken"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "unable to open disk log file: open " + (sb.appDir() / "logs" / "taken").string() +
                       ": is a directory\n");
}

TEST(Logging, UnwritableLogFileEndsTheRun) {
  // The check is skipped when running as root, because permission bits do not stop root from
  // writing.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  Sandbox sb;
  fs::path file = sb.WriteFile("quorva/logs/readonly", "");
  fs::permissions(file, fs::perms::owner_read);
  RunResult r = sb.Run({"config", "-L", "readonly"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "unable to open disk log file: open " + file.string() + ": permission denied\n");
}

TEST(Logging, FileAndFolderFlagsChooseWhereTheDayFileGoes) {
  Sandbox sb;
  EXPECT_EQ(sb.Run({"config", "-L", "other.log"}).status, 1);
  EXPECT_TRUE(fs::is_regular_file(sb.appDir() / "logs" / "other.log"));

  fs::path dir = sb.root() / "a" / "b" / "logs";
  EXPECT_EQ(sb.Run({"config", "-D", dir.string()}).status, 1);
  EXPECT_TRUE(fs::is_regular_file(dir / Today()));
  EXPECT_EQ(Mode(sb.root() / "a"), 0755u);

  sb.WriteFile("quorva/config.json", R"({"log": {"file": 7}})");
  EXPECT_EQ(sb.Run({"config"}).status, 1);
  EXPECT_TRUE(fs::is_regular_file(sb.appDir() / "logs" / "7"));
}

// With these file levels, nothing reaches the day file across runs that log at debug, use a bogus
// level, print help or use the feature flag.
TEST(Logging, TheLogFileHoldsNothingTheFileLevelsExclude) {
  Sandbox sb;
  sb.WriteFile("quorva/config.json", R"({"log": {"fileLevels": "fatal nonsense", "level": "trace"}})");
  sb.env["SPP_ENABLED"] = "1";
  for (auto args : {std::vector<std::string>{"config"},
                    {"-V", "debug", "compute"},
                    {"-V", "bogus", "config"},
                    {"--help"},
                    {"config", "feature"}}) {
    sb.Run(args);
  }
  // A broken config.json warns on standard error only.
  sb.WriteFile("quorva/config.json", "{broken");
  RunResult r = sb.Run({"config"});
  EXPECT_NE(r.err.find("[warning] "), std::string::npos);
  EXPECT_EQ(sb.ReadFile("quorva/logs/" + Today()), "");
}

}  // namespace

// config.json through the binary: generation, the feature variables, reading rules and the ways a file
// can be broken.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cli_runner.h"
#include "files.h"

namespace {

namespace fs = std::filesystem;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;

using quorva::testing::Mode;
using quorva::testing::Names;

// An absent config is generated as "{}" with no warning, and no temporary file is left in the
// folder.
TEST(ConfigFile, MissingFileIsGeneratedEmpty) {
  Sandbox sb;
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(sb.ReadFile("quorva/config.json"), "{}");
  // 0644 assumes the test process's usual umask; the next test covers the others.
  EXPECT_EQ(Mode(sb.appDir() / "config.json"), 0644u);
  EXPECT_EQ(Names(sb.appDir()), (std::vector<std::string>{"config.json", "i18n", "logs"}));
}

// Each umask is applied to a base mode of 0644. For example, 0644 & ~027 = 0640, and umask 0
// leaves 0644 rather than 0666.
TEST(ConfigFile, NewFileIsCreatedWithTheUmaskApplied) {
  struct Case {
    mode_t umask;
    unsigned want;
  } cases[] = {{077, 0600}, {027, 0640}, {022, 0644}, {0, 0644}};
  for (const auto& c : cases) {
    Sandbox sb;
    // The umask is process-wide and inherited by the child, so it is restored right after the run
    // to keep later cases and tests unaffected.
    const mode_t before = ::umask(c.umask);
    RunResult r = sb.Run({"--help"});
    ::umask(before);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Mode(sb.appDir() / "config.json"), c.want) << std::oct << c.umask;
  }
}

// Each value is copied as text and not read as a boolean, so "0" is still written. An empty value
// counts as unset and gives "{}".
TEST(ConfigFile, GeneratedFileHoldsTheFeatureVariablesAsText) {
  struct Case {
    const char* value;  // of SM_ENABLED
    std::string want;
  } cases[] = {
      {"1", "{\n  \"features\": {\n    \"storage-migration\": \"1\"\n  }\n}"},
      {"t", "{\n  \"features\": {\n    \"storage-migration\": \"t\"\n  }\n}"},
      {"TRUE", "{\n  \"features\": {\n    \"storage-migration\": \"TRUE\"\n  }\n}"},
      {"0", "{\n  \"features\": {\n    \"storage-migration\": \"0\"\n  }\n}"},
      {"", "{}"},
  };
  for (const auto& c : cases) {
    Sandbox sb;
    sb.env["SM_ENABLED"] = c.value;
    EXPECT_EQ(sb.Run({"--help"}).status, 0);
    EXPECT_EQ(sb.ReadFile("quorva/config.json"), c.want) << c.value;
  }

  // Each variable maps to a key: SPP_ENABLED to spp, SRT_ENABLED to storage-retype,
  // WEBLOGIN_ENABLED to web-login. The keys come out in alphabetical order with two-space
  // indentation.
  Sandbox sb;
  sb.env["SPP_ENABLED"] = "true";
  sb.env["SRT_ENABLED"] = "f";
  sb.env["WEBLOGIN_ENABLED"] = "yes";
  EXPECT_EQ(sb.Run({"--help"}).status, 0);
  EXPECT_EQ(sb.ReadFile("quorva/config.json"),
            "{\n  \"features\": {\n    \"spp\": \"true\",\n    \"storage-retype\": \"f\",\n    "
            "\"web-login\": \"yes\"\n"
            "  }\n}");
}

// A parsable file stays byte for byte, with unknown keys and its mode, even with SPP_ENABLED set.
// The variables only shape a newly generated file.
TEST(ConfigFile, ReadableFileIsLeftAsItIs) {
  const std::string content = R"({"CORE": {"CLOUDID": "abc"}, "log": {"level": 5}, "extra": [1, 2]})";
  for (mode_t mode : {0644, 0600}) {
    Sandbox sb;
    fs::path file = sb.WriteFile("quorva/config.json", content);
    chmod(file.c_str(), mode);
    sb.env["SPP_ENABLED"] = "1";
    sb.Run({"config"});
    EXPECT_EQ(sb.ReadFile("quorva/config.json"), content);
    EXPECT_EQ(Mode(file), mode);
  }
}

// A truncated object is moved to config.json.bak and a new file is generated from the variables.
// The new file keeps the old file's 0600 mode.
TEST(ConfigFile, InvalidFileIsKeptAsABackupBeforeANewOneIsWritten) {
  Sandbox sb;
  fs::path file = sb.WriteFile("quorva/config.json", "{\"core\": {\"cloudid\": \"abc\"");
  chmod(file.c_str(), 0600);
  sb.env["SPP_ENABLED"] = "1";
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 0);
  const std::string backup = (sb.appDir() / "config.json.bak").string();
  // Checked by prefix and suffix because the parser's message sits between them; the only part of
  // it checked is "parse error".
  EXPECT_TRUE(r.err.starts_with("[warning] config file " + file.string() + " is not valid JSON (")) << r.err;
  EXPECT_TRUE(r.err.ends_with("); its content was kept in " + backup + "\n")) << r.err;
  EXPECT_NE(r.err.find("parse error"), std::string::npos) << r.err;
  EXPECT_EQ(sb.ReadFile("quorva/config.json.bak"), "{\"core\": {\"cloudid\": \"abc\"");
  EXPECT_EQ(sb.ReadFile("quorva/config.json"), "{\n  \"features\": {\n    \"spp\": \"1\"\n  }\n}");
  EXPECT_EQ(Mode(file), 0600u);

  // A second broken file never replaces the first backup.
  sb.WriteFile("quorva/config.json", "second");
  // The next free suffix is used (.bak.1), and only one backup is made per broken file, so .bak.2
  // must not exist.
  r = sb.Run({"--help"});
  EXPECT_TRUE(r.err.ends_with("kept in " + backup + ".1\n")) << r.err;
  EXPECT_EQ(sb.ReadFile("quorva/config.json.bak"), "{\"core\": {\"cloudid\": \"abc\"");
  EXPECT_EQ(sb.ReadFile("quorva/config.json.bak.1"), "second");
  EXPECT_FALSE(fs::exists(sb.appDir() / "config.json.bak.2"));
}

// Both cases nest 25000 levels, far past the 1000-level limit: objects in the first, arrays under
// "extra" in the second. The change command in the second case still succeeds once the file is
// replaced.
TEST(ConfigFile, FileNestedTooDeeplyIsTreatedAsInvalid) {
  struct Case {
    std::string content;
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {[] {
         std::string s;
         // 25000 copies of {"a": , then 1, then 25000 closing braces: valid JSON apart from its
         // depth.
         for (int i = 0; i < 25000; ++i) s += "{\"a\": ";
         return s + "1" + std::string(25000, '}');
       }(),
       {"--help"},
       ""},
      {"{\"extra\": " + std::string(25000, '[') + std::string(25000, ']') + "}",
       {"config", "feature", "enable", "spp"},
       "Feature 'spp' enabled successfully.\n"},
  };
  for (const auto& c : cases) {
    Sandbox sb;
    sb.WriteFile("quorva/config.json", c.content);
    RunResult r = sb.Run(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0];
    EXPECT_NE(r.err.find("is not valid JSON (nesting deeper than 1000 levels); its content was kept in " +
                         (sb.appDir() / "config.json.bak").string()),
              std::string::npos)
        << r.err;
    // --help output is not compared, only the change command's confirmation.
    if (!c.out.empty()) {
      EXPECT_EQ(r.out, c.out);
    }
    EXPECT_EQ(sb.ReadFile("quorva/config.json.bak"), c.content);
    // The replacement is generated anew, so nothing of the deep content, including "extra", is
    // carried over.
    EXPECT_EQ(sb.ReadFile("quorva/config.json").find("extra"), std::string::npos);
  }
}

// The link leads to a readable non-JSON file whose folder refuses renames. The program resolves
// the link and tries to rename the target itself; when that fails the run stops with status 1, no
// output, and the link intact.
TEST(ConfigFile, InvalidFileThatCannotBeSetAsideStopsTheRunUnchanged) {
  if (!fs::exists("/proc/version")) GTEST_SKIP() << "needs a readable file whose folder refuses renames";
  Sandbox sb;
  fs::create_directories(sb.appDir());
  fs::create_symlink("/proc/version", sb.appDir() / "config.json");
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("[error] config file " + (sb.appDir() / "config.json").string() +
                                " is not valid JSON ("))
      << r.err;
  EXPECT_NE(r.err.find("could not be set aside: rename /proc/version /proc/version.bak: "), std::string::npos)
      << r.err;
  EXPECT_TRUE(fs::is_symlink(sb.appDir() / "config.json"));
}

TEST(ConfigFile, SymbolicLinkIsWrittenThroughToItsTarget) {
  Sandbox sb;
  fs::create_directories(sb.appDir());
  // The target's folder exists but the file does not, so the first run generates it through the
  // link.
  fs::path target = sb.root() / "elsewhere" / "real.json";
  fs::create_directories(target.parent_path());
  fs::create_symlink(target, sb.appDir() / "config.json");
  sb.env["WEBLOGIN_ENABLED"] = "1";
  EXPECT_EQ(sb.Run({"--help"}).status, 0);
  EXPECT_TRUE(fs::is_symlink(sb.appDir() / "config.json"));
  EXPECT_EQ(sb.ReadFile("elsewhere/real.json"), "{\n  \"features\": {\n    \"web-login\": \"1\"\n  }\n}");

  // A broken target is set aside next to itself; the link stays.
  sb.WriteFile("elsewhere/real.json", "[oops");
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.ends_with("kept in " + target.string() + ".bak\n")) << r.err;
  EXPECT_EQ(sb.ReadFile("elsewhere/real.json.bak"), "[oops");
  EXPECT_TRUE(fs::is_symlink(sb.appDir() / "config.json"));
  // Only the target and its backup are in that folder: the temporary file is created next to the
  // target and is gone afterwards.
  EXPECT_EQ(Names(target.parent_path()), (std::vector<std::string>{"real.json", "real.json.bak"}));
}

// A dangling link into missing folders makes generation fail for every command with the same
// single line. The program does not create the folders and leaves nothing behind in the app
// folder.
TEST(ConfigFile, FileThatCannotBeGeneratedEndsTheRunWithOneLineNamingIt) {
  Sandbox sb;
  fs::create_directories(sb.appDir());
  fs::create_symlink(sb.root() / "no" / "such" / "folder.json", sb.appDir() / "config.json");
  for (std::vector<std::string> args : {std::vector<std::string>{"--help"}, {"config", "feature", "list"}}) {
    RunResult r = sb.Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] unable to write config file " + (sb.appDir() / "config.json").string() +
                         ": create temporary file in " + (sb.root() / "no" / "such").string() +
                         ": no such file or directory\n");
  }
  EXPECT_FALSE(fs::exists(sb.root() / "no"));
  EXPECT_EQ(Names(sb.appDir()), (std::vector<std::string>{"config.json", "i18n", "logs"}));
}

// A directory named config.json gives no warning and status 0. It stays an empty directory
// although SPP_ENABLED would otherwise shape a new file.
TEST(ConfigFile, FileThatCannotBeReadIsLeftAlone) {
  Sandbox sb;
  fs::create_directories(sb.appDir() / "config.json");
  sb.env["SPP_ENABLED"] = "1";
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(fs::is_directory(sb.appDir() / "config.json"));
  EXPECT_TRUE(fs::is_empty(sb.appDir() / "config.json"));
}

}  // namespace

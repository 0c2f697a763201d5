/*
 * Tests logging setup against a fresh temporary folder for each test. TrySetUp creates the log
 * folder and the day file, sets the shown level from a name, and sends the chosen levels to the
 * file, while info entries go to stdout and warnings and errors to stderr. Setup failures come
 * back as error text, and DefaultLogging and fatal entries end the process. TearDown resets the
 * global Log's hooks and level so each test starts alike.
 */
#include "quorva/logging/setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "quorva/logging/logger.h"

namespace quorva::logging {
namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

class SetUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, so the pattern's own writable buffer is passed and the
    // rewritten text becomes the root.
    std::string pattern = (fs::temp_directory_path() / "quorva-logging-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    // Log is shared by all tests, so the hooks and level that TrySetUp set are undone before the
    // folder is removed.
    Log.ReplaceHooks({});
    Log.SetLevel(Level::Info);
    fs::remove_all(root_);
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  fs::path root_;
};

struct Output {
  std::string out, err;
};

// Both streams are captured around f. An ASSERT that fails inside f returns only from the lambda,
// so both captures are still collected.
template <typename F>
Output Capture(F&& f) {
  CaptureStdout();
  CaptureStderr();
  f();
  Output o;
  o.out = GetCapturedStdout();
  o.err = GetCapturedStderr();
  return o;
}

// Missing parents are created and the folder gets mode 0755. The day file gets mode 0640 and stays
// empty because no file levels are given. Info drops one trailing line end, and debug is below the
// Info level, so it is not shown.
TEST_F(SetUpTest, BuiltInSettingsCreateTheFolderAndAnEmptyDayFile) {
  fs::path dir = root_ / "app" / "logs";
  Output o = Capture([&] {
    ASSERT_TRUE(TrySetUp(dir.string(), "2026.06.01", "INFO", {}));
    Log.Info("abc");
    Log.Info("def\n");
    Log.Error("failed");
    Log.Debug("hidden");
  });
  EXPECT_EQ(o.out, "abc\ndef\n");
  EXPECT_EQ(o.err, "[error] failed\n");
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                fs::perms::others_exec);
  ASSERT_TRUE(fs::exists(dir / "2026.06.01"));
  EXPECT_EQ(Read(dir / "2026.06.01"), "");
  EXPECT_EQ(fs::status(dir / "2026.06.01").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The file is appended to, not truncated. Only the listed levels reach it, and "nonsense" is
// skipped. The debug entry is dropped by the Info level before routing, so listing "debug" does
// not let it through.
TEST_F(SetUpTest, FileLevelsChooseWhatIsAppendedAndUnknownNamesAreSkipped) {
  std::ofstream(root_ / "day") << "earlier run\n";
  Output o = Capture([&] {
    ASSERT_TRUE(TrySetUp(root_.string(), "day", "info", {"error", "info", "nonsense", "debug"}));
    Log.Info("result");
    Log.Errorf("failed %d", 1);
    Log.Warning("not for the file");
    Log.Debug("filtered before routing");
  });
  // Routing a level to the file does not stop it being shown: the error still reaches stderr, as
  // does the warning, which is not routed to the file.
  EXPECT_EQ(o.err, "[error] failed 1\n[warning] not for the file\n");
  EXPECT_EQ(Read(root_ / "day"), "earlier run\nresult\n[error] failed 1\n");
}

// An unknown name falls back to Info and prints the configuration error. Warn and error print the
// configuration warning, and debug and info print nothing. Every case sets up the same Log again.
TEST_F(SetUpTest, LevelNamesDecideWhatIsShownAndPrintTheConfigurationLines) {
  struct Case {
    const char* level;
    Level want;
    std::string err;
  } cases[] = {
      {"bogus", Level::Info, std::string(kConfigurationError)},
      {"WARN", Level::Warning, std::string(kConfigurationWarning)},
      {"error", Level::Error, std::string(kConfigurationWarning)},
      {"Debug", Level::Debug, ""},
      {"INFO", Level::Info, ""},
  };
  for (const auto& c : cases) {
    Output o = Capture([&] { ASSERT_TRUE(TrySetUp(root_.string(), "f", c.level, {})); });
    EXPECT_EQ(o.err, c.err) << c.level;
    EXPECT_EQ(Log.GetLevel(), c.want) << c.level;
  }
  // At error level, info and warning entries are dropped, so only the error reaches stderr, after
  // the configuration warning.
  Output o = Capture([&] {
    ASSERT_TRUE(TrySetUp(root_.string(), "f", "error", {}));
    Log.Info("result");
    Log.Warning("w");
    Log.Error("e");
  });
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, std::string(kConfigurationWarning) + "[error] e\n");
}

// A folder path under a plain file, or the plain file itself, fails at mkdir with "not a
// directory". A folder in place of the day file fails at open with "is a directory". Each message
// ends with a line end.
TEST_F(SetUpTest, AFolderOrFileThatCannotBeMadeIsReported) {
  std::ofstream(root_ / "plain") << "x";
  auto r = TrySetUp((root_ / "plain" / "logs").string(), "f", "info", {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "unable to create logging directory: mkdir " + (root_ / "plain" / "logs").string() +
                           ": not a directory\n");

  r = TrySetUp((root_ / "plain").string(), "f", "info", {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "unable to create logging directory: mkdir " + (root_ / "plain").string() +
                           ": not a directory\n");

  fs::create_directory(root_ / "taken");
  r = TrySetUp(root_.string(), "taken", "info", {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(),
            "unable to open disk log file: open " + (root_ / "taken").string() + ": is a directory\n");
}

TEST_F(SetUpTest, UnwritableFileIsReported) {
  // Root can open a read-only file for writing, so the test is skipped when run as root.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  std::ofstream(root_ / "ro") << "";
  fs::permissions(root_ / "ro", fs::perms::owner_read);
  auto r = TrySetUp(root_.string(), "ro", "info", {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(),
            "unable to open disk log file: open " + (root_ / "ro").string() + ": permission denied\n");
}

// DefaultLogging prints the setup error to stderr and exits with status 1.
TEST_F(SetUpTest, DefaultLoggingEndsTheProcessWithStatusOne) {
  std::ofstream(root_ / "plain") << "x";
  EXPECT_EXIT(DefaultLogging((root_ / "plain").string(), "f", "info", {}), ::testing::ExitedWithCode(1),
              "^unable to create logging directory: mkdir .*plain: not a directory\n$");
}

// Because "fatal" is a file level, the entry reaches the file before the child exits with status
// 1. The parent then reads what the child wrote.
TEST_F(SetUpTest, FatalEntryIsWrittenThenEndsTheProcess) {
  EXPECT_EXIT(
      {
        (void)TrySetUp(root_.string(), "f", "info", {"fatal"});
        Log.Fatal("stop");
      },
      ::testing::ExitedWithCode(1), "\\[fatal\\] stop\n");
  EXPECT_EQ(Read(root_ / "f"), "[fatal] stop\n");
}

// A second TrySetUp moves file output to its own file, so the first file gets nothing.
TEST_F(SetUpTest, EachSetUpReplacesTheFileOfTheLastOne) {
  Capture([&] {
    ASSERT_TRUE(TrySetUp(root_.string(), "first", "info", {"error"}));
    ASSERT_TRUE(TrySetUp(root_.string(), "second", "info", {"error"}));
    Log.Error("e");
  });
  EXPECT_EQ(Read(root_ / "first"), "");
  EXPECT_EQ(Read(root_ / "second"), "[error] e\n");
}

// The joined path is cleaned: repeated slashes, "." and ".." are resolved, a ".." in the name can
// climb out of the folder, and a relative folder stays relative.
TEST(JoinPath, CleansTheJoinedPath) {
  EXPECT_EQ(JoinPath("/a/b/", "c"), "/a/b/c");
  EXPECT_EQ(JoinPath("/a//b/./x/..", "c"), "/a/b/c");
  EXPECT_EQ(JoinPath("/a", "../other.log"), "/other.log");
  EXPECT_EQ(JoinPath("logs", "f"), "logs/f");
}

}  // namespace
}  // namespace quorva::logging

/*
 * Tests the file and process helpers. ReadFile, reached directly with a size bound or through
 * Common(), returns the whole content or "open"/"read", the path and the system's reason. The
 * bounded form accepts only regular files, after following links. Also covered: SizeText wording,
 * GenerateCryptoRandomString as lowercase hex, and Exit flushing pending output before ending with
 * the status.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "quorva/util/common.h"
#include "quorva/util/exit.h"
#include "quorva/util/random.h"
#include "quorva/util/read_file.h"

namespace quorva::util {
namespace {

namespace fs = std::filesystem;

class ReadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills the XXXXXX in place, so it needs the writable buffer that data() gives.
    std::string pattern = (fs::temp_directory_path() / "quorva-util-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Owner rights are added back to the folder before remove_all, which needs write and search
    // rights on it.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(ReadFileTest, WholeContentOrTheSystemsReason) {
  // The length 18 keeps the embedded NUL. The 200000-byte tail shows that long binary content
  // returns unchanged.
  const std::string content = std::string("ssh-rsa AAAA\0tail\n", 18) + std::string(200000, 'x');
  std::ofstream(dir_ / "key.pub", std::ios::binary) << content;
  auto read = Common().ReadFile((dir_ / "key.pub").string());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, content);

  std::ofstream(dir_ / "empty");
  // value_or("?") tells an empty successful read apart from an error.
  EXPECT_EQ(Common().ReadFile((dir_ / "empty").string()).value_or("?"), "");

  const std::string missing = (dir_ / "missing").string();
  EXPECT_EQ(Common().ReadFile(missing).error().Text(), "open " + missing + ": no such file or directory");
  // A folder opens but fails at the read step, hence "read", not "open".
  EXPECT_EQ(Common().ReadFile(dir_.string()).error().Text(), "read " + dir_.string() + ": is a directory");
  const std::string below = (dir_ / "empty" / "x").string();
  // A path below a regular file fails to open with "not a directory".
  EXPECT_EQ(Common().ReadFile(below).error().Text(), "open " + below + ": not a directory");
}

// Ten bytes pass at a bound of 10 but fail at 9 or 0. The link is followed to its target. A FIFO
// with no writer is refused at once instead of blocking. /dev/zero is refused before any endless
// read. A /proc file reporting size 0 is still cut at the bound.
TEST_F(ReadFileTest, OnlyRegularFilesAndOnlyUpToTheBound) {
  std::ofstream(dir_ / "ten") << "0123456789";
  fs::create_symlink(dir_ / "ten", dir_ / "link");
  const std::string fifo = (dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::size_t limit;
    std::string want;  // the content, or "error: " and the text
  };
  const std::string ten = (dir_ / "ten").string();
  const std::vector<Case> cases = {
      {ten, 10, "0123456789"},
      {(dir_ / "link").string(), 10, "0123456789"},
      {ten, 9, "error: read " + ten + ": file is larger than 9 bytes"},
      {ten, 0, "error: read " + ten + ": file is larger than 0 bytes"},
      {dir_.string(), 10, "error: read " + dir_.string() + ": is a directory"},
      {fifo, 10, "error: read " + fifo + ": not a regular file"},  // no writer: returns at once
      {"/dev/zero", kMiB, "error: read /dev/zero: not a regular file"},
      {"/dev/null", 10, "error: read /dev/null: not a regular file"},
      // a regular file that gives its size as 0 is still read only up to the bound
      {"/proc/self/status", 100, "error: read /proc/self/status: file is larger than 100 bytes"},
  };
  for (const Case& c : cases) {
    auto read = ReadFile(c.path, c.limit);
    EXPECT_EQ(read ? *read : "error: " + read.error().Text(), c.want) << c.path;
  }
  // Exact multiples take their unit; 1 takes the singular "byte".
  EXPECT_EQ(SizeText(64 * kKiB), "64 KiB");
  EXPECT_EQ(SizeText(16 * kMiB), "16 MiB");
  EXPECT_EQ(SizeText(1), "1 byte");
}

TEST_F(ReadFileTest, UnreadableFile) {
  // The superuser bypasses file permissions, so the open would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const std::string path = (dir_ / "secret").string();
  std::ofstream(path) << "x";
  fs::permissions(path, fs::perms::none);
  EXPECT_EQ(Common().ReadFile(path).error().Text(), "open " + path + ": permission denied");
}

// n bytes give 2n lowercase hex characters: 16 gives 32, 0 gives "", 1000 gives 2000. Two calls
// differ.
TEST(GenerateCryptoRandomString, LowerCaseHexTwoPerByte) {
  auto a = GenerateCryptoRandomString(16);
  auto b = GenerateCryptoRandomString(16);
  ASSERT_TRUE(a.has_value() && b.has_value());
  EXPECT_TRUE(std::regex_match(*a, std::regex("[0-9a-f]{32}"))) << *a;
  EXPECT_NE(*a, *b);
  EXPECT_EQ(GenerateCryptoRandomString(0).value_or("?"), "");
  EXPECT_EQ(GenerateCryptoRandomString(1000).value_or("").size(), 2000u);
}

TEST(Exit, FlushesPendingOutputAndEndsWithTheStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // stdout is flushed, then joined to standard error, which the death test matches. "pending" has
  // no newline, so it appears only if Exit flushes the buffer.
  EXPECT_EXIT(
      {
        std::fflush(stdout);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        std::printf("pending");
        Exit(3);
      },
      ::testing::ExitedWithCode(3), "^pending$");
  EXPECT_EXIT(Common().Exit(0), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quorva::util

// The files read at every start when they are no regular files or too large, and the temporary
// files that interrupted writes leave behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "cli_runner.h"
#include "credentials_file.h"
#include "files.h"

namespace {

namespace fs = std::filesystem;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;
using ::testing::HasSubstr;

// Runs quorva, killed when it takes more than a few seconds.
RunResult RunBriefly(const Sandbox& sb, const std::vector<std::string>& args) {
  // The FIFO and device cases can block or never reach end of input, so every run in this file is
  // bounded by a ten-second wait; a hang becomes a failed check instead of a stuck suite.
  return sb.Start(args)->Wait(std::chrono::seconds(10));
}

// Each case leaves something at config.json that must not be read. The test then checks a plain
// run that falls back to built-in settings and a change that must refuse to touch the file.
TEST(OddFiles, AConfigFileThatIsNoRegularFileOrTooLargeIsNotReadAndLeftAlone) {
  struct Case {
    const char* name;
    // make gets the config path. An ASSERT inside this void lambda only returns from the lambda,
    // so the test goes on to check the program's output after a failed setup.
    std::function<void(const fs::path&)> make;
    std::string reason;  // after the path
  } cases[] = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, ": not a regular file"},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, ": not a regular file"},
      {"large",
       [](const fs::path& p) { std::ofstream(p) << "{\"a\": \"" << std::string(2 << 20, 'x') << "\"}"; },
       ": larger than 1048576 bytes"},
  };
  // The large case writes 2 << 20 = 2,097,152 'x' characters plus the JSON around them, which is
  // above the 1048576-byte limit named in its reason.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh sandbox for each case, so a FIFO or link left by the previous case cannot change
    // this one.
    Sandbox sb;
    fs::create_directories(sb.appDir());
    const fs::path config = sb.appDir() / "config.json";
    c.make(config);
    // The size check is reported as a failed read and the type checks as a failed open. Comparing
    // with std::string compares text, where comparing two const char* would compare pointers.
    const std::string op = c.name == std::string("large") ? "read " : "open ";
    // Compared whole at the --help check: stderr must hold exactly this one warning line.
    const std::string warning = "[warning] config file not read (" + op + config.string() + c.reason +
                                "); the built-in settings are used\n";
    RunResult help = RunBriefly(sb, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage:"));
    EXPECT_EQ(help.err, warning);

    // A change is refused: the file is left as it is.
    RunResult change = RunBriefly(sb, {"config", "feature", "enable", "spp"});
    // The change fails with status 1 even though --help succeeded, so the fallback to built-in
    // settings only covers reading.
    EXPECT_EQ(change.status, 1);
    EXPECT_THAT(change.err, HasSubstr("Failed to enable feature spp: "));
    EXPECT_THAT(change.err, HasSubstr("it is left unchanged"));
    // symlink_status checks the entry itself, so the device case looks at the link and does not
    // follow it to /dev/zero, and the FIFO is never opened.
    EXPECT_TRUE(fs::exists(fs::symlink_status(config)));
    if (c.name == std::string("large")) {
      // Strictly greater than 2 << 20 because the wrapper adds bytes, so any rewrite or truncation
      // shows up here.
      EXPECT_GT(fs::file_size(config), 2u << 20);
    }
  }
}

// Both credential files become FIFOs; each print command reads its own file and names that file in
// its warning.
TEST(OddFiles, CredentialFilesThatAreNoRegularFilesReadAsMissing) {
  Sandbox sb;
  fs::create_directories(sb.appDir());
  for (const char* name : {"credentials", "userinfo"})
    ASSERT_EQ(mkfifo((sb.appDir() / name).c_str(), 0600), 0);
  RunResult token = RunBriefly(sb, {"-V", "debug", "auth", "print-access-token"});
  EXPECT_EQ(token.status, 1);
  // A substring match, because debug verbosity can add other lines; the warning must still be a
  // whole line ending in a newline.
  EXPECT_THAT(token.err,
              HasSubstr("[warning] credential file not read (open " + (sb.appDir() / "credentials").string() +
                        ": not a regular file); it counts as missing\n"));
  EXPECT_THAT(token.err, HasSubstr("Auth credentials are missing"));
  // The identity token is read from userinfo, as the expected path shows.
  RunResult identity = RunBriefly(sb, {"-V", "debug", "auth", "print-identity-token"});
  EXPECT_EQ(identity.status, 1);
  EXPECT_THAT(identity.err,
              HasSubstr("[warning] credential file not read (open " + (sb.appDir() / "userinfo").string() +
                        ": not a regular file); it counts as missing\n"));
  EXPECT_THAT(identity.err, HasSubstr("Identity information are missing"));
}

// Temporary names are a leading dot, a known base name, ".tmp-" and a six-character suffix. Only
// those two minutes old are removed; fresh ones, odd names and directories stay.
TEST(OddFiles, StaleTemporaryFilesAreRemovedAtStartFreshOnesKept) {
  Sandbox sb;
  // Two minutes in the past; files created now keep the current time and count as fresh.
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  // Every file gets the same valid content, so only the name and the age decide what the start
  // removes.
  auto make = [&](const std::string& name, bool stale) {
    const fs::path p =
        sb.WriteFile("quorva/" + name, quorva::testing::credfile::Credentials(
                                           "at-left", "Bearer", "rt-left", std::chrono::system_clock::now()));
    if (stale) fs::last_write_time(p, old);
  };
  make(".config.json.tmp-a1B2c3", true);
  make(".credentials.tmp-d4E5f6", true);
  make(".userinfo.tmp-g7H8i9", true);
  make(".config.json.tmp-j0K1l2", false);  // a write in progress elsewhere
  make(".credentials.tmp-m3N4o5", false);
  make(".credentials.tmp-short", true);  // not a name this program makes
  // The base name is not one of config.json, credentials or userinfo, so it stays although it is
  // stale.
  make("other.tmp-p6Q7r8", true);
  // A directory with a matching name and an old time is kept: only files are removed.
  fs::create_directories(sb.appDir() / ".userinfo.tmp-s9T0u1");
  fs::last_write_time(sb.appDir() / ".userinfo.tmp-s9T0u1", old);

  // A plain run is enough here because nothing in the folder can block a read.
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The three stale temporaries are gone. config.json, i18n and logs come from this run, and the
  // expected list is in byte order, where '.' sorts before letters.
  EXPECT_EQ(quorva::testing::Names(sb.appDir()),
            (std::vector<std::string>{".config.json.tmp-j0K1l2", ".credentials.tmp-m3N4o5",
                                      ".credentials.tmp-short", ".userinfo.tmp-s9T0u1", "config.json", "i18n",
                                      "logs", "other.tmp-p6Q7r8"}));
}

}  // namespace

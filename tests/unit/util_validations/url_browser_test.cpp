/*
 * Tests isValidURL and OpenBrowser. isValidURL accepts only http or https in any case, rejects $,
 * backslash and backtick, and rejects a semicolon in the host, path or fragment, even
 * percent-encoded. It wraps parse failures as "invalid URL format: parse \"<url>\": <reason>".
 * OpenBrowser prints the link when headless, when the URL is refused or when the handler cannot
 * start. Otherwise it runs xdg-open from PATH with the URL as its single argument.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "quorva/logging/logger.h"
#include "quorva/util/open_browser.h"
#include "quorva/util/url_check.h"

namespace quorva::util {
namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

// Reduces a result to "ok" or its error text, so cases compare as plain strings.
std::string Outcome(std::string_view url) {
  auto r = isValidURL(url);
  return r ? "ok" : r.error().Text();
}

TEST(isValidURL, SchemeHostAndPathChecks) {
  const std::string injection = "potential command injection characters detected in URL";
  struct Case {
    std::string url;
    std::string want;
  };
  // A semicolon in the query passes, as the first case shows, while one in the path or fragment is
  // refused.
  const std::vector<Case> cases = {
      {"https://login.example.com/authorize?client=a&state=b;c", "ok"},
      {"HTTP://127.0.0.1:8080/callback", "ok"},
      {"https://example.com", "ok"},
      {"/only/a/path", "unsupported URL scheme: "},
      {"ftp://example.com/file", "unsupported URL scheme: ftp"},
      {"file:///etc/passwd", "unsupported URL scheme: file"},
      {"https://example.com/a;b", injection},
      {"https://example.com/a%3Bb", injection},
      {"https://example.com/$(id)", injection},
      {"https://example.com/a\\b", injection},
      {"https://example.com/a#x;y", injection},
      {"https://ex$ample.com/", injection},
      {"https://example.com/a`b", injection},
      {"", "invalid URL format: parse \"\": empty url"},
      {"example.com/path", "invalid URL format: parse \"example.com/path\": invalid URI for request"},
      {"mailto:someone@example.com",
       "invalid URL format: parse \"mailto:someone@example.com\": invalid URI for request"},
      {"https://exa mple.com/",
       "invalid URL format: parse \"https://exa mple.com/\": invalid character \" \" in host name"},
      {"https://example.com:80x/",
       "invalid URL format: parse \"https://example.com:80x/\": invalid port \":80x\" after host"},
      {"https://example.com/%zz",
       "invalid URL format: parse \"https://example.com/%zz\": invalid URL escape \"%zz\""},
      {"https://example.com/\n",
       // The URL is one line of the text: its line break escaped.
       "invalid URL format: parse \"https://example.com/\\n\": invalid control character in URL"},
      {"://x", "invalid URL format: parse \"://x\": missing protocol scheme"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.url), c.want) << c.url;
}

// A stand-in for the desktop's URL handler on PATH, which records the arguments it was given, one per line.
class OpenBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorva-browser-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // PATH becomes the temporary folder alone, so only the installed xdg-open can be found, and
    // none after it is removed.
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", dir_.c_str(), 1);
    using logging::Level;
    logging::Log.SetLevel(Level::Debug);
    // Info entries go to stdout and Error and Debug entries go to stderr, so each capture sees its
    // own kind.
    logging::Log.ReplaceHooks({{STDOUT_FILENO, logging::Levels({Level::Info}), false},
                               {STDERR_FILENO, logging::Levels({Level::Error, Level::Debug}), false}});
  }
  void TearDown() override {
    logging::Log.ReplaceHooks({});
    logging::Log.SetLevel(logging::Level::Info);
    setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(dir_);
  }
  void InstallOpener() {
    const fs::path script = dir_ / "xdg-open";
    // Each argument is written on its own line to args.tmp, then moved to args, so WaitForArgs
    // only finds the file once it is complete.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                          << (dir_ / "args.tmp").string() << "\"\n/bin/mv \"" << (dir_ / "args.tmp").string()
                          << "\" \"" << (dir_ / "args").string() << "\"\n";
    // owner_all includes the execute right the script needs.
    fs::permissions(script, fs::perms::owner_all);
  }
  std::string WaitForArgs() {
    // Polls every 10 ms, giving up after 500 tries, about five seconds.
    for (int i = 0; i < 500 && !fs::exists(dir_ / "args"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir_ / "args");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static std::string Link(const std::string& url) {
    return "Go to the following link in a browser:\n\n\t" + url + "\n\n";
  }

  fs::path dir_;
  std::string oldPath_;
};

TEST_F(OpenBrowserTest, StartsTheHandlerWithTheAddressAsOneArgument) {
  InstallOpener();
  // The query holds shell characters that pass validation. The handler must receive them verbatim
  // as one argument, and no file "x" may appear.
  const std::string url = "https://login.example.com/authorize?a=1&b=$(touch x);c 'd'";
  CaptureStdout();
  OpenBrowser(url, false);
  EXPECT_EQ(GetCapturedStdout(), "Your browser has been opened to complete the login process.\n");
  EXPECT_EQ(WaitForArgs(), url + "\n");
  EXPECT_FALSE(fs::exists(dir_ / "x"));
}

TEST_F(OpenBrowserTest, PrintsTheLinkWhenHeadlessRefusedOrNotStarted) {
  InstallOpener();
  const std::string url = "https://login.example.com/authorize";
  CaptureStdout();
  // Headless prints only the link, without starting the handler.
  OpenBrowser(url, true);
  EXPECT_EQ(GetCapturedStdout(), Link(url));

  const std::string bad = "https://example.com/a;rm";
  CaptureStdout();
  CaptureStderr();
  // The semicolon in the path is refused, so the debug and error entries appear and the link is
  // printed.
  OpenBrowser(bad, false);
  EXPECT_EQ(GetCapturedStdout(), Link(bad));
  EXPECT_EQ(
      GetCapturedStderr(),
      "[debug] Attempting to open browser for url: " + bad +
          "\n[error] Invalid or potentially malicious URL detected: potential command injection characters "
          "detected in URL. Falling back to printing URL.\n");
  // The pause leaves a handler time to write args, had it been started.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(dir_ / "args"));

  // With no handler on PATH the start fails and the link is printed instead.
  fs::remove(dir_ / "xdg-open");
  CaptureStdout();
  OpenBrowser(url, false);
  EXPECT_EQ(GetCapturedStdout(), Link(url));
}

}  // namespace
}  // namespace quorva::util

// `auth web-login`: the browser comes back to the loopback listener with the access token; the
// sign-in then ends as `auth login` does.

#include <httplib.h>
#include <unistd.h>

#include <regex>

#include "e2e/auth/login_fixture.h"
#include "ordinary_user.h"

namespace quorva::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kToken = "at-web-secret-5150";
constexpr const char* kWebRefresh = "rt-web-secret-5150";

class WebLogin : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    fake.On("GET", "/auth/v1/refresh-token", {200, nlohmann::json({{"refresh_token", kWebRefresh}}).dump()});
  }

  // Starts the command headless and reads the port of the redirect address it prints.
  std::unique_ptr<Running> StartHeadless() {
    auto run = sb.Start({"-V", "debug", "auth", "web-login", "--force-headless", "ignored", "words"});
    EXPECT_TRUE(run->WaitForOut("/callback\n")) << run->Out();
    std::smatch m;
    const std::string out = run->Out();
    EXPECT_TRUE(std::regex_search(out, m, std::regex("redirect_url=http://localhost:([0-9]+)/callback\n")));
    port = m.empty() ? 0 : std::stoi(m[1]);
    return run;
  }

  httplib::Result Get(const std::string& target, const std::string& host = "localhost") const {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    return client.Get(target.c_str(), {{"Host", host + ":" + std::to_string(port)}});
  }

  // A stand-in for the desktop's opener: it writes the address it is given to bin/opened, with no
  // process of its own beyond the shell's.
  void StandInOpener() {
    const auto opener = sb.WriteFile("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" +
                                                         (sb.root() / "bin" / "opened").string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    sb.env["PATH"] = (sb.root() / "bin").string() + ":/usr/bin:/bin";
  }

  // The port of the redirect address, from the link printed or from the address handed to the
  // opener; 0 when the run ended, or 20 seconds passed, without either.
  int AwaitRedirectPort(const Running& run) const {
    const std::regex redirect("redirect_url=http://localhost:([0-9]+)/callback");
    for (int i = 0; i < 2000; ++i) {
      const bool ended = run.Ended();
      for (const std::string& text : {run.Out(), sb.ReadFile("bin/opened")}) {
        if (std::smatch m; std::regex_search(text, m, redirect)) return std::stoi(m[1]);
      }
      if (ended) return 0;
      usleep(10000);
    }
    return 0;
  }

  int port = 0;
};

TEST_F(WebLogin, ACallbackWithATokenCompletesTheSignIn) {
  auto run = StartHeadless();
  EXPECT_THAT(run->Out(), HasSubstr("Go to the following link in a browser:\n\n\thttps://" + fake.HostPort() +
                                    "/auth/v1/login?redirect_url=http://localhost:" + std::to_string(port) +
                                    "/callback\n"));
  // Elsewhere than the callback: not found, and the command keeps waiting.
  auto other = Get("/other?token=x");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
  // Addressed by another name (a rebound host): refused.
  auto rebound = Get(std::string("/callback?token=") + kToken, "evil.example");
  ASSERT_TRUE(rebound);
  EXPECT_EQ(rebound->status, 403);

  const auto handOver = Now();
  auto page = Get(std::string("/callback?token=") + kToken);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html");
  EXPECT_THAT(page->body, HasSubstr("<title>Login Successful</title>"));
  EXPECT_THAT(page->body, HasSubstr("Login Successful!"));
  EXPECT_THAT(page->body, HasSubstr("You can now close this window and return to the CLI."));

  RunResult r = run->Wait();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Core("tenantid"), "acc-1");
  EXPECT_EQ(Core("cloudid"), "cloud-1");
  const auto stored = Stored();
  EXPECT_EQ(stored.access, kToken);
  EXPECT_EQ(stored.refresh, kWebRefresh);
  EXPECT_EQ(stored.type, "Bearer");
  // An hour after the hand-over, moved by the 100 seconds the service's clock is behind.
  ASSERT_TRUE(stored.unixSeconds);
  EXPECT_NEAR(*stored.unixSeconds, handOver + 3600 + 100, 5);

  auto refresh = fake.Requests().front();
  EXPECT_EQ(refresh.path, "/auth/v1/refresh-token");
  EXPECT_EQ(*refresh.Header("Authorization"), std::string("Bearer ") + kToken);
  ExpectNoSecrets(r, {kToken, kWebRefresh});
}

TEST_F(WebLogin, FailedCallbacksEndTheLoginAtOnce) {
  struct Case {
    const char* name;
    std::string target;
    CannedAnswer refreshAnswer;
    const char* page;
    const char* logged;
  } cases[] = {
      {"no token",
       "/callback?other=1",
       {200, R"({"refresh_token":"r"})"},
       "Login failed! Access token was missing. Please try again.",
       "[error] Login failed: access token was not found in the callback URL.\n"},
      {"refused token",
       std::string("/callback?token=") + kToken,
       {401, R"({"description":"bad token"})"},
       "Login failed! Could not retrieve refresh token. Please try again.",
       "[error] Failed to retrieve refresh token: "},
      {"no refresh token",
       std::string("/callback?token=") + kToken,
       {200, "{}"},
       "Login failed! Could not retrieve refresh token. Please try again.",
       "[error] Failed to retrieve refresh token: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.On("GET", "/auth/v1/refresh-token", c.refreshAnswer);
    auto run = StartHeadless();
    auto page = Get(c.target);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->body, c.page);
    // A later callback gets its own answer and changes nothing.
    auto again = Get(std::string("/callback?token=") + kToken);
    RunResult r = run->Wait();
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr(c.logged));
    EXPECT_THAT(r.err, HasSubstr("[error] login failed\n"));
    EXPECT_FALSE(std::filesystem::exists(sb.appDir() / "credentials"));
    ExpectNoSecrets(r, {kToken});
  }
}

TEST_F(WebLogin, TheBrowserIsOpenedWithTheLoginAddress) {
  StandInOpener();
  auto run = sb.Start({"auth", "web-login"});
  ASSERT_TRUE(run->WaitForOut("Your browser has been opened")) << run->Out();
  std::string opened;
  for (int i = 0; i < 200 && opened.empty(); ++i) {
    opened = sb.ReadFile("bin/opened");
    if (opened.empty()) usleep(10000);
  }
  std::smatch m;
  ASSERT_TRUE(
      std::regex_match(opened, m,
                       std::regex("https://" + fake.HostPort() +
                                  "/auth/v1/login\\?redirect_url=http://localhost:([0-9]+)/callback")))
      << opened;
  port = std::stoi(m[1]);
  ASSERT_TRUE(Get(std::string("/callback?token=") + kToken));
  RunResult r = run->Wait();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, Not(HasSubstr("Go to the following link")));
}

// Under a limit on processes, and so on threads, the sign-in never ends by an abort. Where not even
// a thread to accept the browser's return can be had, the run ends with a message. A connection
// whose thread the system refuses is served on the accepting thread; an opener whose child no
// thread can wait for is left to the system. The limit comes with the run, or is lowered once the
// listener is up. The user's other processes count against the limit too: where they leave the
// listener no thread, the run ends with the message.
TEST_F(WebLogin, ALimitOnThreadsNeverEndsTheSignInByAnAbort) {
  constexpr std::string_view kNoListener =
      "[error] failed to start local server: the system refused a thread to accept connections\n";
  std::string why;
  {
    SCOPED_TRACE("no thread besides the main one");
    auto run = StartLimited(sb, {"--nproc=1"}, {"auth", "web-login", "--force-headless"}, why);
    if (!run) GTEST_SKIP() << why;
    const RunResult r = run->Wait();
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr(kNoListener));
  }
  struct Case {
    const char* name;
    std::vector<std::string> limits;
    bool lowerOnceListening;
    bool opener;
  } cases[] = {
      // The main thread and the accepting ones (127.0.0.1 and [::1]).
      {"room for the accepting threads only", {"--nproc=3"}, false, false},
      {"limit lowered once the listener is up", {}, true, false},
      // The opener's child as well, but not the thread that waits for it.
      {"room for the opener but not for its waiter", {"--nproc=4"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(sb.appDir() / "credentials");
    std::filesystem::remove(sb.root() / "bin" / "opened");
    if (c.opener) StandInOpener();
    std::vector<std::string> words = {"auth", "web-login"};
    if (!c.opener) words.push_back("--force-headless");
    auto run = StartLimited(sb, c.limits, words, why);
    ASSERT_TRUE(run) << why;
    port = AwaitRedirectPort(*run);
    if (port == 0) {
      const RunResult r = run->Wait();
      EXPECT_EQ(r.status, 1) << r.err;
      EXPECT_THAT(r.err, HasSubstr(kNoListener));
      continue;
    }
    if (c.lowerOnceListening) {
      // By the same user: a process limit is the user's own to lower.
      auto prlimit = AsOrdinaryUser(sb, why);
      ASSERT_TRUE(prlimit) << why;
      prlimit->insert(prlimit->end(), {"/usr/bin/prlimit", "--pid", std::to_string(run->Pid()), "--nproc=1"});
      const RunResult lowered = sb.RunProgram(prlimit->front(), {prlimit->begin() + 1, prlimit->end()});
      ASSERT_EQ(lowered.status, 0) << lowered.err;
    }
    const auto page = Get(std::string("/callback?token=") + kToken);
    EXPECT_TRUE(page) << "no answer";
    if (page) {
      EXPECT_THAT(page->body, HasSubstr("Login Successful!"));
    }
    const RunResult r = run->Wait();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Stored().access, kToken);
  }
}

}  // namespace
}  // namespace quorva::testing

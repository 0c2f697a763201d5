// What a command shows that cannot be written (a full disk, a closed standard output) fails the
// run; a log line that cannot be written does not.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "files.h"
#include "signed_in.h"

namespace {

using quorva::testing::RunResult;
using quorva::testing::Today;

class Output : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
    fake.On("GET", "/quorva/v1/cloud-instances/ci-1/vvm-instances",
            {200, R"({"vvmInstances":[{"vvmInstanceID":"vm-1","serverName":"a","href":"/i"}]})"});
  }
  // quorva with the words, its standard output redirected as the shell text says (">/dev/full").
  RunResult RunRedirected(const std::string& redirect, const std::vector<std::string>& words) const {
    std::vector<std::string> args = {"-c", "exec \"$0\" \"$@\" " + redirect, QUORVA_BINARY};
    args.insert(args.end(), words.begin(), words.end());
    return sb.RunProgram("/bin/sh", args);
  }
};

TEST_F(Output, AResultThatCannotBeWrittenFailsTheRun) {
  struct Case {
    std::string redirect;
    std::vector<std::string> words;
    std::string why;
  };
  const Case cases[] = {
      {">/dev/full", {"-F", "json", "compute", "instances", "list"}, "No space left on device"},
      {">/dev/full", {"compute", "instances", "list"}, "No space left on device"},
      {">/dev/full", {"--help"}, "No space left on device"},
      {">/dev/full", {"completion", "bash"}, "No space left on device"},
      {">/dev/full", {"__complete", "compute", ""}, "No space left on device"},
      {">&-", {"-F", "json", "compute", "instances", "list"}, "Bad file descriptor"},
      {">&-", {"--help"}, "Bad file descriptor"},
      {">&-", {"completion", "zsh"}, "Bad file descriptor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redirect + " " + c.words.back());
    RunResult r = RunRedirected(c.redirect, c.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "[error] cannot write to standard output: " + c.why + "\n");
  }
  // Help that a command shows on its own, beside its error, is lost as well: still status 1, and the
  // error line joins the command's own.
  RunResult help = RunRedirected(">/dev/full", {"compute", "volumes", "list", "--affinity"});
  EXPECT_EQ(help.status, 1);
  EXPECT_TRUE(help.err.ends_with("[error] cannot write to standard output: No space left on device\n"))
      << help.err;

  // A closed standard output never lets the result land in a file opened later.
  sb.WriteFile("quorva/config.json", nlohmann::json({{"debug", {{"servicehost", fake.HostPort()}}},
                                                     {"core", {{"tenantid", "t-1"}, {"cloudid", "ci-1"}}},
                                                     {"log", {{"fileLevels", {"error"}}}}})
                                         .dump());
  RunResult closed = RunRedirected(">&-", {"-F", "json", "compute", "instances", "list"});
  EXPECT_EQ(closed.status, 1);
  EXPECT_EQ(sb.ReadFile("quorva/logs/" + Today()),
            "[error] cannot write to standard output: Bad file descriptor\n");
}

TEST_F(Output, ALogLineThatCannotBeWrittenDoesNotStopTheCommand) {
  sb.WriteFile("quorva/config.json", nlohmann::json({{"debug", {{"servicehost", fake.HostPort()}}},
                                                     {"core", {{"tenantid", "t-1"}, {"cloudid", "ci-1"}}},
                                                     {"log", {{"fileLevels", {"info", "error"}}}}})
                                         .dump());
  std::filesystem::create_directories(sb.appDir() / "logs");
  std::filesystem::create_symlink("/dev/full", sb.appDir() / "logs" / Today());
  RunResult r = sb.Run({"-F", "json", "compute", "instances", "list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\"vm-1\""), std::string::npos) << r.out;
}

}  // namespace

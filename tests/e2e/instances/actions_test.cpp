// The state actions of `compute instances` through the binary: prompts, lookups, action bodies,
// the order of the reports and the exit status.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/instances/known_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using InstanceActions = KnownInstances;

// Body of the 404 that the lookup of instance "b" returns in
// FailuresComeAfterTheLoopAndFailTheRun; its description has to reach stderr inside the error
// block.
const std::string kNotFound = R"({"description":"instance b not found"})";

// The exact confirmation line written to stderr before each instance when the command asks.
// `action` is the word sent to the service, not the verb typed: `Prompt("soft-reboot", "vm-1")` is
// what `reboot vm-1` shows.
std::string Prompt(const std::string& action, const std::string& name) {
  return "[warning] WARNING: " + action + " of VM Instance \"" + name + "\", are you sure ? (1=yes/[0=no])\n";
}

// The stdout line for an action the service accepted, for example `Launch("stop", "vm-1")` gives
// `Launching stop on "vm-1" VM Instance (complete VM Instance stop is not immediate)`.
std::string Launch(const std::string& action, const std::string& name) {
  return "Launching " + action + " on \"" + name + "\" VM Instance (complete VM Instance " + action +
         " is not immediate)\n";
}

// Maps each verb and flag set to the action word in the POST body. reboot is soft unless --hard or
// -r is given, and --hard=false stays soft. Every case except start passes -q or --quiet, so empty
// input never meets a question.
TEST_F(InstanceActions, EachVerbSendsItsWord) {
  Known({FullInstance("vm-1", "a")});
  fake.On("POST", kVMs + "/vm-1/action", {200, "{}"});
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"start"}, "start"},
      {{"stop", "-q"}, "stop"},
      {{"shutdown", "--quiet"}, "immediate-shutdown"},
      {{"reboot", "-q"}, "soft-reboot"},
      {{"reboot", "-q", "--hard=false"}, "soft-reboot"},
      {{"reboot", "-q", "--hard"}, "hard-reboot"},
      {{"reboot", "-q", "-r"}, "hard-reboot"},
      {{"reset", "-q"}, "reset-state"},
      {{"dumprestart", "-q"}, "dump-restart"},
  };
  for (const auto& [verb, word] : cases) {
    SCOPED_TRACE(verb[0] + " " + word);
    // Clear empties the request log, so the Targets check below sees only this case's lookup and
    // action.
    fake.Clear();
    fake.On("POST", kVMs + "/vm-1/action", {200, "{}"});
    Known({FullInstance("vm-1", "a")});
    std::vector<std::string> args = {"compute", "instances"};
    args.insert(args.end(), verb.begin(), verb.end());
    args.push_back("vm-1");
    RunResult r = sb.Run(args, "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Launch(word, "vm-1"));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Targets(),
              (std::vector<std::string>{"GET " + kVMs + "/vm-1", "POST " + kVMs + "/vm-1/action"}));
    EXPECT_EQ(Bodies("POST"), (std::vector<nlohmann::json>{{{"action", word}}}));
  }
}

TEST_F(InstanceActions, AnswersDecideEachInstance) {
  Known({FullInstance("vm-1", "a")});
  fake.On("POST", kVMs + "/vm-1/action", {200, "{}"});
  // Yes is "1", "y" or "Y"; anything else, an empty line and the end of input are no. --quiet=false
  // asks as well.
  RunResult r = sb.Run({"compute", "instances", "stop", "vm-1", "vm-1", "vm-1", "vm-1", "vm-1", "vm-1",
                        "vm-1", "--quiet=false"},
                       "1\ny\nY\n\nyes\n0\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Launch("stop", "vm-1") + Launch("stop", "vm-1") + Launch("stop", "vm-1"));
  std::string prompts;
  for (int i = 0; i < 7; ++i) prompts += Prompt("stop", "vm-1");
  std::string canceled;
  for (int i = 0; i < 4; ++i) canceled += "stop of \"vm-1\" VM Instance canceled\n";
  // All seven prompts come first on stderr, then the four cancellations as one "[warning]" block
  // that ends with an extra newline.
  EXPECT_EQ(r.err, prompts + "[warning] " + canceled + "\n");
  EXPECT_EQ(Bodies("POST").size(), 3u);
  // Six requests are three GET and POST pairs, so a refused instance is asked about before it is
  // looked up and is never read.
  EXPECT_EQ(fake.Requests().size(), 6u);  // no lookup for a cancelled instance
}

TEST_F(InstanceActions, StartNeverAsksAndHasNoQuiet) {
  Known({FullInstance("vm-1", "a"), FullInstance("vm-2", "b")});
  fake.On("POST", kVMs + "/vm-1/action", {200, "{}"});
  fake.On("POST", kVMs + "/vm-2/action", {200, "{}"});
  RunResult r = sb.Run({"compute", "instances", "start", "vm-1", "vm-2"}, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Launch("start", "vm-1") + Launch("start", "vm-2"));

  fake.Clear();
  // Of these two refusals, the first shows start has no quiet flag at all and the second shows
  // stop needs at least one name. Neither reaches the service.
  RunResult quiet = sb.Run({"compute", "instances", "start", "--quiet", "vm-1"});
  EXPECT_EQ(quiet.status, 1);
  EXPECT_THAT(quiet.err, HasSubstr("unknown flag: --quiet"));
  RunResult none = sb.Run({"compute", "instances", "stop"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.err, HasSubstr("required"));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(InstanceActions, FailuresComeAfterTheLoopAndFailTheRun) {
  Known({FullInstance("vm-1", "a"), FullInstance("vm-3", "c")});
  fake.On("GET", kVMs + "/b", {404, kNotFound});
  fake.On("POST", kVMs + "/vm-1/action", {200, "{}"});
  fake.On("POST", kVMs + "/vm-3/action", {400, R"({"description":"busy"})"});
  // Answers 1, 1, 1, 0 go to vm-1, b, vm-3 and skipped in that order. vm-1 succeeds. b fails at
  // its lookup, so no POST follows. vm-3 is read and then refused with 400. skipped is cancelled
  // and never read.
  RunResult r = sb.Run({"compute", "instances", "reboot", "vm-1", "b", "vm-3", "skipped"}, "1\n1\n1\n0\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, Launch("soft-reboot", "vm-1"));
  // The error for b follows the cancellation warning and its blank line, so failures are reported
  // only after every instance has been handled.
  EXPECT_THAT(r.err, HasSubstr(Prompt("soft-reboot", "skipped") +
                               "[warning] soft-reboot of \"skipped\" VM Instance canceled\n\n"
                               "[error] Error while doing 'soft-reboot' on \"b\" VM Instance:\n "));
  EXPECT_THAT(r.err, HasSubstr("instance b not found"));
  EXPECT_THAT(r.err, HasSubstr("Error while doing 'soft-reboot' on \"vm-3\" VM Instance:\n "));
  EXPECT_THAT(r.err, HasSubstr("busy"));
  EXPECT_EQ(Targets(), (std::vector<std::string>{"GET " + kVMs + "/vm-1", "POST " + kVMs + "/vm-1/action",
                                                 "GET " + kVMs + "/b", "GET " + kVMs + "/vm-3",
                                                 "POST " + kVMs + "/vm-3/action"}));
}

TEST_F(InstanceActions, NothingWithoutACloudInstance) {
  WriteConfig({{"tenantID", "t-1"}});
  // WriteConfig leaves only the tenant ID, so the missing cloud ID stops the run before any
  // question or request, even though an answer is supplied.
  RunResult r = sb.Run({"compute", "instances", "stop", "vm-1"}, "1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, ::testing::StartsWith("[error] Error: \"CloudID\" is not set"));
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("WARNING")));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace instances_e2e

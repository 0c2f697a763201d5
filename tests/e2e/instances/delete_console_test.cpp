// `compute instances delete` and `console`: confirmations, lookups, the data-volume parameter, the
// report of several deletions, and the console address in each format.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/instances/acting_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Adds a lookup answer for vm2 and DELETE answers for vm, vm2 and gone; gone has a DELETE answer
// but no lookup answer here, so any run that looks it up fails.
class Delete : public Acting {
 protected:
  void SetUp() override {
    Acting::SetUp();
    fake.On("GET", kVMs + "/vm2", {200, R"({"vvmInstanceID":"id-vm2","serverName":"vm2"})"});
    for (const std::string name : {"vm", "vm2", "gone"}) fake.On("DELETE", kVMs + "/" + name, {200, "{}"});
  }
  // The cases expect this question on standard error, not standard output.
  static std::string Question(const std::string& name) {
    return "[warning] WARNING: deletion of VM Instance \"" + name + "\", are you sure ? (1=yes/[0=no])\n";
  }
  static std::string Deleting(const std::string& name) {
    return "Deleting \"" + name + "\" VM Instance (complete VM Instance deletion is not immediate)\n";
  }
  // The data-volume parameter is always sent, as "false" when --withvolumes is not given.
  static std::string Removal(const std::string& name, bool withVolumes) {
    return "DELETE " + kVMs + "/" + name + "?delete_data_volumes=" + (withVolumes ? "true" : "false");
  }
};

TEST_F(Delete, FlagsDecideWhatIsAskedLookedUpAndSent) {
  const std::string summary2 =
      "Deletions of 2 VM Instance(s) out of 2 have been launched (deletions are not immediate)\n";
  struct Case {
    std::vector<std::string> words;
    std::string input, out, err;
    std::vector<std::string> sent;
  };
  // "1" and "y" confirm, "-q" skips the question but not the lookups, and "--force" skips both, so
  // only the DELETE requests are sent; the summary line appears only when two names are given.
  const std::vector<Case> cases = {
      {{"vm"}, "1\n", Deleting("vm"), Question("vm"), {"GET " + kVM, Removal("vm", false)}},
      {{"vm", "vm2", "-q"},
       "",
       Deleting("vm") + Deleting("vm2") + summary2,
       "",
       {"GET " + kVM, Removal("vm", false), "GET " + kVMs + "/vm2", Removal("vm2", false)}},
      {{"vm", "--quiet=false"}, "y\n", Deleting("vm"), Question("vm"), {"GET " + kVM, Removal("vm", false)}},
      {{"--force", "--withvolumes", "gone", "vm"},
       "",
       Deleting("gone") + Deleting("vm") + summary2,
       "",
       {Removal("gone", true), Removal("vm", true)}},
      {{"vm", "-f=false", "--withvolumes=false"},
       "1\n",
       Deleting("vm"),
       Question("vm"),
       {"GET " + kVM, Removal("vm", false)}},
      {{"vm", "vm2"},
       "0\nno\n",
       "No deletion of VM Instances has been launched\n",
       Question("vm") + Question("vm2") +
           "[warning] Deletion of \"vm\" VM Instance canceled\nDeletion of \"vm2\" VM Instance canceled\n\n",
       {}},
      // The end of input answers no.
      {{"vm"}, "", "", Question("vm") + "[warning] Deletion of \"vm\" VM Instance canceled\n\n", {}},
  };
  for (const Case& c : cases) {
    // The trace names the case's words, so a failure in the loop shows which case broke.
    SCOPED_TRACE(::testing::PrintToString(c.words));
    fake.Clear();
    std::vector<std::string> words = {"delete"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    RunResult r = Instance(words, c.input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Sent(), c.sent);
  }
}

TEST_F(Delete, FailuresComeTogetherWithTheSummary) {
  // "-q" still looks each name up, so "gone" fails at its lookup while "vm" is deleted.
  RunResult r = Instance({"delete", "vm", "gone", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, Deleting("vm"));
  // The lookup failure's own text, not its readable form.
  EXPECT_THAT(r.err, StartsWith("[error] Error while doing 'delete' on \"gone\" VM Instance(s):\n "));
  EXPECT_THAT(r.err, HasSubstr("[404]"));
  // On failure the summary moves to standard error after the errors and counts only the deletion
  // launched, 1 of 2.
  EXPECT_THAT(r.err, ::testing::EndsWith(
                         "\n Deletions of 1 VM Instance(s) out of 2 have been launched (deletions are not "
                         "immediate)\n"));
  // Only vm reaches a DELETE; the failed lookup stops gone before any change.
  EXPECT_EQ(Changes(), std::vector<std::string>{Removal("vm", false)});

  fake.On("DELETE", kVM, {400, R"({"description":"vm is locked"})"});
  // With "-f" there is no lookup, so the 400 comes from the DELETE itself and its description is
  // nested under "was not deleted".
  RunResult refused = Instance({"delete", "vm", "-f"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_THAT(refused.err,
              StartsWith("[error] Error while doing 'delete' on \"vm\" VM Instance(s):\n \"vm\" VM "
                         "Instance was not deleted:\n "));
  EXPECT_THAT(refused.err, HasSubstr("vm is locked"));
  EXPECT_THAT(refused.err, ::testing::EndsWith("\n No deletion of VM Instances has been launched\n"));

  // A name that would change which resource the path names is refused before anything is sent.
  fake.Clear();
  RunResult dots = Instance({"delete", "..", "-f"});
  EXPECT_EQ(dots.status, 1);
  EXPECT_THAT(dots.err, StartsWith("[error] Error while doing 'delete' on \"..\" VM Instance(s):\n"));
  EXPECT_TRUE(Sent().empty());
}

using Console = Acting;

TEST_F(Console, AddressInEachFormat) {
  // The 201 answer carries the address under consoleURL.
  fake.On("POST", kVM + "/console", {201, R"({"consoleURL":"https://console.example/vm?t=1"})"});
  RunResult table = Instance({"console", "vm"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.err, "");
  EXPECT_THAT(table.out, HasSubstr("Console"));
  EXPECT_THAT(table.out, HasSubstr("https://console.example/vm?t=1"));
  // No lookup of the instance first.
  EXPECT_EQ(Sent(), std::vector<std::string>{"POST " + kVM + "/console"});

  RunResult json = Instance({"console", "vm", "-F", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  // In JSON the address is under the key "console", not consoleURL.
  EXPECT_EQ(nlohmann::json::parse(json.out),
            nlohmann::json::parse(R"({"console":"https://console.example/vm?t=1"})"));
}

TEST_F(Console, FailuresEndWithStatusOne) {
  struct Case {
    int status;
    std::string body, want;
  };
  const std::vector<Case> cases = {
      {422, R"({"description":"instance is not active"})", "instance is not active"},
      {201, "{}", "Got empty VM Instance (unknown error)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    fake.On("POST", kVM + "/console", {c.status, c.body});
    RunResult r = Instance({"console", "vm"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, StartsWith("[error] Error while doing 'console' on \"vm\" VM Instance:\n "));
    // The service's description, or the empty-answer text, appears after the common error prefix.
    EXPECT_THAT(r.err, HasSubstr(c.want));
  }
}

// Without a usable token the console prints the token failure as every other instance command does.
TEST_F(Console, WithoutATokenTheFailureIsShown) {
  SignOut();
  fake.Clear();
  RunResult r = Instance({"console", "vm"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, StartsWith("[error] Error while doing 'console' on \"vm\" VM Instance:\n Error while "
                                "retrieving valid bearer token:\n "));
  // The token failure stops the command before any request reaches the fake.
  EXPECT_TRUE(Sent().empty());

  // An expired token whose renewal the service refuses.
  sb.WriteFile("quorva/credentials",
               quorva::testing::credfile::Credentials(
                   "at-1", "Bearer", "rt-1", std::chrono::system_clock::now() - std::chrono::hours(1)));
  r = Instance({"console", "vm"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, StartsWith("[error] Error while doing 'console' on \"vm\" VM Instance:\n Error while "
                                "retrieving valid bearer token:\n "));
}

}  // namespace
}  // namespace instances_e2e

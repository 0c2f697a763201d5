// `compute pgroups create` and `delete`: the affinity words, the one-line outcomes, and the
// lookups and failures behind them.

#include "e2e/pgroups/pgroups_fixture.h"

namespace pgroups_e2e {
namespace {

using Create = PGroups;
using Delete = PGroups;

// "anti" is accepted as a short form. The request body always carries the full policy word, and
// the output never shows the policy.
TEST_F(Create, TheAffinityWordChoosesThePolicy) {
  struct Case {
    std::string word, policy;
  };
  for (const Case& c : std::vector<Case>{
           {"affinity", "affinity"}, {"anti-affinity", "anti-affinity"}, {"anti", "anti-affinity"}}) {
    SCOPED_TRACE(c.word);
    fake.Clear();
    fake.On("POST", kGroups, {200, PlacementGroup("g-9", "db", c.policy, {}).dump()});
    RunResult r = PG({"create", "db", c.word});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "created placement group db\n");
    EXPECT_EQ(r.err, "");
    // The body is the JSON name and policy followed by a newline.
    EXPECT_EQ(Sent(), std::vector<std::string>{"POST " + kGroups + " {\"name\":\"db\",\"policy\":\"" +
                                               c.policy + "\"}\n"});
  }
}

// The first run asks for json yet prints one plain line, naming "db-1" from the answer rather than
// the "db" that was sent.
TEST_F(Create, PrintsOneLineWhateverTheFormat) {
  // The name of the answer, or the one sent when the answer has none.
  fake.On("POST", kGroups, {200, R"({"id":"g-9","name":"db-1"})"});
  RunResult r = PG({"create", "db", "affinity", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "created placement group db-1\n");
  // An empty answer body is still a success, and the name falls back to the one sent.
  fake.On("POST", kGroups, {200, ""});
  r = PG({"create", "db", "affinity"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "created placement group db\n");
}

// Status 2 with neither configuration nor token shows that the word is checked first. Matching is
// exact: "Affinity", "ANTI" and the empty string are all refused.
TEST_F(Create, AnAffinityWordOutsideTheListEndsWithStatus2BeforeTheConfiguration) {
  // No configuration and no credentials at all: the word is checked first.
  std::filesystem::remove(sb.appDir() / "config.json");
  SignOut();
  for (const std::string word : {"Affinity", "anti_affinity", "ANTI", ""}) {
    SCOPED_TRACE(word);
    RunResult r = PG({"create", "db", word});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] invalid affinity specification '" + word +
                         "'\nValid options are 'affinity' or 'anti-affinity'\n");
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(Create, Failures) {
  fake.On("POST", kGroups, {409, R"({"description":"exists"})"});
  RunResult r = PG({"create", "db", "affinity"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // A 409 gets its own text, without the answer's description.
  EXPECT_EQ(r.err, "[error] placement group exists\n");

  // Every other failure gives the same text, whatever the answer says.
  for (int status : {400, 422, 500, 503}) {
    SCOPED_TRACE(status);
    fake.On("POST", kGroups, {status, R"({"description":"quota reached"})"});
    r = PG({"create", "db", "affinity"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] Empty created PlacementGroup (unknown error)\n");
  }
}

// The delete targets g-1, the ID from the lookup, not the name "web". The answer body "[1]" is not
// shown.
TEST_F(Delete, LooksTheGroupUpAndDeletesItByID) {
  Group("web", PlacementGroup("g-1", "web", "affinity", {}));
  fake.On("DELETE", kGroups + "/g-1", {200, "[1]"});
  RunResult r = PG({"delete", "web"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "deleted placement group web\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"GET " + kGroups + "/web", "DELETE " + kGroups + "/g-1"}));
}

TEST_F(Delete, Failures) {
  fake.On("GET", kGroups + "/nope", {404, R"({"description":"no such group"})"});
  // A group answered with an empty ID counts as not found, so no delete follows.
  Group("noid", {{"name", "noid"}, {"id", ""}});
  Group("web", PlacementGroup("g-1", "web", "affinity", {}));
  fake.On("DELETE", kGroups + "/g-1", {500, R"({"description":"busy"})"});
  struct Case {
    std::string group, err;
    std::vector<std::string> sent;
  };
  // "." is refused before any request. "web" is found, so its 500 error has no "cannot find"
  // prefix, and both requests are recorded.
  const std::vector<Case> cases = {
      {"nope",
       "[error] cannot find placement group nope: [GET " + kGroupPattern +
           "][404] quorvaPlacementgroupsGetNotFound {\"description\":\"no such group\"}\n",
       {"GET " + kGroups + "/nope"}},
      {"noid",
       "[error] cannot find placement group noid: Got empty PlacementGroup (unknown error)\n",
       {"GET " + kGroups + "/noid"}},
      {".",
       "[error] cannot find placement group .: path parameter placement_group_id cannot be \".\": it must "
       "name "
       "one resource\n",
       {}},
      {"web",
       "[error] [DELETE " + kGroupPattern +
           "][500] quorvaPlacementgroupsDeleteInternalServerError "
           "{\"description\":\"busy\"}\n",
       {"GET " + kGroups + "/web", "DELETE " + kGroups + "/g-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    fake.Clear();
    RunResult r = PG({"delete", c.group});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Sent(), c.sent);
  }
}

}  // namespace
}  // namespace pgroups_e2e

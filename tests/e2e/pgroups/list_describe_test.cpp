// `compute pgroups list` and `describe`: the groups in each format, and their failures.

#include "e2e/pgroups/pgroups_fixture.h"

namespace pgroups_e2e {
namespace {

// The listing holds g-1 in full, a null entry, and g-2 with no name or policy whose members are
// i-3 and a null. "web" is answered as anti-affinity with only i-1, so describe output can be told
// apart from list output.
class ListDescribe : public PGroups {
 protected:
  void SetUp() override {
    PGroups::SetUp();
    const nlohmann::json groups = {{"placementGroups",
                                    {PlacementGroup("g-1", "web", "affinity", {"i-1", "i-2"}),
                                     nullptr,
                                     {{"id", "g-2"}, {"members", {"i-3", nullptr}}}}}};
    fake.On("GET", kGroups, {200, groups.dump()});
    Group("web", PlacementGroup("g-1", "web", "anti-affinity", {"i-1"}));
    // i-3 is none of the cloud instance's instances: it is shown by its ID.
    Instances({{"i-1", "vm1"}, {"i-2", "vm2"}});
  }
};

TEST_F(ListDescribe, EachFormat) {
  // The null group and the null member are dropped, g-2's missing name and policy show blank, and
  // i-3 shows by ID. Each column is padded to its longest value plus two spaces: "affinity" (8)
  // gives 10, so "Policy" (6) gets four spaces.
  const std::string table =
      "PGroupID  Name  Policy    Members    \n"
      "g-1       web   affinity  [vm1 vm2]  \n"
      "g-2                       [i-3]      \n";
  struct Case {
    std::vector<std::string> words;
    std::string out;
  };
  // JSON and YAML keep the missing name and policy as empty strings, and YAML quotes them as "".
  const std::vector<Case> cases = {
      {{"list"}, table},
      {{"list", "-F", "csv"}, "pgroup_id,name,policy,members\ng-1,web,affinity,[vm1 vm2]\ng-2,,,[i-3]\n"},
      {{"list", "--format", "json"},
       "[\n  {\n    \"pgroupID\": \"g-1\",\n    \"name\": \"web\",\n    \"policy\": \"affinity\",\n    "
       "\"members\": [\n"
       "      \"vm1\",\n      \"vm2\"\n    ]\n  },\n  {\n    \"pgroupID\": \"g-2\",\n    \"name\": \"\",\n"
       "    \"policy\": \"\",\n    \"members\": [\n      \"i-3\"\n    ]\n  }\n]\n"},
      {{"list", "-F", "yaml"},
       "- pgroupID: g-1\n  name: web\n  policy: affinity\n  members:\n  - vm1\n  - vm2\n"
       "- pgroupID: g-2\n  name: \"\"\n  policy: \"\"\n  members:\n  - i-3\n"},
      // Words after list are accepted and not used.
      {{"list", "some", "words"}, table},
      {{"describe", "web"}, "pgroupID: g-1\nname: web\npolicy: anti-affinity\nmembers:\n- vm1\n"},
      {{"describe", "web", "-F", "table"},
       "PGroupID  Name  Policy         Members  \ng-1       web   anti-affinity  [vm1]    \n"},
      {{"describe", "web", "-F", "csv"}, "pgroup_id,name,policy,members\ng-1,web,anti-affinity,[vm1]\n"},
      {{"describe", "-F", "json", "web"},
       "{\n  \"pgroupID\": \"g-1\",\n  \"name\": \"web\",\n  \"policy\": \"anti-affinity\",\n  \"members\": "
       "[\n"
       "    \"vm1\"\n  ]\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    fake.Clear();
    RunResult r = PG(c.words);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
    // The members are named from one instance listing per run.
    const std::string target = c.words[0] == "list" ? kGroups : kGroups + "/web";
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET " + target, "GET " + kInstances}));
    // The last request is the instance listing, which also carries the token.
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }
}

// An empty array prints "[]" in JSON. An empty answer body is also a success with nothing on
// stderr.
TEST_F(ListDescribe, AnEmptyListIsNoFailure) {
  fake.On("GET", kGroups, {200, R"({"placementGroups":[]})"});
  RunResult r = PG({"list", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "[]\n");
  fake.On("GET", kGroups, {200, ""});
  r = PG({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

TEST_F(ListDescribe, Failures) {
  fake.On("GET", kGroups + "/nope", {404, R"({"description":"no such group"})"});
  fake.On("GET", kGroups + "/locked", {401, R"({"description":"not yours"})"});
  fake.On("GET", kGroups + "/a%20b%2Fc", {500, ""});
  struct Case {
    std::vector<std::string> words;
    std::string err;
    std::vector<std::string> sent;
  };
  // The 401 is reported in another shape, with status text and "{}" instead of the description. "a
  // b/c" is sent percent-encoded, so the slash stays inside one path segment. ".." and the xml
  // format are refused before anything is sent.
  const std::vector<Case> cases = {
      // The operation's own text, not the service's explanation alone.
      {{"describe", "nope"},
       "[error] [GET " + kGroupPattern +
           "][404] quorvaPlacementgroupsGetNotFound {\"description\":\"no such group\"}\n",
       {"GET " + kGroups + "/nope"}},
      {{"describe", "locked"},
       "[error] [GET " + kGroupPattern + "] quorva.placementgroups.get (status 401): {}\n",
       {"GET " + kGroups + "/locked"}},
      {{"describe", "a b/c"},
       "[error] [GET " + kGroupPattern + "][500] quorvaPlacementgroupsGetInternalServerError {}\n",
       {"GET " + kGroups + "/a%20b%2Fc"}},
      {{"describe", ".."},
       "[error] path parameter placement_group_id cannot be \"..\": it must name one resource\n",
       {}},
      // The format is checked before anything is sent.
      {{"describe", "web", "-F", "xml"}, "[error] error formatting pgroup: unsupported format=xml\n", {}},
      {{"list", "--format", "xml"}, "[error] error formatting pgroups: unsupported format=xml\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    fake.Clear();
    RunResult r = PG(c.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(Sent(), c.sent);
  }

  // An instance listing that fails while the members are named ends the run before any output.
  fake.On("GET", kInstances, {500, R"({"description":"instances unavailable"})"});
  for (const std::vector<std::string>& words : {std::vector<std::string>{"list"}, {"describe", "web"}}) {
    SCOPED_TRACE(words[0]);
    RunResult r = PG(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "[error] could not retrieve instances: Unable to get VM instances from \"ci-1\" Cloud:\n "
              "instances unavailable\n");
  }

  // A failed list shows the answer's message field after its own prefix, unlike describe's 401,
  // which shows "{}".
  fake.On("GET", kGroups, {401, R"({"message":"token expired"})"});
  RunResult r = PG({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] error retrieving pgroups: Unable to get PlacementGroups from \"ci-1\" Cloud:\n token "
            "expired\n");
}

TEST_F(ListDescribe, ACloudInstanceWithoutInstancesShowsTheIDs) {
  // An empty listing is no failure: i-1 is simply shown by its ID.
  Instances({});
  RunResult r = PG({"describe", "web"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "pgroupID: g-1\nname: web\npolicy: anti-affinity\nmembers:\n- i-1\n");
}

}  // namespace
}  // namespace pgroups_e2e

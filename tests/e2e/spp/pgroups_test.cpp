// `compute spp pgroup list|describe|create|delete|add|remove` through the binary.

#include "spp_fixture.h"

namespace spp_e2e {
namespace {

// A group with an affinity policy and two member pools. Describe shows memberSharedProcessorPools
// as "pools".
const std::string kGroup =
    R"({"id":"g-1","name":"g1","policy":"affinity","memberSharedProcessorPools":["p_1","p_2"]})";

class SppPGroups : public SppTest {
 protected:
  // PGroup prefixes "pgroup", and Spp then adds "compute spp", so the words become compute spp
  // pgroup ....
  RunResult PGroup(std::vector<std::string> words) {
    words.insert(words.begin(), "pgroup");
    return Spp(words);
  }
};

// The table drops the null entry, leaves missing fields blank and shows missing members as [].
// Every cell is padded to its column width plus two spaces.
TEST_F(SppPGroups, ListDescribeCreateDelete) {
  fake.On("GET", kGroups,
          {200, R"({"sppPlacementGroups":[)" + kGroup + R"(,null,{"id":"g-2","name":"g2"}]})"});
  RunResult r = PGroup({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "ID   NAME  POLICY    POOLS      \n"
            "g-1  g1    affinity  [p_1 p_2]  \n"
            "g-2  g2              []         \n");
  ExpectSent("GET", kGroups);

  fake.Clear();
  // An empty CSV list warns on stderr and prints only a newline, with no header row.
  fake.On("GET", kGroups, {200, R"({"sppPlacementGroups":[]})"});
  r = PGroup({"list", "-F", "csv"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "[warning] There are no SPP Placement Groups.\n");
  EXPECT_EQ(r.out, "\n");

  fake.Clear();
  fake.On("GET", kGroups + "/g1", {200, kGroup});
  r = PGroup({"describe", "g1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "id: g-1\nname: g1\npolicy: affinity\npools:\n- p_1\n- p_2\n");
  ExpectSent("GET", kGroups + "/g1");

  fake.Clear();
  // The created group comes back without members, yet JSON output still shows "pools": [] rather
  // than omitting the key.
  fake.On("POST", kGroups, {200, R"({"id":"g-3","name":"g3","policy":"anti-affinity"})"});
  r = PGroup({"create", "g3", "--affinityPolicy", "anti-affinity", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.out,
      "{\n  \"id\": \"g-3\",\n  \"name\": \"g3\",\n  \"policy\": \"anti-affinity\",\n  \"pools\": []\n}\n");
  // The create body holds only name and policy, encoded as one line with a trailing newline.
  ExpectSent("POST", kGroups, "{\"name\":\"g3\",\"policy\":\"anti-affinity\"}\n");

  fake.Clear();
  fake.On("DELETE", kGroups + "/g1", {200, ""});
  // Delete ignores the empty reply and prints a confirmation built from the argument.
  r = PGroup({"delete", "g1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "NameOrID: g1\nmessage: SPP Placement Group g1 scheduled for immediate deletion.\n");
  ExpectSent("DELETE", kGroups + "/g1");
}

// --spp and -s may repeat. Each value is split as CSV, and the pools are sent in command-line
// order, so the quoted "d,e" stays one item. In the reply the null pool is skipped and the group
// name is not shown.
TEST_F(SppPGroups, AddSendsThePoolsInCommandLineOrder) {
  fake.On(
      "POST", kGroups + "/g1/members",
      {200,
       R"({"placement_group_id":"g-1","placement_group_name":"g1","pools":[{"id":"s-1","name":"a"},null]})"});
  RunResult r = PGroup({"add", "g1", "--spp", "a,b", "-s", "c", "--spp", R"("d,e",f)"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "group_id: g-1\npools:\n- id: s-1\n  name: a\n");
  ExpectSent("POST", kGroups + "/g1/members", "{\"spps\":[\"a\",\"b\",\"c\",\"d,e\",\"f\"]}\n");
}

// Each --spp value is read as exactly one CSV line. Inside quotes, a doubled quote stands for one
// quote character.
TEST_F(SppPGroups, EachSppValueIsOneCsvLine) {
  fake.On("POST", kGroups + "/g1/members", {200, R"({"placement_group_id":"g-1","pools":[]})"});
  const std::vector<std::pair<std::string, std::string>> accepted = {
      {R"("a")", R"(["a"])"},
      {R"("a,b",c)", R"(["a,b","c"])"},
      {R"("a ""x""")", R"(["a \"x\""])"},
  };
  for (const auto& [value, spps] : accepted) {
    SCOPED_TRACE(value);
    fake.Clear();
    RunResult r = PGroup({"add", "g1", "--spp", value});
    EXPECT_EQ(r.status, 0) << r.err;
    ExpectSent("POST", kGroups + "/g1/members", "{\"spps\":" + spps + "}\n");
  }
  // Parse errors name the fault and the column where it was found.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {R"("a)",
       R"(invalid argument "\"a" for "-s, --spp" flag: quoted field not closed, opened at column 1)"},
      {R"("a"x)",
       R"(invalid argument "\"a\"x" for "-s, --spp" flag: text after the closing quote at column 4)"},
      {R"(a"b)", R"(invalid argument "a\"b" for "-s, --spp" flag: quote in unquoted field at column 2)"},
      {"a\nb", R"(invalid argument "a\nb" for "-s, --spp" flag: line break at column 2)"},
  };
  for (const auto& [value, why] : refused) {
    SCOPED_TRACE(value);
    fake.Clear();
    // A valid value before the bad one shows that one bad --spp value refuses the whole command
    // before anything is sent.
    RunResult r = PGroup({"add", "g1", "--spp", "ok", "--spp", value});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Flag parsing reports "Error:" followed by the usage text, unlike the "[error]" reports used
    // for validation.
    EXPECT_THAT(r.err, ::testing::StartsWith("Error: " + why + "\nUsage:\n"));
    EXPECT_TRUE(fake.Requests().empty());
  }
}

// Remove prints the two names it was given, not the group body the service returns.
TEST_F(SppPGroups, RemoveShowsWhatItTookOut) {
  fake.On("DELETE", kGroups + "/g1/members/p_1", {200, kGroup});
  RunResult r = PGroup({"remove", "g1", "--spp", "p_1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "PlacementGroupNameOrID: g1\nSPPNameOrID: p_1\n");
  ExpectSent("DELETE", kGroups + "/g1/members/p_1");

  fake.Clear();
  r = PGroup({"remove", "g1", "-s", "p_1", "-F", "table"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "PlacementGroupNameOrID  SPPNameOrID  \ng1                      p_1          \n");
}

TEST_F(SppPGroups, OptionProblems) {
  const std::string oneOf =
      R"( - Option "--affinityPolicy %s" incorrect: value must be one of {"affinity","anti-affinity"} options)";
  // notOneOf fills the "%s" in the template with the rejected value. For example, "Affinity"
  // yields Option "--affinityPolicy Affinity" incorrect, which shows that the policy match is
  // case-sensitive.
  auto notOneOf = [&](const std::string& v) {
    std::string text = oneOf;
    return text.replace(text.find("%s"), 2, v);
  };
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> problems;
  };
  // An omitted -a and an empty -a both yield the blank problem and the not-one-of problem. A
  // one-letter group name fails the length rule, and an empty --spp counts as none given.
  std::vector<Case> cases = {
      {{"create", "g1"}, {"Option --affinityPolicy may not be blank", notOneOf("")}},
      {{"create", "g1", "-a", ""}, {"Option --affinityPolicy may not be blank", notOneOf("")}},
      {{"create", "g1", "-a", "Affinity"}, {notOneOf("Affinity")}},
      {{"create", "g", "-a", "affinity"},
       {R"(name "g" must be between 2 and 12 alphanumeric or "_" (underscore) characters)"}},
      {{"add", "g1"}, {"you must provide one or more --spp flags"}},
      {{"add", "g1", "--spp", ""}, {"you must provide one or more --spp flags"}},
      {{"remove", "g1"}, {"Option --spp may not be blank/empty"}},
      {{"remove", "g1", "-s", ""}, {"Option --spp may not be blank/empty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    // Problems chooses the single or multiple heading from the count, and ExpectRefused also
    // checks that nothing was sent.
    ExpectRefused(PGroup(c.words), 1, Problems(c.problems));
  }
}

// A service body with an "error" field is printed alone. An empty 409 body falls back to the
// templated endpoint, the operation name and "default {}".
TEST_F(SppPGroups, AFailedCallShowsTheServiceText) {
  fake.On("GET", kGroups + "/g9", {404, R"({"error":"no such group"})"});
  RunResult r = PGroup({"describe", "g9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] no such group\n");

  fake.On("DELETE", kGroups + "/g9", {409, ""});
  r = PGroup({"delete", "g9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] [DELETE "
            "/quorva/v1/cloud-instances/{cloud_instance_id}/spp-placement-groups/{spp_pg_name_or_id}]"
            "[409] quorva.spp.placementgroups.delete default {}\n");
}

}  // namespace
}  // namespace spp_e2e

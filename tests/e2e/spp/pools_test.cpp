// `compute spp list|describe|create|update|delete` through the binary: requests, formats, option
// problems, API failures and statuses.

#include "spp_fixture.h"

namespace spp_e2e {
namespace {

// A pool with fractional allocated and available cores, a host group and one placement group that
// has two members.
const std::string kPool =
    R"({"id":"s-1","name":"p_1","allocatedCores":1.5,"availableCores":0.5,"reservedCores":2,"hostGroup":"s922",)"
    R"("status":"active","sharedProcessorPoolPlacementGroups":[{"id":"g-1","name":"g1","policy":"affinity",)"
    R"("memberSharedProcessorPools":["p_1","p_2"]}],"vvmInstances":[]})";
// The expected YAML uses snake_case keys, prints host_id 0 although kPool lacks it, and shows the
// nested group's pools as [] even though kPool lists members for it.
const std::string kPoolYAML =
    "id: s-1\nname: p_1\nallocated_cores: 1.5\navailable_cores: 0.5\nreserved_cores: 2\nhost_group: s922\n"
    "host_id: 0\nstatus: active\ngroups:\n- id: g-1\n  name: g1\n  policy: affinity\n  pools: []\n";

class SppPools : public SppTest {};

// In every format the null entry is dropped and missing numbers print as 0. CSV quotes "x, y"
// because it contains a comma. YAML prints empty strings as "" and omits status_detail when it is
// empty.
TEST_F(SppPools, ListInEachFormat) {
  fake.On("GET", kPools,
          {200, R"({"sharedProcessorPools":[)" + kPool + R"(,null,{"name":"p_2","statusDetail":"x, y"}]})"});
  struct Case {
    std::string format, out;
  };
  std::vector<Case> cases = {
      {"",
       "ID   NAME  ALLOCATED_CORES  AVAILABLE_CORES  RESERVED_CORES  HOST_GROUP  HOST_ID  STATUS  "
       "STATUS_DETAIL  \n"
       "s-1  p_1   1.5              0.5              2               s922        0        active             "
       "    \n"
       "     p_2   0                0                0                           0                x, y       "
       "    \n"},
      {"csv",
       "ID,NAME,ALLOCATED_CORES,AVAILABLE_CORES,RESERVED_CORES,HOST_GROUP,HOST_ID,STATUS,STATUS_DETAIL\n"
       "s-1,p_1,1.5,0.5,2,s922,0,active,\n,p_2,0,0,0,,0,,\"x, y\"\n"},
      {"yaml",
       "- " + std::string("id: s-1\n  name: p_1\n  allocated_cores: 1.5\n  available_cores: 0.5\n") +
           "  reserved_cores: 2\n  host_group: s922\n  host_id: 0\n  status: active\n  groups:\n"
           "  - id: g-1\n    name: g1\n    policy: affinity\n    pools: []\n"
           "- id: \"\"\n  name: p_2\n  allocated_cores: 0\n  available_cores: 0\n  reserved_cores: 0\n"
           "  host_group: \"\"\n  host_id: 0\n  status: \"\"\n  status_detail: x, y\n  groups: []\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    fake.Clear();
    // An empty format means no -F flag, which gives the default table.
    RunResult r = c.format.empty() ? Spp({"list"}) : Spp({"list", "-F", c.format});
    EXPECT_EQ(r.status, 0) << r.err;
    // A successful list writes nothing to stderr in any format.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
    ExpectSent("GET", kPools);
  }
}

// An empty array and an empty body both count as no pools: the command warns but still exits 0,
// and JSON output is [].
TEST_F(SppPools, AnEmptyListWarnsAndShowsNothing) {
  fake.On("GET", kPools, {200, R"({"sharedProcessorPools":[]})"});
  RunResult r = Spp({"list", "-F", "json"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "[warning] There are no Shared Processor Pools.\n");
  EXPECT_EQ(r.out, "[]\n");

  fake.On("GET", kPools, {200, ""});
  r = Spp({"list"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "[warning] There are no Shared Processor Pools.\n");
}

TEST_F(SppPools, DescribeCreateUpdateDelete) {
  fake.On("GET", kPools + "/p_1", {200, kPool});
  RunResult r = Spp({"describe", "p_1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kPoolYAML);
  ExpectSent("GET", kPools + "/p_1");

  fake.Clear();
  fake.On("POST", kPools, {202, kPool});
  // The --reservedCores=2 form is accepted. Body keys come out in alphabetical order, and
  // reservedCores is sent as a number.
  r = Spp({"create", "p_1", "-g", "s922", "--reservedCores=2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kPoolYAML);
  ExpectSent("POST", kPools, "{\"hostGroup\":\"s922\",\"name\":\"p_1\",\"reservedCores\":2}\n");

  fake.Clear();
  // -p adds placementGroupNameOrID, which again falls in alphabetical order.
  r = Spp({"create", "p_1", "-g", "s922", "-r", "2", "-p", "g1"});
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectSent(
      "POST", kPools,
      "{\"hostGroup\":\"s922\",\"name\":\"p_1\",\"placementGroupNameOrID\":\"g1\",\"reservedCores\":2}\n");

  // Only a new name is compared with the default pool.
  fake.Clear();
  // DefaultPool may be the pool being updated because the reserved-name check applies only to a
  // new --name.
  fake.On("PUT", kPools + "/DefaultPool", {200, kPool});
  r = Spp({"update", "DefaultPool", "-r", "3", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, ::testing::StartsWith("{\n  \"id\": \"s-1\",\n"));
  // Only the given field is sent, so the body holds reservedCores alone.
  ExpectSent("PUT", kPools + "/DefaultPool", "{\"reservedCores\":3}\n");

  fake.Clear();
  fake.On("PUT", kPools + "/p_1", {200, kPool});
  r = Spp({"update", "p_1", "--name", "p_2"});
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectSent("PUT", kPools + "/p_1", "{\"name\":\"p_2\"}\n");

  fake.Clear();
  // The reply body is ignored, and the confirmation is built from the argument, with its wording
  // kept exactly as the binary prints it.
  fake.On("DELETE", kPools + "/p_1", {200, R"([1,"x"])"});
  r = Spp({"delete", "p_1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "NameOrID: p_1\nmessage: Shared Proccessor Pool p_1 scheduled for immediate deletion.\n");
  ExpectSent("DELETE", kPools + "/p_1");

  fake.Clear();
  fake.On("DELETE", kPools + "/p_1", {200, ""});
  // The same confirmation in CSV has one header row and one data row.
  r = Spp({"delete", "p_1", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "NameOrID,message\np_1,Shared Proccessor Pool p_1 scheduled for immediate deletion.\n");
}

// Every option problem is gathered into one report, and none of them leads to a request.
TEST_F(SppPools, OptionProblemsAreReportedTogetherAndNothingIsSent) {
  const std::string tooLong =
      "name \"abcdefghijklm\" must be between 2 and 12 alphanumeric or \"_\" (underscore) characters";
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> problems;
  };
  // The name rules: it may not match DefaultPool in any case, it must be 2 to 12 characters of
  // letters, digits or "_", and it may not both begin and end with "_". An empty name gives two
  // problems, and an omitted -g counts as a blank host group.
  std::vector<Case> cases = {
      {{"create", "defaultpool", "-g", "h", "-r", "1"},
       {R"(--name "defaultpool" may not case-insensitive match "DefaultPool")"}},
      {{"create", "p", "-g", "h", "-r", "1"},
       {R"(name "p" must be between 2 and 12 alphanumeric or "_" (underscore) characters)"}},
      {{"create", "abcdefghijklm", "-g", "h", "-r", "1"}, {tooLong}},
      {{"create", "a-b", "-g", "h", "-r", "1"},
       {R"(name "a-b" must be between 2 and 12 alphanumeric or "_" (underscore) characters)"}},
      {{"create", "_ab_", "-g", "h", "-r", "1"}, {"name may not begin and end with underscore"}},
      {{"create", "", "-g", "h", "-r", "1"}, {"--name may not be blank", "name may not be blank"}},
      {{"create", "p_1", "-g", "h"},
       {"Option --reservedCores must be provided with an integer greater than 0"}},
      {{"create", "p_1", "-g", "h", "-r", "0"},
       {"Option --reservedCores 0 must be an integer greater than 0"}},
      {{"create", "p_1", "-g", "h", "-r=-1"},
       {"Option --reservedCores -1 must be an integer greater than 0"}},
      {{"create", "p_1", "-g", "", "-r", "1", "-p", ""},
       {"Option --hostGroup may not be blank", "Option --placementGroupNameOrId must not be blank"}},
      {{"create", "", "-r", "1"},
       {"Option --hostGroup may not be blank", "--name may not be blank", "name may not be blank"}},
      {{"update", "p_1"}, {"you must specify either --name or --reservedCores"}},
      {{"update", "p_1", "--name", "DEFAULTPOOL"},
       {R"(--name "DEFAULTPOOL" may not case-insensitive match "DefaultPool")"}},
      {{"update", "p_1", "-n", "_x_", "-r", "-1"},
       {"name may not begin and end with underscore", "--reservedCores must be an integer greater than 0"}},
      {{"update", "p_1", "-r", "0"}, {"--reservedCores must be an integer greater than 0"}},
      {{"delete", "DEFAULTPOOL"},
       {R"(--sppNameOrId "DEFAULTPOOL" may not case-insensitive match "DefaultPool")"}},
      {{"delete", "defaultpool"},
       {R"(--sppNameOrId "defaultpool" may not case-insensitive match "DefaultPool")"}},
  };
  // Option problems come before the missing cloud instance and token.
  WriteConfig(nlohmann::json::object());
  // Config and credentials are removed so that any check of the cloud instance or token made first
  // would change the error. The expected reports show that validation comes first.
  std::filesystem::remove(sb.appDir() / "credentials");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    ExpectRefused(Spp(c.words), 1, Problems(c.problems));
  }
}

// Values the parser cannot read, such as 1.5 for an integer flag, and wrong argument counts exit 1
// with usage text and send nothing.
TEST_F(SppPools, UnreadableFlagValuesAndArgumentCountsEndWithStatus1) {
  for (std::vector<std::string> words :
       std::vector<std::vector<std::string>>{{"create", "p_1", "-g", "h", "-r", "1.5"},
                                             {"list", "extra"},
                                             {"describe"},
                                             {"delete", "a", "b"}}) {
    SCOPED_TRACE(::testing::PrintToString(words));
    RunResult r = Spp(words);
    EXPECT_EQ(r.status, 1);
    // Usage may appear on either stream, so both are searched together.
    EXPECT_THAT(r.err + r.out, HasSubstr("Usage:"));
    EXPECT_TRUE(fake.Requests().empty());
  }
  RunResult r = Spp({"describe"});
  // A missing describe argument names SppNameOrId and points to the list command.
  EXPECT_THAT(r.err, HasSubstr("SppNameOrId"));
  EXPECT_THAT(r.err, HasSubstr("quorva compute spp list"));
}

TEST_F(SppPools, APIFailuresShowTheServiceText) {
  const std::string unexpected =
      "unexpected success response: content available as default response in error";
  struct Case {
    const char* what;
    std::string method, path;
    quorva::testing::CannedAnswer answer;
    std::vector<std::string> words;
    std::string err;
  };
  // A documented 404 shows its description rather than its message, and a 409 shows its message.
  // An empty 503 falls back to the templated endpoint. A 200 to create and a 204 to delete are
  // treated as unexpected successes and exit 1, while create succeeds on 202 and delete on 200
  // elsewhere.
  std::vector<Case> cases = {
      {"documented 404",
       "GET",
       kPools + "/p_1",
       {404, R"({"description":"pool p_1 not found","message":"m"})"},
       {"describe", "p_1"},
       "[error] pool p_1 not found\n"},
      {"undocumented 409",
       "PUT",
       kPools + "/p_1",
       {409, R"({"message":"busy"})"},
       {"update", "p_1", "-r", "2"},
       "[error] busy\n"},
      {"empty 503",
       "GET",
       kPools,
       {503, ""},
       {"list"},
       "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/shared-processor-pools][503] "
       "quorva.spp.getall "
       "default {}\n"},
      {"200 to the creation",
       "POST",
       kPools,
       {200, R"({"id":"s-1"})"},
       {"create", "p_1", "-g", "h", "-r", "1"},
       "[error] " + unexpected +
           " (status 200): '[POST "
           "/quorva/v1/cloud-instances/{cloud_instance_id}/shared-processor-pools][200] "
           "quorva.spp.post default {}'\n"},
      {"204 to the deletion",
       "DELETE",
       kPools + "/p_1",
       {204, ""},
       {"delete", "p_1"},
       "[error] " + unexpected +
           " (status 204): '[DELETE /quorva/v1/cloud-instances/{cloud_instance_id}/shared-processor-pools/"
           "{spp_name_or_id}][204] quorva.spp.delete default {}'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    fake.On(c.method, c.path, c.answer);
    RunResult r = Spp(c.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    // One request per case means a failure is not retried.
    EXPECT_EQ(fake.Requests().size(), 1u);
  }
}

// Names are percent-encoded as one path segment, so "/" becomes %2F and the space becomes %20.
TEST_F(SppPools, NamesArePathSegments) {
  fake.On("GET", kPools + "/a%2Fb%20c", {200, kPool});
  RunResult r = Spp({"describe", "a/b c"});
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectSent("GET", kPools + "/a%2Fb%20c");

  // ".." would name the cloud instance itself.
  fake.Clear();
  // "." and ".." are refused before sending, because as a segment they would not name one pool.
  for (const char* name : {"..", "."}) {
    SCOPED_TRACE(name);
    ExpectRefused(Spp({"delete", name}), 1,
                  std::string("[error] path parameter spp_name_or_id cannot be \"") + name +
                      "\": it must name one resource\n");
  }
}

// A missing token exits 2 before any request, and a missing cloud ID exits 1, also before any
// request.
TEST_F(SppPools, WithoutCloudInstanceOrTokenOrFormat) {
  std::filesystem::remove(sb.appDir() / "credentials");
  RunResult r = Spp({"list"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("[error] Error while retrieving valid bearer token"));
  EXPECT_TRUE(fake.Requests().empty());

  WriteConfig(nlohmann::json::object());
  r = Spp({"describe", "p_1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("[error] Error: \"CloudID\" is not set in configuration."));
  EXPECT_TRUE(fake.Requests().empty());

  // Calling SetUp again restores the config, credentials and feature variable without touching the
  // fake's answers.
  SetUp();
  fake.On("GET", kPools + "/p_1", {200, kPool});
  r = Spp({"describe", "p_1", "--format", "xml"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // An unknown --format exits 1 with nothing on stdout, even though a valid pool answer is
  // registered.
  EXPECT_EQ(r.err, "[error] unsupported format=xml\n");
}

}  // namespace
}  // namespace spp_e2e

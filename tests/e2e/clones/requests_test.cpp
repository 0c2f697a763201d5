// The steps of a clone request: new, start, execute, cancel, describe and delete.

#include "clones_fixture.h"

namespace clones_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Every step prints the same YAML form of the clone the service answers with. Bodies are compared
// as parsed JSON, so key order and spacing do not matter; an empty expected body means the request
// carries none. Repeated -v and --volume flags keep their order in volumeIDs, -r adds
// rollbackPrepare, and a cancel without --force still sends an empty object.
TEST_F(Clones, EachStepSendsItsRequestAndShowsTheClone) {
  struct Case {
    std::vector<std::string> args;
    std::string method, path, body;  // body "" for none
  };
  const std::vector<Case> cases = {
      {{"new", "nightly", "-v", "vol-b", "--volume", "vol-a"},
       "POST",
       kReqs,
       R"({"name":"nightly","volumeIDs":["vol-b","vol-a"]})"},
      {{"start", "c-1"}, "POST", kReqs + "/c-1/start", ""},
      {{"execute", "c-1", "copies"}, "POST", kReqs + "/c-1/execute", R"({"name":"copies"})"},
      {{"execute", "c-1", "copies", "-r"},
       "POST",
       kReqs + "/c-1/execute",
       R"({"name":"copies","rollbackPrepare":true})"},
      {{"cancel", "c-1"}, "POST", kReqs + "/c-1/cancel", "{}"},
      {{"cancel", "c-1", "--force"}, "POST", kReqs + "/c-1/cancel", R"({"force":true})"},
  };
  for (const auto& c : cases) {
    // The first and last argument tell the cases apart: "execute copies" and "execute -r", "cancel
    // c-1" and "cancel --force".
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    fake.Clear();
    // Only the start path is answered with 200; every other step gets 202. Either status leads to
    // the same output.
    fake.On(c.method, c.path, {c.path.ends_with("start") ? 200 : 202, kClone});
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kCloneYAML);
    // ASSERT stops the case here, so the body check never looks at a request to the wrong target.
    ASSERT_THAT(Targets(), ElementsAre(c.method + " " + c.path));
    if (c.body.empty()) {
      EXPECT_EQ(fake.LastRequest().body, "");
    } else {
      EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body), nlohmann::json::parse(c.body));
    }
  }
}

// Each step's 404 reaches stderr as one line: a prefix for that step, the operation's path
// template, the generated error name, then the service's body. Stdout stays empty and the status
// is 1.
TEST_F(Clones, ServiceFailuresCarryTheErrorsOwnText) {
  const std::string bad = R"({"description":"no such clone"})";
  struct Case {
    std::vector<std::string> args;
    std::string method, path, want;
  };
  // The bracket is left open so each case can append its own path tail, such as
  // "/{volumes_clone_id}/start", before closing it.
  const std::string ops = "[POST /quorva/v2/cloud-instances/{cloud_instance_id}/volumes-clone";
  const std::vector<Case> cases = {
      {{"new", "n", "-v", "v"},
       "POST",
       kReqs,
       "issue preparing clone: " + ops + "][404] quorvaV2VolumesclonePostNotFound " + bad},
      {{"start", "c-1"},
       "POST",
       kReqs + "/c-1/start",
       "unable to start clone: " + ops +
           "/{volumes_clone_id}/start][404] quorvaV2VolumescloneStartPostNotFound " + bad},
      {{"execute", "c-1", "x"},
       "POST",
       kReqs + "/c-1/execute",
       "unable to execute clone: " + ops +
           "/{volumes_clone_id}/execute][404] quorvaV2VolumescloneExecutePostNotFound " + bad},
      {{"cancel", "c-1"},
       "POST",
       kReqs + "/c-1/cancel",
       "unable to cancel clone: " + ops +
           "/{volumes_clone_id}/cancel][404] quorvaV2VolumescloneCancelPostNotFound " + bad},
      {{"describe", "c-1"},
       "GET",
       kReqs + "/c-1",
       "issue retrieving request detail: [GET /quorva/v2/cloud-instances/{cloud_instance_id}/volumes-clone/"
       "{volumes_clone_id}][404] quorvaV2VolumescloneGetNotFound " +
           bad},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    fake.Clear();
    fake.On(c.method, c.path, {404, bad});
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] " + c.want + "\n");
  }
}

// Here a null entry in clonedVolumes is kept as "- null", and an absent percentage prints as null,
// not 0 as in the list table. Other absent fields print as empty strings and the zero time.
TEST_F(Clones, DescribeShowsTheClonedVolumes) {
  fake.On("GET", kReqs + "/c-1",
          {200, R"({"volumesCloneID":"c-1","status":"completed","clonedVolumes":[{"source":{"name":"a",)"
                R"("volumeID":"v-a"},"clone":{"name":"clone-a","volumeID":"v-c"}},null]})"});
  RunResult r = Run({"describe", "c-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "action: \"\"\n"
            "clonedvolumes:\n"
            "- clone:\n"
            "    name: clone-a\n"
            "    volumeid: v-c\n"
            "  source:\n"
            "    name: a\n"
            "    volumeid: v-a\n"
            "- null\n"
            "creationdate: \"0001-01-01T00:00:00.000Z\"\n"
            "failuremessage: \"\"\n"
            "lastupdatedate: \"0001-01-01T00:00:00.000Z\"\n"
            "name: \"\"\n"
            "percentcomplete: null\n"
            "status: completed\n"
            "volumescloneid: c-1\n");
}

// Errors for the argument count and for a required argument come without the "[error]" prefix. The
// missing --volume is reported with it, and "create" behaves the same as "new". The fake is
// checked once after the loop, so no case in the table may send a request.
TEST_F(Clones, ArgumentChecksSendNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string err;  // stderr holds this
  };
  const std::vector<Case> cases = {
      {{"describe"}, "Error: required argument not set:\n- VolumeCloneID\n"},
      {{"execute", "c-1"}, "Error: accepts 2 arg(s), received 1\n"},
      {{"new", "n"}, "[error] Error: The option \"--volume\" is required.\n"},
      {{"create", "n"}, "[error] Error: The option \"--volume\" is required.\n"},
      {{"start"}, "Error: accepts 1 arg(s), received 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr(c.err));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// Delete reads the clone with a GET before it sends the DELETE, in that order, and prints nothing
// when both succeed.
TEST_F(Clones, DeleteReadsTheCloneFirstAndPrintsNothing) {
  fake.On("GET", kReqs + "/c-1", {200, kClone});
  fake.On("DELETE", kReqs + "/c-1", {200, "{}"});
  RunResult r = Run({"delete", "c-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_THAT(Targets(), ElementsAre("GET " + kReqs + "/c-1", "DELETE " + kReqs + "/c-1"));

  // Only the DELETE route is registered again here, and the expected text is the delete's own
  // error with its 500 status.
  fake.Clear();
  fake.On("DELETE", kReqs + "/c-1", {500, R"({"message":"locked"})"});
  r = Run({"delete", "c-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.err,
      "[error] unable to delete clone: [DELETE /quorva/v2/cloud-instances/{cloud_instance_id}/volumes-clone/"
      "{volumes_clone_id}][500] quorvaV2VolumescloneDeleteInternalServerError {\"message\":\"locked\"}\n");
}

// When the first read fails, the command stops there: the recorded targets hold only the GET, so
// no DELETE is sent for c-9.
TEST_F(Clones, DeleteOfAnUnknownCloneDeletesNothing) {
  fake.On("GET", kReqs + "/c-9", {404, R"({"description":"not found"})"});
  RunResult r = Run({"delete", "c-9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] cannot find volume clone c-9: [GET "
            "/quorva/v2/cloud-instances/{cloud_instance_id}/volumes-clone/"
            "{volumes_clone_id}][404] quorvaV2VolumescloneGetNotFound {\"description\":\"not found\"}\n");
  EXPECT_THAT(Targets(), ElementsAre("GET " + kReqs + "/c-9"));
}

// Without a token the command ends with status 2. With a tenant but no cloud instance configured,
// each command, including status, ends with status 1 naming CloudID. Neither case sends any
// request.
TEST_F(Clones, WithoutCloudInstanceOrToken) {
  SignOut();
  RunResult r = Run({"start", "c-1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("[error] Error while retrieving valid bearer token:"));

  WriteConfig({{"tenantID", "t-1"}});
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"start", "c-1"}, {"create", "n", "-v", "v"}, {"status", "t-1"}}) {
    r = Run(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_THAT(r.err, HasSubstr("\"CloudID\" is not set in configuration")) << args[0];
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// Both an empty subcommand and an unknown one print the group's help to stdout and end with status
// 1.
TEST_F(Clones, GroupAloneShowsItsHelp) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"nosuch"}}) {
    RunResult r = Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(
        r.out, ::testing::StartsWith("Clone Management Commands\n\nUsage:\n  quorva compute volumes clones"));
    EXPECT_THAT(r.out, HasSubstr("  status      Get Clone Task Status\n"));
  }
}

}  // namespace
}  // namespace clones_e2e

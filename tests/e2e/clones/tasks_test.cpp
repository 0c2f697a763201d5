// One-step clone tasks: `create` and `status`.

#include "clones_fixture.h"

namespace clones_e2e {
namespace {

using ::testing::ElementsAre;

// Each -v adds one volume ID to the request body in the given order. The last output line is the
// status command built from the returned task ID; the href is not used anywhere in the expected
// output.
TEST_F(Clones, CreateSaysWhatItStartsAndHowToFollowIt) {
  fake.On("POST", kV2 + "/volumes/clone", {202, R"({"cloneTaskID":"t-7","href":"/t/7"})"});
  RunResult r = Run({"create", "nightly", "-v", "vol-a", "-v", "vol-b"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "cloneName: nightly\n"
            "volume(s): [vol-a vol-b]\n"
            "Initiated cloneTaskID t-7\n"
            "Check status with:\n"
            "\tquorva compute volumes clones status t-7\n");
  // ElementsAre with a single entry proves exactly one request went out, so LastRequest below can
  // only be the clone POST; ASSERT stops the test before that read if the count is wrong.
  ASSERT_THAT(Targets(), ElementsAre("POST " + kV2 + "/volumes/clone"));
  // Comparing parsed JSON values makes key order and whitespace in the sent body irrelevant.
  EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body),
            nlohmann::json({{"name", "nightly"}, {"volumeIDs", {"vol-a", "vol-b"}}}));

  // An answer without a usable task ID still ends well, and suggests no status command.
  for (const std::string body :
       {"{}", R"({"cloneTaskID":""})", R"({"cloneTaskID":"  "})", R"({"cloneTaskID":7})",
        R"({"cloneTaskID":{"id":"t-7"},"href":"/t/7"})", "[]"}) {
    // The bodies cover a missing ID, an empty one, a blank one, a number, an object, and a
    // top-level array instead of an object. The trace names whichever body failed.
    SCOPED_TRACE(body);
    // The same route is registered again with a new body, and the following run sees the new
    // answer.
    fake.On("POST", kV2 + "/volumes/clone", {202, body});
    r = Run({"create", "nightly", "-v", "vol-a"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "cloneName: nightly\nvolume(s): [vol-a]\nNo cloneTaskID available\n");
  }

  // A 400 exits 1, and the message shows the operation's path template with its placeholders, not
  // the real path, followed by the response name and the raw body.
  fake.On("POST", kV2 + "/volumes/clone", {400, R"({"description":"bad volume"})"});
  r = Run({"create", "nightly", "-v", "vol-a"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] [POST /quorva/v2/cloud-instances/{cloud_instance_id}/volumes/clone][400] "
            "quorvaV2VolumesClonePostBadRequest {\"description\":\"bad volume\"}\n");
}

// YAML keys come out lower-cased and in alphabetical order. failedreason is printed as an empty
// string even though the answer has no such field.
TEST_F(Clones, StatusShowsTheTask) {
  fake.On("GET", kTasks + "/t-7",
          {200, R"({"status":"completed","percentComplete":100,"clonedVolumes":[{"sourceVolumeID":"v-a",)"
                R"("clonedVolumeID":"v-c"}]})"});
  RunResult r = Run({"status", "t-7"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "clonedvolumes:\n"
            "- clonedvolumeid: v-c\n"
            "  sourcevolumeid: v-a\n"
            "failedreason: \"\"\n"
            "percentcomplete: 100\n"
            "status: completed\n");

  // A rendering failure is reported.
  r = Run({"status", "t-7", "-F", "xml"});
  // The GET route still answers 200, so the exit 1 and the empty stdout come only from the
  // formatter refusing xml.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] error formatting clone: unsupported format=xml\n");

  // A 404 for the task is reported through the clone-tasks path template with both placeholders
  // left in.
  fake.On("GET", kTasks + "/t-7", {404, R"({"description":"no task"})"});
  r = Run({"status", "t-7"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.err,
      "[error] [GET /quorva/v2/cloud-instances/{cloud_instance_id}/volumes/clone-tasks/{clone_task_id}][404] "
      "quorvaV2VolumesClonetasksGetNotFound {\"description\":\"no task\"}\n");
}

// Both commands stop at the missing token, so neither reaches the service.
TEST_F(Clones, CreateAndStatusWithoutATokenEndWithStatus1) {
  SignOut();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"status", "t-7"}, {"create", "n", "-v", "v"}}) {
    RunResult r = Run(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.err,
              "[error] Unable to get Access Token from \"credentials\" File:\n Auth credentials are missing: "
              "try to get "
              "new credentials by performing authentication steps.\n")
        << args[0];
  }
  // Covers both runs of the loop: the fake recorded no request at all.
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace clones_e2e

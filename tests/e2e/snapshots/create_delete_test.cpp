// `compute snapshots create`, `delete` and the group itself.

#include "snapshots_fixture.h"

namespace snapshots_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Snapshots of vm-1 are created under that instance's path.
const std::string kVMSnaps = kVMs + "/vm-1/snapshots";

// Each --volume value is sent whole ("a,b" is not split at the comma), in the order typed. No
// volumes gives an empty array, and "description" appears only when -d is given.
TEST_F(Snapshots, CreateSendsTheVolumesWholeAndInOrder) {
  fake.On("POST", kVMSnaps, {202, R"({"snapshotID":"s-9"})"});
  struct Case {
    std::vector<std::string> args;
    nlohmann::json body;
  };
  const std::vector<Case> cases = {
      {{"create", "daily", "vm-1"}, {{"name", "daily"}, {"volumeIDs", nlohmann::json::array()}}},
      {{"create", "daily", "vm-1", "-v", "a,b", "--volume", "c", "-d", "before upgrade"},
       {{"name", "daily"}, {"description", "before upgrade"}, {"volumeIDs", {"a,b", "c"}}}},
  };
  for (const auto& c : cases) {
    fake.Clear();
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "snapshotID s-9\n");
    EXPECT_EQ(r.err, "");
    ASSERT_THAT(Targets(), ElementsAre("POST " + kVMSnaps));
    EXPECT_EQ(nlohmann::json::parse(fake.LastRequest().body), c.body);
  }
}

// An accepted request whose answer names no snapshot: the request stands, the ID is not made up.
TEST_F(Snapshots, CreateWithoutAnIDInTheAnswerSaysSo) {
  // An empty body, an empty object, an empty ID and a whitespace-only ID each give "No snapshotID
  // available" with status 0.
  for (const std::string body : {"", "{}", R"({"snapshotID":""})", R"({"snapshotID":" \t"})"}) {
    SCOPED_TRACE(body);
    fake.On("POST", kVMSnaps, {202, body});
    RunResult r = Run({"create", "daily", "vm-1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "No snapshotID available\n");
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(Snapshots, CreateFailures) {
  // A 409 answer prints only the client's line with the route template and operation name, with no
  // summary line after it.
  fake.On("POST", kVMSnaps, {409, R"({"description":"busy"})"});
  RunResult r = Run({"create", "daily", "vm-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] [POST "
            "/quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/snapshots]"
            "[409] quorvaVvminstancesSnapshotsPostConflict {\"description\":\"busy\"}\n");

  // A wrong number of words is the framework's error; nothing is sent.
  fake.Clear();
  // One word instead of two is refused by the framework.
  r = Run({"create", "daily"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("Error: accepts 2 arg(s), received 1\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

// The name "my snap" is percent-encoded in the path but printed back as typed. No stdin is given,
// so the delete must not wait for a confirmation.
TEST_F(Snapshots, DeletePrintsTheArgumentAsTypedWithoutAsking) {
  fake.On("DELETE", kSnaps + "/my%20snap", {202, "{}"});
  RunResult r = Run({"delete", "my snap"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "deleted snapshot my snap\n");
  EXPECT_EQ(r.err, "");
  EXPECT_THAT(Targets(), ElementsAre("DELETE " + kSnaps + "/my%20snap"));

  fake.Clear();
  // A 404 answer prints the client's line with the snapshot route template.
  fake.On("DELETE", kSnaps + "/s-1", {404, R"({"description":"no such snapshot"})"});
  r = Run({"delete", "s-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] [DELETE /quorva/v1/cloud-instances/{cloud_instance_id}/snapshots/{snapshot_id}][404] "
            "quorvaCloudinstancesSnapshotsDeleteNotFound {\"description\":\"no such snapshot\"}\n");
}

TEST_F(Snapshots, WithoutCloudInstanceOrTokenNothingIsSent) {
  // A missing cloudID fails with status 1; a missing token fails with status 2. Neither sends a
  // request.
  WriteConfig({{"tenantID", "t-1"}});
  RunResult r = Run({"delete", "s-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("\"CloudID\" is not set in configuration"));

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  SignOut();
  r = Run({"list"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("[error] Error while retrieving valid bearer token:"));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(Snapshots, GroupAloneShowsItsHelp) {
  // With no word, or an unknown one, the group shows its help with status 1, including the padded
  // restore line.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"nosuch"}}) {
    RunResult r = Run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out,
                ::testing::StartsWith("Snapshot management commands\n\nUsage:\n  quorva compute snapshots"));
    EXPECT_THAT(r.out, HasSubstr("  restore     Restore Snapshot\n"));
  }
  // The regex matches the snapshots line of compute's help with its text exactly as printed.
  EXPECT_THAT(sb.Run({"compute", "--help"}).out,
              ::testing::ContainsRegex("\n  snapshots +Snapshot management comamnds\n"));
}

}  // namespace
}  // namespace snapshots_e2e

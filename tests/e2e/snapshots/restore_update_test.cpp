// `compute snapshots restore` and `update`.

#include "snapshots_fixture.h"

namespace snapshots_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kRestore = kVMs + "/vm-1/snapshots/s-1/restore";

// Restore always posts a body holding "force", false when --force is absent, and prints the
// returned snapshot with the VM's name looked up in the fixture's listing.
TEST_F(Snapshots, RestoreAlwaysSendsForceAndShowsTheSnapshot) {
  // The answer is registered once, before the loop; the Clear call inside the loop empties only
  // the recorded requests, and later tests depend on that too.
  fake.On("POST", kRestore, {202, Snapshot("s-1", "daily", "vm-1").dump()});
  // Each case pairs the arguments with the force value the body must carry.
  for (const auto& [args, force] : std::vector<std::pair<std::vector<std::string>, bool>>{
           {{"restore", "s-1", "vm-1"}, false}, {{"restore", "s-1", "vm-1", "--force"}, true}}) {
    // Clearing here makes requests[0] the restore sent by this run and not one left from the
    // previous case.
    fake.Clear();
    RunResult r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, ::testing::StartsWith("snapshotID: s-1\nname: daily\n"));
    // web1 is the serverName of vm-1 in the fixture's VM listing, so the output shows the
    // looked-up name and not the ID.
    EXPECT_THAT(r.out, HasSubstr("vvmInstanceName: web1\n"));
    const auto requests = fake.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].target, kRestore);
    // Comparing parsed JSON ignores spacing and key order, so only the single key and its boolean
    // matter.
    EXPECT_EQ(nlohmann::json::parse(requests[0].body), nlohmann::json({{"force", force}}));
  }
}

// A refused restore exits 1, prints nothing on stdout, and reports the templated endpoint, the
// status, the operation name and the raw body.
TEST_F(Snapshots, RestoreFailures) {
  fake.On("POST", kRestore, {409, R"({"message":"instance busy"})"});
  RunResult r = Run({"restore", "s-1", "vm-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // The path in the message keeps its {placeholders} and does not show the concrete IDs that were
  // sent.
  EXPECT_EQ(
      r.err,
      "[error] [POST "
      "/quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/snapshots/"
      "{snapshot_id}/restore][409] quorvaVvminstancesSnapshotsRestorePostConflict {\"message\":\"instance "
      "busy\"}\n");

  fake.Clear();
  // With the VM argument missing, the argument count check fails before any request is made.
  r = Run({"restore", "s-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("Error: accepts 2 arg(s), received 1\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

// An update sends only the given fields by PUT, then reads the snapshot back and lists the VMs to
// show it, in that order.
TEST_F(Snapshots, UpdateSendsWhatIsGivenThenDescribes) {
  fake.On("PUT", kSnaps + "/s-1", {200, "{}"});
  fake.On("GET", kSnaps + "/s-1", {200, Snapshot("s-1", "daily", "vm-1").dump()});
  RunResult r = Run({"update", "s-1", "--description", "kept"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, ::testing::StartsWith("snapshotID: s-1\nname: daily\n"));
  // Targets is expected to yield method and path for every request in the order they were sent, so
  // this pins the exact sequence of three calls.
  EXPECT_THAT(Targets(), ElementsAre("PUT " + kSnaps + "/s-1", "GET " + kSnaps + "/s-1", "GET " + kVMs));
  // Only the description was given, so no "name" key may appear in the body.
  EXPECT_EQ(nlohmann::json::parse(fake.Requests()[0].body), nlohmann::json({{"description", "kept"}}));

  fake.Clear();
  // The short flags -n and -d set both fields together, reusing the answers registered above.
  r = Run({"update", "s-1", "-n", "renamed", "-d", "both"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(fake.Requests()[0].body),
            nlohmann::json({{"name", "renamed"}, {"description", "both"}}));
}

TEST_F(Snapshots, UpdateFailures) {
  // With neither --name nor --description the command refuses locally and sends nothing.
  RunResult r = Run({"update", "s-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] no changes specified, use --name or --description\n");
  EXPECT_TRUE(fake.Requests().empty());

  fake.On("PUT", kSnaps + "/s-1", {404, R"({"description":"gone"})"});
  r = Run({"update", "s-1", "-n", "x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // A failed PUT is prefixed with the snapshot ID and then gives the templated endpoint, the
  // status, the operation name and the body.
  EXPECT_EQ(r.err,
            "[error] unable to update snapshot (s-1): [PUT "
            "/quorva/v1/cloud-instances/{cloud_instance_id}/snapshots/"
            "{snapshot_id}][404] quorvaCloudinstancesSnapshotsPutNotFound {\"description\":\"gone\"}\n");
}

// Once the service has made the change, reads that only show it can fail without failing the
// command: their failure is a warning.
TEST_F(Snapshots, AMadeChangeIsReportedAsMadeWhenItsShowingFails) {
  // This is the warning printed when the VM listing fails: the cloud ID is quoted, and the
  // service's description follows on its own indented line.
  const std::string unlisted =
      "[warning] could not retrieve instances: Unable to get VM instances from \"ci-1\" Cloud:\n down\n";
  // Registering GET on the VM path again replaces the fixture's good listing with a failure.
  fake.On("GET", kVMs, {500, R"({"description":"down"})"});
  fake.On("POST", kRestore, {202, Snapshot("s-1", "daily", "vm-1").dump()});
  RunResult restored = Run({"restore", "s-1", "vm-1"});
  EXPECT_EQ(restored.status, 0);
  // Without the listing, vvmInstanceName falls back to the VM ID.
  EXPECT_THAT(restored.out, HasSubstr("vvmInstanceName: vm-1\n"));
  EXPECT_EQ(restored.err, unlisted);

  // Requests are not cleared between these runs because only status and output are checked.
  fake.On("PUT", kSnaps + "/s-1", {200, "{}"});
  fake.On("GET", kSnaps + "/s-1", {200, Snapshot("s-1", "daily", "vm-1").dump()});
  RunResult updated = Run({"update", "s-1", "-n", "daily"});
  EXPECT_EQ(updated.status, 0);
  EXPECT_THAT(updated.out, HasSubstr("vvmInstanceName: vm-1\n"));
  EXPECT_EQ(updated.err, unlisted);

  // When even the snapshot read fails, the update still counts as done: a plain confirmation
  // replaces the detail, and stderr holds only this warning, so no VM-listing warning appears.
  fake.On("GET", kSnaps + "/s-1", {404, R"({"description":"not yet"})"});
  RunResult unread = Run({"update", "s-1", "-n", "daily"});
  EXPECT_EQ(unread.status, 0);
  EXPECT_EQ(unread.out, "snapshot updated\n");
  EXPECT_EQ(unread.err,
            "[warning] error retrieving detail: Unable to get Snapshots from \"ci-1\" Cloud:\n not yet\n");
}

}  // namespace
}  // namespace snapshots_e2e

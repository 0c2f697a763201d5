// `compute snapshots describe` and `list`: snapshots with the names of their VM instances.

#include "snapshots_fixture.h"

namespace snapshots_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The YAML that describe is expected to print for Snapshot("s-1", "daily", "vm-1"), with fields in
// this order. The timestamps are quoted, and the instance name comes from the instance listing.
const std::string kDescribed =
    "snapshotID: s-1\n"
    "name: daily\n"
    "status: available\n"
    "description: nightly\n"
    "creationDate: \"2024-05-20T13:00:00.000Z\"\n"
    "action: snapshot\n"
    "lastUpdateDate: \"2024-05-20T13:05:00.000Z\"\n"
    "percentComplete: 100\n"
    "vvmInstanceName: web1\n"
    "vvmInstanceID: vm-1\n"
    "volumeSnapshots:\n"
    "  v-1: vs-1\n"
    "flowDetails: {}\n"
    "pendingTasks: {}\n"
    "completedTasks: {}\n";

// Describe makes two requests: the snapshot first, then the VM instance listing that supplies
// vvmInstanceName.
TEST_F(Snapshots, DescribeShowsTheSnapshotWithItsInstanceName) {
  fake.On("GET", kSnaps + "/s-1", {200, Snapshot("s-1", "daily", "vm-1").dump()});
  RunResult r = Run({"describe", "s-1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kDescribed);
  EXPECT_THAT(Targets(), ElementsAre("GET " + kSnaps + "/s-1", "GET " + kVMs));
}

// An instance ID missing from the listing is shown as its own name. A snapshot without a name
// shows an empty string.
TEST_F(Snapshots, ASnapshotOfAGoneInstanceShowsTheIDAsName) {
  nlohmann::json sparse = {{"snapshotID", "s-2"}, {"vvmInstanceID", "vm-gone"}};
  fake.On("GET", kSnaps + "/s-2", {200, sparse.dump()});
  RunResult r = Run({"describe", "s-2", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  auto shown = nlohmann::json::parse(r.out);
  EXPECT_EQ(shown["vvmInstanceName"], "vm-gone");
  EXPECT_EQ(shown["vvmInstanceID"], "vm-gone");
  EXPECT_EQ(shown["name"], "");

  // An answer without the instance, or without anything, gives empty text rather than a crash.
  fake.On("GET", kSnaps + "/s-3", {200, ""});
  r = Run({"describe", "s-3"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("snapshotID: \"\"\n"));
  EXPECT_THAT(r.out, HasSubstr("vvmInstanceName: \"\"\n"));
}

// A 404 on the snapshot gives the summary that names the cloud instance from the configuration.
TEST_F(Snapshots, DescribeFailures) {
  fake.On("GET", kSnaps + "/s-1", {404, R"({"description":"snapshot not found"})"});
  RunResult r = Run({"describe", "s-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Unable to get Snapshots from \"ci-1\" Cloud:\n snapshot not found\n");

  // The instances cannot be listed: the names cannot be shown.
  fake.Clear();
  fake.On("GET", kSnaps + "/s-1", {200, Snapshot("s-1", "daily", "vm-1").dump()});
  // If the instance listing fails, the whole describe fails with nothing on stdout, and the
  // listing's error is wrapped.
  fake.On("GET", kVMs, {500, R"({"description":"down"})"});
  r = Run({"describe", "s-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] could not retrieve instances: Unable to get VM instances from \"ci-1\" Cloud:\n down\n");
}

// The null entry is dropped and the extra words are ignored. The short table has four padded
// columns and needs only the snapshot listing.
TEST_F(Snapshots, ListShortAndLong) {
  fake.On(
      "GET", kSnaps,
      {200,
       nlohmann::json(
           {{"snapshots", {Snapshot("s-1", "daily", "vm-1"), nullptr, Snapshot("s-2", "weekly", "vm-gone")}}})
           .dump()});
  RunResult r = Run({"list", "extra", "words"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "SnapshotID  Name    Status     Description  \n"
            "s-1         daily   available  nightly      \n"
            "s-2         weekly  available  nightly      \n");
  EXPECT_THAT(Targets(), ElementsAre("GET " + kSnaps));

  // --long names the instances with one listing for all rows.
  fake.Clear();
  // --long adds the instance columns with snake_case CSV headers and fetches the instance listing
  // once for all rows. vm-gone falls back to its ID.
  r = Run({"list", "--long", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "snapshot_id,name,status,description,creation_date,action,last_update_date,percent_complete,"
            "vvm_instance_name,vvm_instance_id,flow_details,pending_tasks,completed_tasks\n"
            "s-1,daily,available,nightly,2024-05-20T13:00:00.000Z,snapshot,2024-05-20T13:05:00.000Z,100,web1,"
            "vm-1,{},{},{}\n"
            "s-2,weekly,available,nightly,2024-05-20T13:00:00.000Z,snapshot,2024-05-20T13:05:00.000Z,100,vm-"
            "gone,vm-gone,{},{},{}\n");
  EXPECT_THAT(Targets(), ElementsAre("GET " + kSnaps, "GET " + kVMs));
}

TEST_F(Snapshots, ListOfOneInstance) {
  fake.On("GET", kSnaps, {200, R"({"snapshots":[]})"});
  fake.On("GET", kVMs + "/vm-1/snapshots",
          {200, nlohmann::json({{"snapshots", {Snapshot("s-1", "d", "vm-1")}}}).dump()});
  // -i lists only that instance's snapshots, from its own route. JSON output keeps the four short
  // fields.
  RunResult r = Run({"list", "-i", "vm-1", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out),
            nlohmann::json::parse(
                R"([{"snapshotID":"s-1","name":"d","status":"available","description":"nightly"}])"));
  EXPECT_THAT(Targets(), ElementsAre("GET " + kVMs + "/vm-1/snapshots"));

  // An empty --instance lists the whole cloud instance; an empty list is an empty table.
  fake.Clear();
  // An empty --instance counts as absent and lists the whole cloud instance. An empty result
  // prints a single newline.
  r = Run({"list", "--instance="});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n");
  EXPECT_THAT(Targets(), ElementsAre("GET " + kSnaps));
}

// A failed cloud-wide listing is wrapped around the summary with the cloud ID.
TEST_F(Snapshots, ListFailures) {
  fake.On("GET", kSnaps, {500, R"({"description":"down"})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] error retrieving snapshots: Unable to get Snapshots from \"ci-1\" Cloud:\n down\n");

  // A failed per-instance listing instead wraps the client's raw line with the route template.
  fake.On("GET", kVMs + "/vm-1/snapshots", {404, R"({"description":"no vm"})"});
  r = Run({"list", "-i", "vm-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.err,
      "[error] error retrieving snapshots: [GET /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/"
      "{vvm_instance_id}/snapshots][404] quorvaVvminstancesSnapshotsGetallNotFound {\"description\":\"no "
      "vm\"}\n");
}

}  // namespace
}  // namespace snapshots_e2e

// Snapshot names offered by the hidden completion request.

#include "snapshots_fixture.h"

namespace snapshots_e2e {
namespace {

using SnapshotCompletion = Snapshots;

// The listing mixes a null entry, one without a name and one with an empty name. Only "daily" and
// "my snap" are offered, in listing order, and the space in "my snap" is kept as it is.
TEST_F(SnapshotCompletion, DeleteAndDescribeOfferTheNamesOfTheConfiguredCloudInstance) {
  fake.On(
      "GET", kSnaps,
      {200, R"({"snapshots":[{"name":"daily","snapshotID":"s-1"},{"snapshotID":"no-name"},null,{"name":""},)"
            R"({"name":"my snap"}]})"});
  // Each verb makes exactly one listing request; Clear resets the record between them.
  for (const std::string verb : {"delete", "describe"}) {
    fake.Clear();
    RunResult r = sb.Run({"__complete", "compute", "snapshots", verb, ""});
    EXPECT_EQ(r.status, 0) << verb;
    EXPECT_EQ(r.out, "daily\nmy snap\n:4\n") << verb;
    EXPECT_EQ(r.err, "") << verb;
    EXPECT_THAT(Targets(), ::testing::ElementsAre("GET " + kSnaps)) << verb;
  }
  // Other verbs complete nothing from the service.
  fake.Clear();
  // restore offers nothing, with the ":0" directive line, and sends nothing.
  EXPECT_EQ(sb.Run({"__complete", "compute", "snapshots", "restore", ""}).out, ":0\n");
  EXPECT_TRUE(fake.Requests().empty());
}

// A failed listing offers no names but keeps the ":4" directive line. The same holds without a
// configured cloudID, where no request is sent at all.
TEST_F(SnapshotCompletion, FailuresOfferNothing) {
  fake.On("GET", kSnaps, {500, "{}"});
  EXPECT_EQ(sb.Run({"__complete", "compute", "snapshots", "describe", ""}).out, ":4\n");
  WriteConfig({{"tenantID", "t-1"}});
  fake.Clear();
  EXPECT_EQ(sb.Run({"__complete", "compute", "snapshots", "delete", "d"}).out, ":4\n");
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace snapshots_e2e

// `compute instances list --long` reads the instances' records and attached volumes side by side:
// what it prints does not depend on the order in which the answers come back, and the service never
// sees more than the bound of connections (and so of requests) at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "e2e/instances/known_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::RunResult;
using std::chrono::milliseconds;

constexpr std::size_t kBound = 8;

std::string ID(int i) {
  return (i < 10 ? "vm-0" : "vm-") + std::to_string(i);
}

class InstancesSideBySide : public KnownInstances {
 protected:
  // n instances whose record and volume answers take the delays given (by instance), and whose
  // volume listing fails where failVolumes says so.
  void Serve(int n, const std::function<milliseconds(int)>& recordDelay,
             const std::function<milliseconds(int)>& volumesDelay,
             const std::function<bool(int)>& failVolumes) {
    nlohmann::json refs = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
      nlohmann::json full = FullInstance(ID(i), "name-" + std::to_string(i), 1 + i);
      refs.push_back(full);
      fake.On("GET", kVMs + "/" + ID(i),
              CannedAnswer(200, full.dump(), "application/json", {}, recordDelay(i)));
      const std::string body =
          failVolumes(i) ? R"({"description":"down"})"
                         : nlohmann::json({{"volumes", {VolumeRef("v-" + ID(i), "tier1", i)}}}).dump();
      fake.On("GET", kVMs + "/" + ID(i) + "/volumes",
              CannedAnswer(failVolumes(i) ? 500 : 200, body, "application/json", {}, volumesDelay(i)));
    }
    fake.On("GET", kVMs, {200, nlohmann::json({{"vvmInstances", refs}}).dump()});
  }

  // The IDs of the rows of a JSON listing, in order.
  static std::vector<std::string> RowIDs(const std::string& out) {
    std::vector<std::string> ids;
    for (const auto& row : nlohmann::json::parse(out)) ids.push_back(row["instanceID"].get<std::string>());
    return ids;
  }
};

TEST_F(InstancesSideBySide, AnswersInScrambledOrderPrintInItemOrder) {
  constexpr int n = 12;
  // Later instances answer first, and each volume listing in an order of its own.
  auto scrambled = [](int i) { return milliseconds(10 * ((n - i) % n)); };
  auto otherwise = [](int i) { return milliseconds(10 * ((5 * i) % n)); };
  auto everyThird = [](int i) { return i % 3 == 1; };
  Serve(n, scrambled, otherwise, everyThird);
  RunResult slow = sb.Run({"compute", "instances", "list", "--long", "-F", "json", "-V", "debug"});
  ASSERT_EQ(slow.status, 0) << slow.err;

  std::vector<std::string> want;
  for (int i = 0; i < n; ++i) want.push_back(ID(i));
  EXPECT_EQ(RowIDs(slow.out), want);
  const auto rows = nlohmann::json::parse(slow.out);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(ID(i));
    if (everyThird(i)) {
      EXPECT_EQ(rows[i]["volumes"], nlohmann::json::array());
    } else {
      ASSERT_EQ(rows[i]["volumes"].size(), 1u);
      EXPECT_EQ(rows[i]["volumes"][0]["ID"], "v-" + ID(i));
    }
  }
  // The debug entries of the volume reads come in item order.
  std::vector<std::string> failed, wantFailed;
  const std::regex entry("Cannot get Volumes details for (vm-[0-9]+) VM Instance");
  for (std::sregex_iterator it(slow.err.begin(), slow.err.end(), entry), end; it != end; ++it) {
    failed.push_back((*it)[1]);
  }
  for (int i = 0; i < n; ++i) {
    if (everyThird(i)) wantFailed.push_back(ID(i));
  }
  EXPECT_EQ(failed, wantFailed);

  // The same service answering at once gives the same bytes on both streams.
  auto now = [](int) { return milliseconds(0); };
  Serve(n, now, now, everyThird);
  RunResult quick = sb.Run({"compute", "instances", "list", "--long", "-F", "json", "-V", "debug"});
  EXPECT_EQ(quick.status, 0);
  EXPECT_EQ(quick.out, slow.out);
  EXPECT_EQ(quick.err, slow.err);
}

TEST_F(InstancesSideBySide, OneFailingReadAmongManyIsReportedAsBefore) {
  constexpr int n = 20;
  Serve(
      n, [](int i) { return milliseconds(i == 7 ? 150 : 10 * (i % 4)); }, [](int) { return milliseconds(0); },
      [](int) { return false; });
  fake.On(
      "GET", kVMs + "/" + ID(7),
      CannedAnswer(404, R"({"description":"vm-07 vanished"})", "application/json", {}, milliseconds(150)));
  RunResult r = sb.Run({"compute", "instances", "list", "--long", "-F", "csv"});
  EXPECT_EQ(r.status, 1);
  std::vector<std::string> ids;
  std::istringstream lines(r.out);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) ids.push_back(line.substr(0, line.find(',')));
  std::vector<std::string> want;
  for (int i = 0; i < n; ++i) {
    if (i != 7) want.push_back(ID(i));
  }
  EXPECT_EQ(ids, want);
  EXPECT_EQ(
      r.err,
      "[error] Error while doing 'list' on VM Instances:\n vm-07 vanished\n"
      "[error] [GET /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}][404] "
      "quorvaVvminstancesGetNotFound {\"description\":\"vm-07 vanished\"}\n");
}

TEST_F(InstancesSideBySide, TheServiceSeesAtMostTheBoundOfConnections) {
  constexpr int n = 24;
  auto slow = [](int) { return milliseconds(40); };
  Serve(n, slow, slow, [](int) { return false; });
  RunResult r = sb.Run({"compute", "instances", "list", "--long", "-F", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(RowIDs(r.out).size(), static_cast<std::size_t>(n));
  EXPECT_EQ(fake.Requests().size(), 1u + 2 * n);
  // A connection is opened only when every open one is busy: the connections are the most
  // requests the service had at once (the listing's own connection is taken up by the reads).
  EXPECT_LE(fake.Connections(), kBound);
  EXPECT_GT(fake.Connections(), 1u);  // the reads did overlap
}

}  // namespace
}  // namespace instances_e2e

namespace instances_e2e {
namespace {

// A renewal that the service refuses is asked for once; the listing then says that the volumes
// could not be read and fails. The token is valid for the list and the full records (for three
// seconds, ample time to start on a loaded machine), and within its renewal window (ten seconds
// before it expires) once the records have come, half a second later.
TEST_F(InstancesSideBySide, ARefusedRenewalIsAskedForOnce) {
  constexpr int n = 4;
  Serve(
      n, [](int) { return milliseconds(3500); }, [](int) { return milliseconds(0); },
      [](int) { return false; });
  sb.WriteFile("quorva/credentials",
               quorva::testing::credfile::Credentials(
                   "at-1", "Bearer", "rt-1", std::chrono::system_clock::now() + std::chrono::seconds(13)));
  fake.On("POST", "/auth/v1/token", {500, R"({"description":"renewal down"})"});
  RunResult r = sb.Run({"compute", "instances", "list", "--long", "-F", "json"});
  std::size_t renewals = 0, volumeReads = 0;
  for (const auto& req : fake.Requests()) {
    renewals += req.method == "POST" && req.path == "/auth/v1/token";
    volumeReads += req.path.ends_with("/volumes");
  }
  EXPECT_EQ(renewals, 1u);
  EXPECT_EQ(volumeReads, 0u);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(RowIDs(r.out).size(), static_cast<std::size_t>(n));
  EXPECT_TRUE(r.err.starts_with("[error] Cannot get Volumes details for 4 VM Instance(s): ")) << r.err;
  EXPECT_THAT(r.err, ::testing::HasSubstr("renewal down"));
  EXPECT_EQ(r.err.find("Cannot get Volumes", 9), std::string::npos) << r.err;  // said once
}

}  // namespace
}  // namespace instances_e2e

namespace instances_e2e {
namespace {

// A full record without its instance's ID is a failed read: no volumes are read for it (which
// would be those of the whole cloud instance).
TEST_F(InstancesSideBySide, ARecordWithoutItsIDIsAFailedRead) {
  Serve(
      3, [](int) { return milliseconds(0); }, [](int) { return milliseconds(0); }, [](int) { return false; });
  nlohmann::json noID = FullInstance(ID(1), "name-1");
  noID.erase("vvmInstanceID");
  fake.On("GET", kVMs + "/" + ID(1), {200, noID.dump()});
  fake.On("GET", kCloud + "/volumes",
          {200, nlohmann::json({{"volumes", {VolumeRef("v-other", "tier1", 1)}}}).dump()});
  for (const std::string flag : {"--long", "-r"}) {
    SCOPED_TRACE(flag);
    fake.Clear();
    RunResult r = sb.Run({"compute", "instances", "list", flag, "-F", "json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("v-other"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("name-1"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("holds no vvmInstanceID"), std::string::npos) << r.err;
    for (const auto& req : fake.Requests()) {
      EXPECT_TRUE(req.path == kVMs || req.path.starts_with(kVMs + "/vm-")) << req.path;
    }
  }
}

}  // namespace
}  // namespace instances_e2e

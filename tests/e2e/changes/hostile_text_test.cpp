// Text from the service that holds control characters never reaches the terminal raw: not in the
// lines commands write themselves, not in error texts, not in debug entries, not in JSON output.
// Such a text could clear the screen, retitle the terminal or forge a line of the program's own.

#include "hostile_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/changes/changes_fixture.h"

namespace changes_e2e {
namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::Clean;
using quorva::testing::kHostile;
using quorva::testing::RunResult;

std::string J(const nlohmann::json& j) {
  return j.dump();
}

struct HostileRow {
  std::string name;
  std::vector<std::string> words;
  std::vector<std::pair<std::string, std::string>> routes;  // method and path
  std::vector<CannedAnswer> answers;
  std::string stdinText = "";
};

TEST_F(Changes, HostileServiceTextReachesNoTerminalRaw) {
  const std::string images = kCloud + "/images", stock = kCloud + "/stock-images";
  const std::string volumes = kCloud + "/volumes";
  const std::vector<HostileRow> rows = {
      {"image created line",
       {"compute", "images", "create", "s-1"},
       {{"GET", stock + "/s-1"}, {"POST", images}},
       {{200, J({{"imageID", "s-1"}, {"name", "st"}})}, {201, J({{"imageID", kHostile}})}}},
      {"clone task lines",
       {"compute", "volumes", "clones", "create", "c", "-v", "v-1"},
       {{"POST", "/quorva/v2/cloud-instances/ci-1/volumes/clone"}},
       {{202, J({{"cloneTaskID", kHostile}})}}},
      {"snapshot line",
       {"compute", "snapshots", "create", "daily", "vm-1"},
       {{"POST", kVMs + "/vm-1/snapshots"}},
       {{202, J({{"snapshotID", kHostile}})}}},
      {"dry-run lines",
       {"compute", "volumes", "replication", "create-aux-group", "g", "-s", "ci-0", "--dry-run"},
       {{"POST", kCloud + "/volume-groups/auxgroup"}},
       {{200, J({{"groupName", kHostile}, {"volumes", {kHostile}}})}}},
      {"transfer accept line and JSON",
       {"compute", "volumes", "transfer", "create", "t", "v-1"},
       {{"GET", volumes + "/v-1"}, {"POST", kCloud + "/volume-transfers"}},
       {{200, J({{"volumeID", "v-1"}, {"name", "v"}})},
        {202, J({{"id", kHostile}, {"name", kHostile}, {"authKey", kHostile}, {"volumeID", "v-1"}})}}},
      {"placement group line",
       {"compute", "pgroups", "create", "db", "affinity"},
       {{"POST", kCloud + "/placement-groups"}},
       {{200, J({{"name", kHostile}, {"id", "pg-1"}, {"policy", "affinity"}})}}},
      {"spp error line",
       {"compute", "spp", "describe", "p1"},
       {{"GET", kCloud + "/shared-processor-pools/p1"}},
       {{500, J({{"description", kHostile}})}}},
      {"capture task line",
       {"-V", "debug", "compute", "instances", "capture", "vm-1", "-n", "img", "-d", "image-catalog", "-k"},
       {{"GET", kVMs + "/vm-1"}, {"POST", kVMs + "/vm-1/capture"}},
       {{200, J({{"vvmInstanceID", "vm-1"}, {"serverName", "vm"}})}, {202, J({{"taskID", kHostile}})}}},
      {"version",
       {"version"},
       {{"GET", "/broker/v1/version"}},
       {{200, J({{"buildDate", kHostile}, {"version", kHostile}, {"userAgent", kHostile}})}}},
      {"error text",
       {"compute", "images", "describe", "i-1"},
       {{"GET", images + "/i-1"}},
       {{404, J({{"description", kHostile}})}}},
      {"export task line",
       {"compute", "images", "export", "i-1", "-b", "b", "-a", "AK", "-s", "SK"},
       {{"POST", images + "/i-1/export"}},
       {{202, J({{"taskID", kHostile}})}}},
      {"debug entries",
       {"-V", "debug", "compute", "images", "describe", "i-1"},
       {{"GET", images + "/i-1"}},
       {{200, J({{"imageID", "i-1"}, {"name", kHostile}})}}},
      // Last, as they change the configured cloud instance.
      {"numbered cloud prompt",
       {"config", "set", "account", "t-2"},
       {{"GET", "/quorva/v1/tenants/t-2"}},
       {{200, J({{"cloudInstances",
                  {{{"cloudInstanceID", "c-1"}, {"name", kHostile}}, {{"cloudInstanceID", kHostile}}}}})}},
       "0\n"},
      {"unknown cloud instance, as typed and as listed",
       {"config", "set", "account", "t-2", "-c", "nosuch\r\n[error] fake"},
       {{"GET", "/quorva/v1/tenants/t-2"}},
       {{200, J({{"cloudInstances",
                  {{{"cloudInstanceID", "c-1"}, {"name", kHostile}}, {{"cloudInstanceID", kHostile}}}}})}}},
  };
  for (const HostileRow& row : rows) {
    SCOPED_TRACE(row.name);
    fake.Clear();
    for (std::size_t i = 0; i < row.routes.size(); ++i)
      fake.On(row.routes[i].first, row.routes[i].second, row.answers[i]);
    RunResult r = sb.Run(row.words, row.stdinText);
    EXPECT_FALSE(fake.Requests().empty());
    EXPECT_TRUE(Clean(r.out));
    EXPECT_TRUE(Clean(r.err));
    // The service's text is there, escaped.
    EXPECT_NE((r.out + r.err).find("\\x1b[2J"), std::string::npos) << r.out << r.err;
  }
}

}  // namespace
}  // namespace changes_e2e

namespace changes_e2e {
namespace {

// `tasks list` shows only the task-ID entries that the program wrote: task-ID-shaped text from the
// service inside any other entry of the log file makes no row.
TEST_F(Changes, TaskIDShapedServiceTextMakesNoTaskRow) {
  nlohmann::json config = Config();
  config["log"] = {{"fileLevels", {"debug", "info", "warning", "error"}}};
  sb.WriteFile("quorva/config.json", config.dump());
  const std::string forged = "x [debug] TaskID for command [quorva forged] :  t-forged";
  const std::string images = kCloud + "/images";
  // A name the debug entry "Found ..." logs, and an error text logged at error level.
  fake.On("GET", images + "/i-1", {200, J({{"imageID", "i-1"}, {"name", forged}})});
  fake.On("GET", images + "/i-2", {404, J({{"description", forged}})});
  EXPECT_EQ(sb.Run({"-V", "debug", "compute", "images", "describe", "i-1"}).status, 0);
  EXPECT_EQ(sb.Run({"compute", "images", "describe", "i-2"}).status, 1);
  std::string logs;
  for (const auto& e : std::filesystem::directory_iterator(sb.appDir() / "logs"))
    logs += sb.ReadFile("quorva/logs/" + e.path().filename().string());
  ASSERT_NE(logs.find("[debug] Found"), std::string::npos) << logs;
  ASSERT_NE(logs.find("[error] "), std::string::npos) << logs;
  ASSERT_NE(logs.find("t-forged"), std::string::npos) << logs;

  RunResult listed = sb.Run({"tasks", "list", "-F", "csv"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, "");  // no row at all
}

}  // namespace
}  // namespace changes_e2e

namespace changes_e2e {
namespace {

// A quoted value in a debug entry is escaped once: an escaped ESC and a backslash the service sent
// before "x1b" read apart.
TEST_F(Changes, DebugEntriesQuoteTheServicesTextOnce) {
  const std::string events = kCloud + "/events";
  fake.On("GET", events,
          {200, J({{"events", {{{"eventID", "e-1"}, {"message", "m\x1b[2J or \\x1b x\\y\nnext"}}}}})});
  RunResult r = sb.Run({"-V", "debug", "compute", "events", "list", "-s", "2024-05-20"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Clean(r.err));
  EXPECT_NE(r.err.find(R"("m\x1b[2J or \\x1b x\\y\nnext")"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace changes_e2e

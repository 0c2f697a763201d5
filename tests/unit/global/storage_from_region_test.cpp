// The storage types of the configured cloud instance's region, and the ends of the process on the
// way there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debug_log.h"
#include "fixed_configure.h"
#include "list_only_clouds.h"
#include "quorva/global/vantor_iaas_global.h"

namespace quorva::global {
namespace {

using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

using AccountClouds = quorva::testing::ListOnlyClouds;

class TableBroker final : public broker::Broker {
 public:
  std::expected<std::optional<models::StorageTypes>, Error> table;
  int asked = 0;
  std::expected<std::optional<models::StorageTypes>, Error> StorageTypes() override {
    ++asked;
    return table;
  }
  std::expected<models::Health, Error> Health() override { return std::unexpected(Error("unused")); }
  std::expected<broker::VersionAnswer, Error> Version() override { return std::unexpected(Error("unused")); }
};

// What the exit function was asked: the lookup stops there.
struct Exited {
  // The status the lookup passed to the exit function; the test's exit function throws it, so
  // control returns to the catch in the test instead of the process ending.
  int status;
};

// Builds an account cloud reference; a nullopt region gives the case of a cloud with no region.
models::CloudInstanceReference Ref(const std::string& id, std::optional<std::string> region) {
  models::CloudInstanceReference r;
  r.CloudInstanceID = id;
  r.Region = std::move(region);
  return r;
}

// Builds one storage type whose Description is the name plus " disks", which is what the debug
// lines print (for example "plain disks"); State is "active" unless given, and nullopt leaves it
// absent.
std::optional<models::StorageType> Type(const std::string& name, bool isDefault,
                                        std::optional<std::string> state = "active") {
  models::StorageType t;
  t.Type = name;
  t.Description = name + " disks";
  t.Default = isDefault;
  t.State = std::move(state);
  return t;
}

// Region table served by the broker: "us-south" holds two types, "r1" one, "dal" two defaults, and
// "syd" one type with no state; regions the cases look up under other names ("us-south2", "r10")
// reach these keys only once trailing digits are dropped.
models::StorageTypes Table() {
  models::StorageTypes table;
  table["us-south"] = models::RegionStorageTypes{Type("tier1", true), Type("tier3", false)};
  table["r1"] = models::RegionStorageTypes{Type("ssd", false)};
  // Two defaults: the later wins, inactive as it is.
  table["dal"] = models::RegionStorageTypes{Type("tier1", true), Type("tier5k", true, "inactive")};
  table["syd"] = models::RegionStorageTypes{Type("plain", false, std::nullopt)};
  return table;
}

struct Case {
  std::string name;
  std::expected<std::vector<models::CloudInstanceReference>, Error> clouds;
  std::string configured;  // empty: none
  std::expected<std::optional<models::StorageTypes>, Error> table;
  // For example "tier1,tier3,default=tier1" is two types with tier1 as default, and "default=none"
  // is an empty result.
  std::string outcome;  // "exit:<status>", or the type names, then "default=<name>"
  bool brokerAsked;
  std::string errorLine;  // the error entry when the lookup ends the process
};

// Joins each type's name with a trailing comma, writing "null" for an empty entry, then appends
// the default's name or "none"; an empty list yields only "default=none".
std::string Summary(const RegionStorage& r) {
  std::string out;
  for (const auto& t : r.types) out += (t ? t->Type : "null") + ",";
  return out + "default=" + (r.defaultType ? r.defaultType->Type : "none");
}

TEST(GetStorageTypeFromCloudRegion, Cases) {
  using Refs = std::vector<models::CloudInstanceReference>;
  const Refs mine = {Ref("other", "syd"), Ref("ci-1", "us-south2")};
  const std::vector<Case> cases = {
      {"trailing digit dropped", mine, "ci-1", Table(), "tier1,tier3,default=tier1", true, ""},
      {"region itself first", Refs{Ref("ci-1", "dal")}, "ci-1", Table(), "tier1,tier5k,default=tier5k", true,
       ""},
      {"one digit dropped", Refs{Ref("ci-1", "r10")}, "ci-1", Table(), "ssd,default=none", true, ""},
      {"no digit: the empty key", Refs{Ref("ci-1", "eu-de")}, "ci-1", Table(), "default=none", true, ""},
      {"type without state", Refs{Ref("ci-1", "syd")}, "ci-1", Table(), "plain,default=none", true, ""},
      {"broker fails", mine, "ci-1", std::unexpected(Error("broker down")), "default=none", true, ""},
      {"broker without table", mine, "ci-1", std::optional<models::StorageTypes>(), "default=none", true, ""},
      {"cloud not among the account's", mine, "ci-9", Table(), "default=none", false, ""},
      {"cloud without region", Refs{Ref("ci-1", std::nullopt)}, "ci-1", Table(), "default=none", false, ""},
      {"no cloud configured", mine, "", Table(), "exit:1", false, "[error] CloudID is not set\n"},
      {"no cloud instances", Refs{}, "ci-1", Table(), "exit:1", false,
       "[error] No cloud instances found for account acc-1\n"},
      {"account list fails", std::unexpected(Error("tenant down")), "ci-1", Table(), "exit:1", false,
       "[error] Error while doing 'list' on Clouds:\n tenant down\n"},
  };
  // Debug lines go to stderr in every case, so the exit cases, whose capture must equal their
  // error line exactly, also show that nothing else is logged before the exit.
  quorva::testing::DebugLogToStderr debugLog;
  for (const Case& c : cases) {
    auto clouds = std::make_shared<AccountClouds>();
    clouds->answer = c.clouds;
    auto broker = std::make_shared<TableBroker>();
    broker->table = c.table;
    quorva::testing::FixedConfigure configure;
    configure.cloudID = c.configured;
    // The exit function throws instead of ending the process, so one test can run all cases in
    // sequence.
    VantorIaasGlobal global(clouds, broker, configure, [](int status) { throw Exited{status}; });

    std::string outcome;
    // Capture starts before the call and is read after the try, so the log is collected both when
    // the lookup returns and when it exits.
    CaptureStderr();
    try {
      outcome = Summary(global.GetStorageTypeFromCloudRegion("acc-1"));
    } catch (const Exited& e) {
      outcome = "exit:" + std::to_string(e.status);
    }
    const std::string log = GetCapturedStderr();
    EXPECT_EQ(outcome, c.outcome) << c.name;
    // Cases where the cloud is unknown or has no region must end before the broker is asked, while
    // a failing broker or one with no table still counts as asked.
    EXPECT_EQ(broker->asked > 0, c.brokerAsked) << c.name;
    if (!c.errorLine.empty()) {
      EXPECT_EQ(log, c.errorLine) << c.name;
    } else {
      EXPECT_THAT(log, ::testing::Not(HasSubstr("[error]"))) << c.name;
    }
  }
}

// With "syd" the only type is "plain" with no state, so the log ends with its separator and three
// lines, State followed by nothing.
TEST(GetStorageTypeFromCloudRegion, DebugLinesOfEachType) {
  auto clouds = std::make_shared<AccountClouds>();
  clouds->answer = std::vector<models::CloudInstanceReference>{Ref("ci-1", "syd")};
  auto broker = std::make_shared<TableBroker>();
  broker->table = Table();
  quorva::testing::FixedConfigure configure;
  configure.cloudID = "ci-1";
  VantorIaasGlobal global(clouds, broker, configure, [](int status) { throw Exited{status}; });
  quorva::testing::DebugLogToStderr debugLog;
  CaptureStderr();
  global.GetStorageTypeFromCloudRegion("acc-1");
  EXPECT_THAT(GetCapturedStderr(), ::testing::EndsWith("[debug] -----------------------------\n"
                                                       "[debug] Description plain disks\n"
                                                       "[debug] Type plain\n"
                                                       "[debug] State \n"));
}

}  // namespace
}  // namespace quorva::global

// The system-pool service against the fake service: the names of the answer's pools, the wrapped
// failures, and the name check.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debug_log.h"
#include "fake_service.h"
#include "models/system_pools.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/syspools/vantor_iaas_syspools.h"

namespace quorva::syspools {
namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::FakeService;
using quorva::testing::OneTokenVault;
using ::testing::UnorderedElementsAre;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// kPath is the concrete request path. kPattern is the operation's path pattern, which failure
// texts quote in brackets.
constexpr const char* kPath = "/quorva/v1/cloud-instances/ci-1/system-pools";
constexpr const char* kPattern = "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/system-pools]";

// Each test gets its own fake service and a client aimed at the fake's host and port, with "/" as
// the base path.
class SysPoolsService : public ::testing::Test {
 protected:
  // Proxy settings are cleared from the environment before any request. The token set here is the
  // one each request below sends as its bearer.
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    vault_->token = "at-1";
  }

  FakeService fake;
  VantorIaasSysPools pools{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  // vault_ binds to signIn's pointer. This works only because members are initialized in
  // declaration order and signIn is declared just before it.
  const std::shared_ptr<OneTokenVault>& vault_ = signIn.vault;
  quorva::testing::DebugLogToStderr debugLog;
};

TEST_F(SysPoolsService, ListGivesTheNamesOfThePools) {
  // The answer is an object keyed by pool name. List gives only the keys, in no fixed order, and a
  // pool with an empty value such as "pool-a":{} still counts.
  fake.On("GET", kPath, {200, R"({"pool-b":{"type":"b","capacity":{"cores":4,"memory":64}},"pool-a":{}})"});
  auto names = pools.List("ci-1");
  ASSERT_TRUE(names) << names.error().Text();
  EXPECT_THAT(*names, UnorderedElementsAre("pool-a", "pool-b"));
  auto req = fake.LastRequest();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, kPath);
  EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1");
  EXPECT_EQ(req.body, "");
}

TEST_F(SysPoolsService, EmptyAnswersGiveNoNames) {
  // An empty object, an empty body and a literal null all succeed with no pools.
  for (const char* body : {"{}", "", "null"}) {
    fake.On("GET", kPath, {200, body});
    auto names = pools.List("ci-1");
    ASSERT_TRUE(names) << body << ": " << names.error().Text();
    EXPECT_TRUE(names->empty()) << body;
  }
}

TEST_F(SysPoolsService, FailuresAreWrappedWithTheOperationsText) {
  struct Case {
    CannedAnswer answer;
    std::string want;
  };
  const std::string err = R"({"code":401,"description":"no access"})";
  // The 401 and 500 rows name the typed failure. A 404 falls back to a generic text built from the
  // operation ID and status. A 200 whose body is an array fails the read; its empty want checks
  // only the common prefix.
  std::vector<Case> cases = {
      {{401, err}, std::string(kPattern) + "[401] quorvaSystempoolsGetUnauthorized " + err},
      {{500, R"({"error":"down"})"},
       std::string(kPattern) + R"([500] quorvaSystempoolsGetInternalServerError {"error":"down"})"},
      {{404, "{}"},
       "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/system-pools] quorva.systempools.get (status "
       "404): {}"},
      {{200, "[1]"}, ""},
  };
  for (const auto& c : cases) {
    fake.On("GET", kPath, c.answer);
    auto names = pools.List("ci-1");
    ASSERT_FALSE(names) << c.answer.status;
    // Every failure is prefixed with "error listing system pools: ", whatever its cause.
    EXPECT_THAT(names.error().Text(), ::testing::StartsWith("error listing system pools: " + c.want))
        << c.answer.status;
    // The text is the one to show: no service explanation hides it.
    EXPECT_FALSE(names.error().PayloadText()) << c.answer.status;
  }
}

TEST_F(SysPoolsService, WithoutCredentialsNothingIsSent) {
  vault_->token.clear();
  CaptureStderr();
  auto names = pools.List("ci-1");
  // IsValid fails the same way as List. Each failure writes one debug line, so the log holds the
  // text twice.
  auto valid = pools.IsValid("ci-1", "s922");
  std::string log = GetCapturedStderr();
  // The token failure nests three messages; each one follows a colon and a line break.
  const std::string text =
      "Error while retrieving valid bearer token:\n Unable to get Access Token from \"credentials\" File:\n "
      "Auth "
      "credentials are missing";
  ASSERT_FALSE(names);
  EXPECT_EQ(names.error().Text(), text);
  ASSERT_FALSE(valid);
  EXPECT_EQ(valid.error().Text(), text);
  EXPECT_EQ(log, "[debug] " + text + "\n[debug] " + text + "\n");
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(SysPoolsService, IsValidComparesNamesExactly) {
  fake.On("GET", kPath, {200, R"({"s922":{},"e980":{}})"});
  struct Case {
    const char* name;
    bool valid;
  };
  // The match is exact and case-sensitive: "S922", the prefix "s92" and the empty name are not
  // found. Each call still returns the full list of names.
  for (const auto& c :
       {Case{"s922", true}, Case{"e980", true}, Case{"S922", false}, Case{"s92", false}, Case{"", false}}) {
    auto v = pools.IsValid("ci-1", c.name);
    ASSERT_TRUE(v) << c.name;
    EXPECT_EQ(v->valid, c.valid) << c.name;
    EXPECT_THAT(v->names, UnorderedElementsAre("s922", "e980")) << c.name;
  }
  // A failing list makes IsValid itself fail rather than return valid as false.
  fake.On("GET", kPath, {500, "{}"});
  EXPECT_FALSE(pools.IsValid("ci-1", "s922"));
}

TEST_F(SysPoolsService, MustBeValidAcceptsAnyNameAndSendsNothing) {
  // MustBeValid returns without sending a request, whatever the name.
  pools.MustBeValid("ci-1", "no-such-type");
  EXPECT_TRUE(fake.Requests().empty());
}

// The answer's records: what is written as null or left out, and what Validate reports.
TEST(SystemPoolsPayload, WritesAndValidatesAsDescribed) {
  models::SystemPools m;
  // Written keys come out sorted, and the unknown key "extra" is dropped. The capacity's "id":0
  // does not appear, null entries in systems are kept, and the absent "default" in sharedCoreRatio
  // is written as null.
  ASSERT_TRUE(m.UnmarshalBinary(
      R"({"p1":{"capacity":{"cores":2.5,"memory":64,"id":0},"sharedCoreRatio":{"min":1,"max":4},"systems":[null,{"cores":1,"memory":2,"id":7}],"extra":1}})"));
  EXPECT_EQ(
      *m.MarshalBinary(),
      R"({"p1":{"capacity":{"cores":2.5,"memory":64},"sharedCoreRatio":{"default":null,"max":4,"min":1},)"
      R"("systems":[null,{"cores":1,"id":7,"memory":2}]}})");
  // Validate nests one failure list per level and names each field by its path from the pool, such
  // as p1.sharedCoreRatio.default.
  EXPECT_EQ(
      m.Validate().error().Text(),
      "validation failure list:\nvalidation failure list:\np1.sharedCoreRatio.default in body is required");

  models::SystemPools bad;
  // Missing capacity fields are reported in turn under the pool, and systems entries are named by
  // their index from 0.
  ASSERT_TRUE(bad.UnmarshalBinary(R"({"p1":{"capacity":{},"systems":[{"cores":1},{}]}})"));
  EXPECT_EQ(bad.Validate().error().Text(),
            "validation failure list:\nvalidation failure list:\np1.capacity.cores in body is required\n"
            "p1.capacity.memory in body is required\nvalidation failure list:\np1.systems.0.memory in body "
            "is required");

  models::SystemPools empty;
  // A pool with no fields is reported only as the pool being required, and it is written with
  // systems as null.
  ASSERT_TRUE(empty.UnmarshalBinary(R"({"p1":{}})"));
  EXPECT_EQ(empty.Validate().error().Text(), "p1 in body is required");
  EXPECT_EQ(*empty.MarshalBinary(), R"({"p1":{"systems":null}})");
}

}  // namespace
}  // namespace quorva::syspools

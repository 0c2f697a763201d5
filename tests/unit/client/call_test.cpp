// The one call path from a service to a generated operation, against the fake service: the token
// rules, a transport failure, a typed API failure, and what each missing-payload rule makes of an
// answer without a payload.

#include "quorva/client/call.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "client/iaas_service_broker/iaas_service_broker_client.h"
#include "client/quorva_snapshots/quorva_snapshots_client.h"
#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"

namespace quorva::client {
namespace {

namespace qs = ::client::quorva_snapshots;
using platform::openapi::AuthInfoWriter;
using quorva::testing::CannedAnswer;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

const std::string kPath = "/quorva/v1/cloud-instances/ci-1/snapshots/s-1";
const std::string kStoreFailure =
    "Unable to get Access Token from \"credentials\" File:\n Auth credentials are missing";
const std::string kRetrievalFailure = "Error while retrieving valid bearer token:\n " + kStoreFailure;

using Answer = std::expected<std::shared_ptr<qs::QuorvaCloudinstancesSnapshotsGetOK>, Error>;

std::string Shown(const std::expected<models::Snapshot, Error>& r) {
  return r ? "ok:" + r->SnapshotID.value_or("-") : "error:" + r.error().Text();
}

const std::function<std::string(Answer)> kOrEmpty = [](Answer a) { return Shown(OrEmpty(std::move(a))); };
const std::function<std::string(Answer)> kOrGotEmpty = [](Answer a) {
  return Shown(OrGotEmpty(std::move(a), "Snapshot"));
};
const std::function<std::string(Answer)> kStatusOnly = [](Answer a) {
  auto r = StatusOnly(a);
  return r ? std::string("ok") : "error:" + r.error().Text();
};

TEST(CallPath, TakesTheTokenSubmitsAndConvertsOnce) {
  quorva::testing::ClearProxyEnvironment();
  quorva::testing::FakeService fake;
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::DebugLogToStderr debugLog;
  auto up = NewAPIClient(fake.HostPort(), "/", "quorva/test-ua");
  auto down = NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua");

  const std::string gone = R"({"code":404,"description":"snapshot gone"})";
  const std::string snap = R"({"snapshotID":"s-1","name":"daily","volumeSnapshots":{}})";
  const std::function<std::expected<AuthInfoWriter, Error>()> service = creds::ServiceBearerToken;
  const std::function<std::expected<AuthInfoWriter, Error>()> debugOnly = creds::DebugBearerToken;
  const AuthInfoWriter takenBefore = platform::openapi::BearerToken("at-once");

  struct Case {
    std::string name;
    std::string token;  // "": nobody signed in
    std::function<std::string(Answer)> read;
    std::optional<CannedAnswer> answer;  // none: nothing listens
    std::string want;
    std::string sentToken;                     // "": nothing sent
    std::optional<std::string> explanation{};  // what the error shows of the service's payload
    std::optional<std::string> log{};          // the debug entries, when they matter
    bool once = false;                         // the token given once by the method
    bool debugRule = false;
  };
  const std::vector<Case> cases = {
      {"the retrieval error handed back", "", kOrEmpty, CannedAnswer{200, snap}, "error:" + kRetrievalFailure,
       "", std::nullopt, "[debug] " + kRetrievalFailure + "\n"},
      {"the store's error handed back, the retrieval text at debug", "", kOrEmpty, CannedAnswer{200, snap},
       "error:" + kStoreFailure, "", std::nullopt, "[debug] " + kRetrievalFailure + "\n", false, true},
      {"a token given once", "", kOrEmpty, CannedAnswer{200, snap}, "ok:s-1", "Bearer at-once", std::nullopt,
       std::nullopt, true},
      {"a payload", "at-1", kOrEmpty, CannedAnswer{200, snap}, "ok:s-1", "Bearer at-1"},
      {"no payload: an empty record", "at-1", kOrEmpty, CannedAnswer{200, ""}, "ok:-", "Bearer at-1"},
      {"no payload: got empty", "at-1", kOrGotEmpty, CannedAnswer{200, ""},
       "error:Got empty Snapshot (unknown error)", "Bearer at-1"},
      {"a payload, got empty rule", "at-1", kOrGotEmpty, CannedAnswer{200, snap}, "ok:s-1", "Bearer at-1"},
      {"no payload: status only", "at-1", kStatusOnly, CannedAnswer{200, ""}, "ok", "Bearer at-1"},
      {"a typed failure keeps the service's explanation", "at-1", kOrEmpty, CannedAnswer{404, gone},
       "error:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/snapshots/{snapshot_id}][404] "
       "quorvaCloudinstancesSnapshotsGetNotFound " +
           gone,
       "Bearer at-1", "snapshot gone"},
      {"a typed failure, status only", "at-1", kStatusOnly, CannedAnswer{404, gone},
       "error:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/snapshots/{snapshot_id}][404] "
       "quorvaCloudinstancesSnapshotsGetNotFound " +
           gone,
       "Bearer at-1", "snapshot gone"},
      {"a transport failure", "at-1", kOrGotEmpty, std::nullopt, "", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    signIn.vault->token = c.token;
    fake.Clear();
    if (c.answer) fake.On("GET", kPath, *c.answer);
    auto params =
        qs::NewQuorvaCloudinstancesSnapshotsGetParams().WithCloudInstanceID("ci-1").WithSnapshotID("s-1");
    auto& api = c.answer ? up : down;
    auto op = &qs::ClientService::QuorvaCloudinstancesSnapshotsGet;
    CaptureStderr();
    Answer res = c.once        ? Call(api->QuorvaSnapshots, op, std::move(params), Taken(takenBefore))
                 : c.debugRule ? Call(api->QuorvaSnapshots, op, std::move(params), debugOnly)
                               : Call(api->QuorvaSnapshots, op, std::move(params), service);
    const std::string log = GetCapturedStderr();
    const bool tokenFailed = c.token.empty() && !c.once;
    if (!res) {
      // A failed call is converted once: its APIFailure is behind the error; a token failure has none.
      EXPECT_EQ(res.error().As<APIFailure>() != nullptr, !tokenFailed);
      EXPECT_EQ(res.error().PayloadText(), c.explanation);
    }
    // Only a failed submission is named around; a token failure and a missing payload are not.
    auto named =
        WhenCallFails(OrGotEmpty(res, "Snapshot"), [](Error e) { return Error("named: " + e.Text()); });
    if (!named) {
      EXPECT_EQ(named.error().Text().starts_with("named: "), !res && !tokenFailed) << named.error().Text();
    }
    if (c.answer) {
      EXPECT_EQ(c.read(res), c.want);
    } else {
      ASSERT_FALSE(res);
      EXPECT_THAT(res.error().Text(), ::testing::HasSubstr("127.0.0.1:1"));
      EXPECT_NE(res.error().As<APIFailure>(), nullptr);
      EXPECT_EQ(res.error().As<APIFailure>()->err.Value(), nullptr);
    }
    if (c.log) {
      EXPECT_EQ(log, *c.log);
    }
    const auto requests = fake.Requests();
    if (c.sentToken.empty() || !c.answer) {
      EXPECT_TRUE(requests.empty());
    } else {
      ASSERT_EQ(requests.size(), 1u);
      EXPECT_EQ(*requests[0].Header("Authorization"), c.sentToken);
    }
  }
}

TEST(CallPath, AnOperationWithoutATokenSendsNone) {
  quorva::testing::ClearProxyEnvironment();
  quorva::testing::FakeService fake;
  fake.On("GET", "/broker/v1/health", {200, R"({"status":"ok"})"});
  auto api = NewAPIClient(fake.HostPort(), "/", "quorva/test-ua");
  auto res = OrEmpty(
      Call(api->IaasServiceBroker, &::client::iaas_service_broker::ClientService::ServiceBrokerHealth));
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ(res->Status.value_or(""), "ok");
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_FALSE(fake.Requests()[0].HasHeader("Authorization"));
}

TEST(CallPath, WithoutNullsDropsNullEntriesAndReadsAnAbsentListAsNone) {
  using List = std::optional<std::vector<std::optional<std::string>>>;
  EXPECT_THAT(WithoutNulls(List{{"a", std::nullopt, "b", std::nullopt}}), ::testing::ElementsAre("a", "b"));
  EXPECT_TRUE(WithoutNulls(List{}).empty());
  EXPECT_TRUE(WithoutNulls(List{std::vector<std::optional<std::string>>{}}).empty());
}

TEST(CallPathDeathTest, TheMustRuleEndsWithStatus2BeforeSending) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        quorva::testing::OneTokenVaultInPlace signedOut;
        quorva::testing::ErrorLogToStderr errorLog;
        auto api = NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua");
        (void)Call(api->QuorvaSnapshots, &qs::ClientService::QuorvaCloudinstancesSnapshotsGet,
                   qs::NewQuorvaCloudinstancesSnapshotsGetParams(), creds::MustBearerToken);
      },
      ::testing::ExitedWithCode(2), ::testing::Eq("[error] " + kRetrievalFailure + "\n"));
}

}  // namespace
}  // namespace quorva::client

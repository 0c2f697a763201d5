// The one call path from a service to a generated operation: against the fake service, the token
// rules, a transport failure and a typed API failure; over answers made here, what each
// missing-payload rule makes of an answer with and without a payload.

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
// The retrieval failure puts the store's failure after a newline and a space.
const std::string kRetrievalFailure = "Error while retrieving valid bearer token:\n " + kStoreFailure;

using Answer = std::expected<std::shared_ptr<qs::QuorvaCloudinstancesSnapshotsGetOK>, Error>;

// Every case sends the same GET through Call under one token rule. up reaches the fake service,
// while down points at a local port where nothing listens, which produces a transport failure.
TEST(CallPath, TakesTheTokenSubmitsAndConvertsOnce) {
  quorva::testing::ClearProxyEnvironment();
  quorva::testing::FakeService fake;
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::DebugLogToStderr debugLog;
  auto up = NewAPIClient(fake.HostPort(), "/", "quorva/test-ua");
  auto down = NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua");

  const std::string gone = R"({"code":404,"description":"snapshot gone"})";
  const std::string snap = R"({"snapshotID":"s-1","name":"daily","volumeSnapshots":{}})";
  const std::string notFound =
      "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/snapshots/{snapshot_id}][404] "
      "quorvaCloudinstancesSnapshotsGetNotFound " +
      gone;
  // On an empty store, the service rule fails with the retrieval text. The debug-only rule fails
  // with the store's text and logs the retrieval text at debug, as the first two cases show.
  const std::function<std::expected<AuthInfoWriter, Error>()> service = creds::ServiceBearerToken;
  const std::function<std::expected<AuthInfoWriter, Error>()> debugOnly = creds::DebugBearerToken;
  // Taken hands Call a writer made earlier, so the store is not read: with an empty store it still
  // sends "Bearer at-once".
  const AuthInfoWriter takenBefore = platform::openapi::BearerToken("at-once");
  enum class Rule { kService, kDebugOnly, kTaken };

  struct Case {
    std::string name;
    Rule rule;
    std::string token;                         // in the store; "": nobody signed in
    std::optional<CannedAnswer> answer;        // none: nothing listens
    std::string want;                          // the snapshot's ID, or "error:" and the text
    std::string sentToken;                     // "": nothing sent
    std::optional<std::string> explanation{};  // what the error shows of the service's payload
    std::optional<std::string> log{};          // the debug entries, when they matter
  };
  const std::vector<Case> cases = {
      {"no token: the retrieval error", Rule::kService, "", CannedAnswer{200, snap},
       "error:" + kRetrievalFailure, "", std::nullopt, "[debug] " + kRetrievalFailure + "\n"},
      {"no token: the store's error, the retrieval text at debug", Rule::kDebugOnly, "",
       CannedAnswer{200, snap}, "error:" + kStoreFailure, "", std::nullopt,
       "[debug] " + kRetrievalFailure + "\n"},
      {"a token taken before", Rule::kTaken, "", CannedAnswer{200, snap}, "s-1", "Bearer at-once"},
      {"the store's token", Rule::kService, "at-1", CannedAnswer{200, snap}, "s-1", "Bearer at-1"},
      {"the store's token, debug-only rule", Rule::kDebugOnly, "at-1", CannedAnswer{200, snap}, "s-1",
       "Bearer at-1"},
      {"a typed failure keeps the service's explanation", Rule::kService, "at-1", CannedAnswer{404, gone},
       "error:" + notFound, "Bearer at-1", "snapshot gone"},
      {"an undocumented status", Rule::kService, "at-1", CannedAnswer{418, "{}"},
       "error:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/snapshots/{snapshot_id}] "
       "quorva.cloudinstances.snapshots.get (status 418): {}",
       "Bearer at-1"},
      {"a transport failure", Rule::kService, "at-1", std::nullopt, "error:", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The vault and the fake outlive the loop, so their token and routes are reset for each case.
    signIn.vault->token = c.token;
    fake.Clear();
    if (c.answer) fake.On("GET", kPath, *c.answer);
    auto params =
        qs::NewQuorvaCloudinstancesSnapshotsGetParams().WithCloudInstanceID("ci-1").WithSnapshotID("s-1");
    auto& api = c.answer ? up : down;
    auto op = &qs::ClientService::QuorvaCloudinstancesSnapshotsGet;
    // Capturing only around the call keeps log to the entries this one call wrote.
    CaptureStderr();
    Answer res = c.rule == Rule::kTaken
                     ? Call(api->QuorvaSnapshots, op, std::move(params), Taken(takenBefore))
                 : c.rule == Rule::kDebugOnly ? Call(api->QuorvaSnapshots, op, std::move(params), debugOnly)
                                              : Call(api->QuorvaSnapshots, op, std::move(params), service);
    const std::string log = GetCapturedStderr();
    // A token failure needs an empty store and a rule that reads the store; Taken never does.
    const bool tokenFailed = c.token.empty() && c.rule != Rule::kTaken;

    const std::string got = res ? (*res)->Payload->SnapshotID.value_or("-") : "error:" + res.error().Text();
    if (c.answer) {
      EXPECT_EQ(got, c.want);
    } else {
      // A transport failure's text depends on the system, so only the "error:" prefix is compared.
      EXPECT_THAT(got, ::testing::StartsWith(c.want));
    }
    if (!res) {
      // A failed submission is converted once, its runtime error kept behind ours; a token
      // failure is the store's error as it stands.
      const auto* failure = res.error().As<APIFailure>();
      // An APIFailure is attached exactly when a request was submitted and failed. Token failures
      // carry none.
      EXPECT_EQ(failure != nullptr, !tokenFailed);
      if (failure) {
        EXPECT_EQ(failure->err.Text(), res.error().Text());
      }
      // For the typed 404 this is the description field of the service's JSON; in every other case
      // it is empty.
      EXPECT_EQ(res.error().PayloadText(), c.explanation);
      // Only a failed submission is named around by WhenCallFails.
      auto named = WhenCallFails(res, [](Error e) { return Errorf("named: %v", e); });
      EXPECT_EQ(named.error().Text().starts_with("named: "), !tokenFailed);
    }
    if (c.log) {
      EXPECT_EQ(log, *c.log);
    }
    const auto requests = fake.Requests();
    if (c.sentToken.empty()) {
      EXPECT_TRUE(requests.empty());
    } else {
      ASSERT_EQ(requests.size(), 1u);
      EXPECT_EQ(*requests[0].Header("Authorization"), c.sentToken);
    }
  }
}

// OrEmpty turns a missing result or payload into an empty record. OrGotEmpty turns it into an
// error naming the given noun. StatusOnly drops the value. All three pass a failure through
// unchanged.
TEST(CallPath, EachMissingPayloadRuleReadsTheAnswerItsWay) {
  // A fresh answer for each read: the rules move the payload out of the answer.
  using Make = std::function<Answer()>;
  const Make payload = [] {
    auto ok = std::make_shared<qs::QuorvaCloudinstancesSnapshotsGetOK>();
    ok->Payload.emplace().SnapshotID = "s-1";
    return Answer(ok);
  };
  const Make noPayload = [] { return Answer(std::make_shared<qs::QuorvaCloudinstancesSnapshotsGetOK>()); };
  // A null result is read the same way as an answer without a payload.
  const Make noResult = [] { return Answer(nullptr); };
  const Make failed = [] { return Answer(std::unexpected(Error("down"))); };

  // StatusOnly yields a result with no value, so the constexpr branch avoids reading SnapshotID
  // from it.
  auto shown = [](const auto& r) -> std::string {
    if (!r) return "error:" + r.error().Text();
    if constexpr (std::is_void_v<typename std::remove_cvref_t<decltype(r)>::value_type>) {
      return "ok";
    } else {
      return "ok:" + r->SnapshotID.value_or("-");
    }
  };
  const std::function<std::string(Answer)> orEmpty = [&](Answer a) { return shown(OrEmpty(std::move(a))); };
  const std::function<std::string(Answer)> orGotEmpty = [&](Answer a) {
    return shown(OrGotEmpty(std::move(a), "Snapshot"));
  };
  const std::function<std::string(Answer)> statusOnly = [&](Answer a) { return shown(StatusOnly(a)); };
  const std::string gotEmpty = "error:Got empty Snapshot (unknown error)";

  struct Case {
    std::string name;
    // Case holds references to the rule and answer functions above, which outlive cases.
    const std::function<std::string(Answer)>& rule;
    const Make& answer;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"empty record, payload", orEmpty, payload, "ok:s-1"},
      {"empty record, no payload", orEmpty, noPayload, "ok:-"},
      {"empty record, no result", orEmpty, noResult, "ok:-"},
      {"empty record, failure", orEmpty, failed, "error:down"},
      {"got empty, payload", orGotEmpty, payload, "ok:s-1"},
      {"got empty, no payload", orGotEmpty, noPayload, gotEmpty},
      {"got empty, no result", orGotEmpty, noResult, gotEmpty},
      {"got empty, failure", orGotEmpty, failed, "error:down"},
      {"status only, payload", statusOnly, payload, "ok"},
      {"status only, no payload", statusOnly, noPayload, "ok"},
      {"status only, failure", statusOnly, failed, "error:down"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rule(c.answer()), c.want);
  }
  // The "got empty" error is no failed submission: WhenCallFails leaves it.
  auto named =
      WhenCallFails(OrGotEmpty(noPayload(), "Snapshot"), [](Error e) { return Errorf("named: %v", e); });
  // The "got empty" error carries no APIFailure, so WhenCallFails passes it through unnamed.
  EXPECT_EQ(shown(named), gotEmpty);
}

TEST(CallPath, AnOperationWithoutATokenSendsNone) {
  quorva::testing::ClearProxyEnvironment();
  quorva::testing::FakeService fake;
  fake.On("GET", "/broker/v1/health", {200, R"({"status":"ok"})"});
  auto api = NewAPIClient(fake.HostPort(), "/", "quorva/test-ua");
  // Called without a token rule, Call sends no Authorization header; OrEmpty then gives the health
  // record.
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
  // An absent list and an empty list both give no items.
  EXPECT_TRUE(WithoutNulls(List{}).empty());
  EXPECT_TRUE(WithoutNulls(List{std::vector<std::optional<std::string>>{}}).empty());
}

TEST(CallPathDeathTest, TheMustRuleEndsWithStatus2BeforeSending) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The "threadsafe" style runs the death statement in a freshly started copy of the test binary.
  // The matcher requires stderr to hold exactly the one error line, so nothing else is logged
  // before exit.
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

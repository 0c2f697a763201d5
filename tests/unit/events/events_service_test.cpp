// The events service against the fake service: one table of its calls and their failures, the
// token failure, and the filter step over events with and without a user.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "payload_checks.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/errors/sanitize.h"
#include "quorva/events/filters.h"
#include "quorva/events/vantor_iaas_events.h"
#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"

namespace quorva::events {
namespace {

using quorva::testing::FakeService;

// This is the list path for cloud instance ci-1; the single-event calls append the event ID.
const std::string kEvents = "/quorva/v1/cloud-instances/ci-1/events";

// Members are built in declaration order, so the fake server exists before the service's client
// takes its host and port.
class EventsService : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    // Every request below must carry Bearer at-1, which is taken from this token.
    signIn.vault->token = "at-1";
  }

  FakeService fake;
  VantorIaasEvents service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::DebugLogToStderr debugLog;
};

// Each ID gets a trailing ';', a missing ID shows as '?', and an empty list gives an empty string.
std::string IDs(const std::vector<models::Event>& events) {
  std::string out;
  for (const auto& e : events) out += e.EventID.value_or("?") + ";";
  return out;
}

TEST_F(EventsService, Calls) {
  struct Case {
    const char* what;
    std::string path;
    quorva::testing::CannedAnswer answer;
    std::function<std::string()> call;
    std::string want;  // what the call gave
    std::string target;
  };
  // Returns a deferred call, so each row runs only after its canned answer is installed.
  auto list = [this](std::string since, std::string to) {
    return [this, since, to] {
      auto r = service.ListSinceTo("ci-1", since, to);
      // Failures pass through SanitizeError, so the expected text is the explanation a user would
      // see.
      return r ? "ok:" + IDs(*r) : "error:" + SanitizeError(r.error()).Text();
    };
  };
  auto describe = [this] {
    auto r = service.Describe("ci-1", "e-1");
    return r ? "ok:" + quorva::testing::Written(*r) : "error:" + SanitizeError(r.error()).Text();
  };
  auto valid = [this] {
    auto r = service.Valid("ci-1", "e-1");
    return r ? std::string("ok") : "error:" + SanitizeError(r.error()).Text();
  };
  // Null entries in the list are dropped, and an empty start or end leaves its query value out.
  // List failures gain a line naming the instance, while describe and valid failures pass through
  // unchanged.
  std::vector<Case> cases = {
      {"list with null entries",
       kEvents,
       {200, R"({"events":[{"eventID":"a"},null,{"eventID":"b"}]})"},
       list("2024-05-20T00:00:00Z", ""),
       "ok:a;b;",
       kEvents + "?from_time=2024-05-20T00%3A00%3A00Z"},
      {"list without the list",
       kEvents,
       {200, "{}"},
       list("s", "t"),
       "ok:",
       kEvents + "?from_time=s&to_time=t"},
      {"list failure",
       kEvents,
       {400, R"({"message":"bad time"})"},
       list("", ""),
       "error:Unable to get Events from \"ci-1\" Cloud:\n bad time",
       kEvents},
      {"describe",
       kEvents + "/e-1",
       {200, R"({"eventID":"e-1","level":"warning"})"},
       describe,
       R"(ok:{"action":null,"eventID":"e-1","level":"warning","message":null,"resource":null,"time":null,)"
       R"("timestamp":null})",
       kEvents + "/e-1"},
      {"describe failure unchanged",
       kEvents + "/e-1",
       {404, R"({"description":"no such event"})"},
       describe,
       "error:no such event",
       kEvents + "/e-1"},
      {"valid", kEvents + "/e-1", {200, "{}"}, valid, "ok", kEvents + "/e-1"},
      {"not valid", kEvents + "/e-1", {500, R"({"error":"down"})"}, valid, "error:down", kEvents + "/e-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    fake.On("GET", c.path, c.answer);
    EXPECT_EQ(c.call(), c.want);
    // Exactly one request is made per call: the service neither retries nor makes a second lookup.
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().target, c.target);
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }

  // With no token the vault fails, and the service must give up before sending anything, as the
  // empty request log confirms.
  signIn.vault->token.clear();
  fake.Clear();
  EXPECT_THAT(list("", "")(), ::testing::StartsWith("error:Error while retrieving valid bearer token:\n "));
  EXPECT_THAT(describe(), ::testing::StartsWith("error:Error while retrieving valid bearer token:\n "));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST(FilterOutEvents, BindsEventFieldsThenUserFields) {
  quorva::testing::DebugLogToStderr debugLog;
  std::vector<models::Event> events = {
      quorva::testing::Read<models::Event>(
          R"({"eventID":"a","level":"info","user":{"userID":"u","name":"Ann"}})"),
      quorva::testing::Read<models::Event>(R"({"eventID":"b","level":"error","timestamp":7})"),
  };
  auto keep = [&](const std::string& filter) {
    // The filter is checked against the event's own field names and the user's field names before
    // it is applied.
    auto fData = util::CheckFilter("Event", filter, util::GetEventRefFieldNames(),
                                   util::GetEventObjFieldNames(), true);
    return IDs(FilterOutEvents(events, fData));
  };
  // An empty filter keeps every event.
  EXPECT_EQ(IDs(FilterOutEvents(events, {})), "a;b;");
  // Name and UserID bind to the nested user. Event a matches Ann, and b, which has no user, passes
  // UserID != 'u'.
  EXPECT_EQ(keep("Name == 'Ann'"), "a;");
  EXPECT_EQ(keep("UserID != 'u'"), "b;");
  EXPECT_EQ(keep("Level == 'error' && Timestamp == 7"), "b;");
  // Constant filters keep either all events or none.
  EXPECT_EQ(keep("true"), "a;b;");
  EXPECT_EQ(keep("1 > 2"), "");
}

}  // namespace
}  // namespace quorva::events

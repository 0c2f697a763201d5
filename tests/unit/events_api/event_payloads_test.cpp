// The checks and JSON forms of the event payloads.

#include <vector>

#include "models/event.h"
#include "models/event_user.h"
#include "models/events.h"
#include "payload_checks.h"

namespace events_api_test {
namespace {

using quorva::testing::Failures;
using quorva::testing::Read;
using quorva::testing::Written;

// This prefix starts each failure report and is repeated once per nesting level, as the user and
// list rows show.
const std::string kFailureList = "validation failure list:\n";
// This payload passes every check; each row edits one fragment of it as text.
const std::string kFull =
    R"({"action":"create","eventID":"e","level":"info","message":"m","resource":"vm","time":"2024-05-19T10:00:00Z",)"
    R"("timestamp":5,"user":{"userID":"u"}})";

TEST(EventPayload, Checks) {
  struct Case {
    const char* what;
    std::string from, to, want;
  };
  // A null level counts as missing rather than invalid, and an empty message still counts as
  // present. The user may be absent, but an empty user fails.
  std::vector<Case> cases = {
      {"valid", "", "", ""},
      {"a level with a capital letter", R"("level":"info")", R"("level":"Info")",
       kFailureList + "level in body should be one of [notice info warning error]"},
      {"a null level is only missing", R"("level":"info")", R"("level":null)",
       kFailureList + "level in body is required"},
      {"no action and a bad level, in field order", R"("action":"create","eventID":"e","level":"info")",
       R"("eventID":"e","level":"fatal")",
       kFailureList +
           "action in body is required\nlevel in body should be one of [notice info warning error]"},
      {"an empty user", R"({"userID":"u"})", "{}",
       kFailureList + kFailureList + "user.userID in body is required"},
      {"no user", R"(,"user":{"userID":"u"})", "", ""},
      {"an empty message is present", R"("message":"m")", R"("message":"")", ""},
  };
  for (const Case& c : cases) {
    std::string json = kFull;
    // Each from fragment must occur in kFull, since the replacement starts where find points; an
    // empty fragment leaves the payload as it is.
    if (!c.from.empty()) json.replace(json.find(c.from), c.from.size(), c.to);
    EXPECT_EQ(Failures(Read<models::Event>(json)), c.want) << c.what;
  }
  // A default Event reports each required field in alphabetical order of JSON names, and user is
  // not among them.
  EXPECT_EQ(Failures(models::Event{}),
            kFailureList +
                "action in body is required\neventID in body is required\nlevel in body is required\n"
                "message in body is required\nresource in body is required\ntime in body is required\n"
                "timestamp in body is required");
}

TEST(EventsPayload, ChecksStopAtTheFirstFailingEntry) {
  const std::string bad = R"({"eventID":"x"})";
  struct Case {
    const char* what;
    std::string json, want;
  };
  // Entries are checked in order and the first invalid one ends the check, so entry 3 is not
  // reported. A null entry is skipped, while a null or missing list fails.
  std::vector<Case> cases = {
      {"an empty list", R"({"events":[]})", ""},
      {"a null list", R"({"events":null})", kFailureList + "events in body is required"},
      {"no list", "{}", kFailureList + "events in body is required"},
      {"a null entry between valid ones", R"({"events":[)" + kFull + ",null," + kFull + "]}", ""},
      {"entries 1 and 3 invalid",
       R"({"events":[)" + kFull + "," + bad + "," + kFull + "," + R"({"level":"x"}]})",
       kFailureList + kFailureList +
           "events.1.action in body is required\nevents.1.level in body is required\n"
           "events.1.message in body is required\nevents.1.resource in body is required\n"
           "events.1.time in body is required\nevents.1.timestamp in body is required"},
  };
  for (const Case& c : cases) EXPECT_EQ(Failures(Read<models::Events>(c.json)), c.want) << c.what;
}

TEST(EventPayload, WrittenForms) {
  // An empty Event writes every field as null, with keys sorted and no user key.
  EXPECT_EQ(Written(models::Event{}),
            R"({"action":null,"eventID":null,"level":null,"message":null,"resource":null,"time":null,)"
            R"("timestamp":null})");
  EXPECT_EQ(Written(models::EventUser{}), R"({"userID":null})");
  EXPECT_EQ(Written(Read<models::Events>(R"({"events":[]})")), R"({"events":[]})");
  // A null metadata is not written back, and the time offset is rewritten with a colon.
  EXPECT_EQ(Written(Read<models::Event>(R"({"metadata":null,"time":"2024-05-19T10:00:00.000+0200"})")),
            R"({"action":null,"eventID":null,"level":null,"message":null,"resource":null,)"
            R"("time":"2024-05-19T10:00:00.000+02:00","timestamp":null})");

  auto user = Read<models::EventUser>(R"({"userID":"u","name":"n"})");
  // A malformed read returns false and leaves the user as it was.
  EXPECT_FALSE(user.UnmarshalBinary("{"));
  EXPECT_EQ(Written(user), R"({"name":"n","userID":"u"})");
  // A successful read replaces the whole user: the name and ID are gone, the missing ID is written
  // as null, and the unknown email key is kept.
  EXPECT_TRUE(user.UnmarshalBinary(R"({"email":"e"})"));
  EXPECT_EQ(Written(user), R"({"email":"e","userID":null})");
}

}  // namespace
}  // namespace events_api_test

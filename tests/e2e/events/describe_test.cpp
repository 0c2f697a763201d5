// `compute events describe` and the group through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/events/events_fixture.h"

namespace events_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;

using EventsDescribe = Events;

// The same event is fetched and rendered three ways. YAML is the default, quotes the time string
// and writes the user's address under "mail". JSON names that key "email". The table leaves out
// the cloud ID.
TEST_F(EventsDescribe, ShowsTheEventInEachFormat) {
  fake.On("GET", kEvents + "/e-1", {200, EventOne().dump()});
  RunResult yaml = sb.Run({"compute", "events", "describe", "e-1"});
  EXPECT_EQ(yaml.status, 0) << yaml.err;
  EXPECT_EQ(yaml.err, "");
  EXPECT_EQ(yaml.out,
            "eventID: e-1\naction: create\nresource: vm\nuser:\n  mail: ann@example.com\n  name: Ann\n  "
            "userID: u-1\n"
            "time: \"2024-05-19T19:00:00.250-05:00\"\ntimestamp: 1716163200250\nmessage: VM vm-1 created\n"
            "metadata:\n  size: 2\n  tags:\n  - a\ncloudID: ci-1\n");
  const auto req = fake.LastRequest();
  EXPECT_EQ(req.target, kEvents + "/e-1");
  // No Accept-Language header is sent with the request.
  EXPECT_FALSE(req.HasHeader("Accept-Language"));

  RunResult json = sb.Run({"compute", "events", "describe", "e-1", "-F", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  auto shown = nlohmann::json::parse(json.out);
  EXPECT_EQ(shown["user"],
            nlohmann::json::parse(R"({"email":"ann@example.com","name":"Ann","userID":"u-1"})"));
  EXPECT_EQ(shown["cloudID"], "ci-1");

  RunResult table = sb.Run({"compute", "events", "describe", "e-1", "-F", "table"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_THAT(table.out, HasSubstr("TimeStamp"));
  // Only the absence of ci-1 is checked, so the table's other columns stay unpinned.
  EXPECT_THAT(table.out, ::testing::Not(HasSubstr("ci-1")));
}

// The answer has a null user, no other fields, and no cloudID. The CSV still has every column.
// Missing strings become empty, the timestamp becomes 0, and the user cell becomes "{  }" under a
// header listing its lowercased fields. The cloud_id cell is ci-1 even though the answer does not
// hold it.
TEST_F(EventsDescribe, AnEventWithoutUserOrRequiredValues) {
  fake.On("GET", kEvents + "/e-2", {200, R"({"eventID":"e-2","user":null})"});
  RunResult r = sb.Run({"compute", "events", "describe", "e-2", "-F", "csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "event_id,action,resource,user{email name userid},time,timestamp,message,metadata,cloud_id\n"
            "e-2,,,{  },,0,,,ci-1\n");
}

// A 404 shows the server's description together with a hint to run the list command. An
// unsupported format gets the same describe wrapper, naming the event ID. With no argument, the
// output names EventId. A config without cloudID points to `quorva config set cloud`. With no
// token, the run fails before any request reaches the fake.
TEST_F(EventsDescribe, Failures) {
  fake.On("GET", kEvents + "/nope", {404, R"({"description":"no such event"})"});
  RunResult missing = sb.Run({"compute", "events", "describe", "nope"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(
      missing.err,
      "[error] Error while doing 'describe' on \"nope\" Event:\n no such event\n Verify the 'Event' with the "
      "following command: \"quorva compute events list\"\n");

  fake.On("GET", kEvents + "/e-1", {200, EventOne().dump()});
  RunResult format = sb.Run({"compute", "events", "describe", "e-1", "-F", "xml"});
  EXPECT_EQ(format.status, 1);
  EXPECT_THAT(format.err, ::testing::StartsWith("[error] Error while doing 'describe' on \"e-1\" Event:\n "
                                                "unsupported format=xml"));

  RunResult noArg = sb.Run({"compute", "events", "describe"});
  EXPECT_EQ(noArg.status, 1);
  // Both streams are joined because the text is only required to appear on one of them.
  EXPECT_THAT(noArg.err + noArg.out, HasSubstr("EventId"));

  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = sb.Run({"compute", "events", "describe", "e-1"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("quorva config set cloud"));

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  SignOut();
  // The recorded requests are cleared, so an empty list afterwards proves the tokenless run sent
  // nothing.
  fake.Clear();
  RunResult noToken = sb.Run({"compute", "events", "describe", "e-1"});
  EXPECT_EQ(noToken.status, 1);
  EXPECT_THAT(noToken.err, HasSubstr("Error while retrieving valid bearer token"));
  EXPECT_TRUE(fake.Requests().empty());
}

// The group run without a subcommand exits 1, yet prints its help, listing describe and list, on
// stdout.
TEST_F(EventsDescribe, TheGroupAloneShowsItsHelp) {
  RunResult r = sb.Run({"compute", "events"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr("Event management commands.\n  Possibility to list or describe Event(s).\n"));
  EXPECT_THAT(r.out, HasSubstr("describe    Describe Event\n  list        List Events\n"));
}

}  // namespace
}  // namespace events_e2e

namespace events_e2e {
namespace {

// Every number of the free-form metadata shows as it came, nested ones too, in each format.
TEST_F(EventsDescribe, MetadataNumbersKeepTheirWrittenForm) {
  // Each number stresses a conversion through double: digits beyond double precision, 1e400 and
  // -1e-400 beyond double's range, signed zeros, e, E+ and e-5 exponent forms, and an integer
  // above 2^64. The expected outputs repeat every literal unchanged.
  fake.On(
      "GET", kEvents + "/e-3",
      {200, R"({"eventID":"e-3","metadata":{"one":1.0000000000000000000001,"big":123456789012345678901234.5,)"
            R"("tenth":0.1000000000000000055511151231257827,"zero":-0,"exp":1.5e3,)"
            R"("shifted":100000000000000000000000e-5,"huge":1e400,"tiny":-1e-400,"plain":2.5,"count":7,)"
            R"("long":12345678901234567890123,)"
            R"("nested":{"list":[1.0,-0.0,{"n":1E+2}]}}})"});
  RunResult yaml = sb.Run({"compute", "events", "describe", "e-3"});
  EXPECT_EQ(yaml.status, 0) << yaml.err;
  // Metadata keys come out sorted (big, count, exp, …) rather than in the answer's order. The map
  // inside the list is written as `- "n": 1E+2`.
  EXPECT_THAT(yaml.out,
              HasSubstr("metadata:\n  big: 123456789012345678901234.5\n  count: 7\n  exp: 1.5e3\n"
                        "  huge: 1e400\n  long: 12345678901234567890123\n  nested:\n    list:\n    - 1.0\n   "
                        " - -0.0\n    - \"n\": 1E+2\n"
                        "  one: 1.0000000000000000000001\n  plain: 2.5\n"
                        "  shifted: 100000000000000000000000e-5\n"
                        "  tenth: 0.1000000000000000055511151231257827\n  tiny: -1e-400\n  zero: -0\n"));

  RunResult json = sb.Run({"compute", "events", "describe", "e-3", "-F", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  // JSON uses two-space indentation and the same sorted key order.
  EXPECT_THAT(json.out, HasSubstr(R"("metadata": {
    "big": 123456789012345678901234.5,
    "count": 7,
    "exp": 1.5e3,
    "huge": 1e400,
    "long": 12345678901234567890123,
    "nested": {
      "list": [
        1.0,
        -0.0,
        {
          "n": 1E+2
        }
      ]
    },
    "one": 1.0000000000000000000001,
    "plain": 2.5,
    "shifted": 100000000000000000000000e-5,
    "tenth": 0.1000000000000000055511151231257827,
    "tiny": -1e-400,
    "zero": -0
  })"));

  // Table and CSV share one cell. The top level is shown in braces as "key: value" joined by ", ".
  // Nested maps appear as map[...], and list items are separated by spaces.
  const std::string cell =
      "{big: 123456789012345678901234.5, count: 7, exp: 1.5e3, huge: 1e400, long: 12345678901234567890123, "
      "nested: map[list:[1.0 -0.0 map[n:1E+2]]], one: 1.0000000000000000000001, plain: 2.5, "
      "shifted: 100000000000000000000000e-5, tenth: 0.1000000000000000055511151231257827, tiny: -1e-400, "
      "zero: -0}";
  RunResult table = sb.Run({"compute", "events", "describe", "e-3", "-F", "table"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_THAT(table.out, HasSubstr(cell));
  RunResult csv = sb.Run({"compute", "events", "describe", "e-3", "-F", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  // The CSV quotes the cell because it contains commas, and the cloud ID follows as the last
  // column.
  EXPECT_THAT(csv.out, HasSubstr(",\"" + cell + "\",ci-1\n"));
}

}  // namespace
}  // namespace events_e2e

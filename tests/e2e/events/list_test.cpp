// `compute events list` through the binary: the dates sent, the short and long forms in each
// format, filters, and the failures with their statuses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/events/events_fixture.h"

namespace events_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Every test here starts from a journal that holds the two events with a null entry between them.
class EventsList : public Events {
 protected:
  void SetUp() override {
    Events::SetUp();
    // The null entry sits between e-1 and e-2, yet the outputs below list only those two events,
    // so it never becomes a row.
    Journal({EventOne(), nullptr, EventTwo()});
  }
};

TEST_F(EventsList, DatesAreSentInTheServiceForm) {
  struct Case {
    std::vector<std::string> flags;
    std::string query;
    // Only the last case names a zone; the other cases run with TZ=UTC.
    const char* tz = "UTC";
  };
  // Each case pairs flags with the exact encoded query. A plain date becomes midnight with a Z,
  // and fractional seconds are dropped. Surrounding spaces are trimmed, and a given offset is kept
  // and written with a colon. A slash date is read day-first or month-first by whichever part
  // exceeds 12. An empty --to= sends no to_time, and epoch seconds are written in the zone that TZ
  // names, so the same number gains +05:30 under Asia/Kolkata.
  std::vector<Case> cases = {
      {{"--since", "2024-05-20"}, "from_time=2024-05-20T00%3A00%3A00Z"},
      {{"-s", "2024-05-20 13:00", "-t", " 2024-05-21T08:15:30.999 "},
       "from_time=2024-05-20T13%3A00%3A00Z&to_time=2024-05-21T08%3A15%3A30Z"},
      {{"-s", "2024-05-19T19:00:00-05:00"}, "from_time=2024-05-19T19%3A00%3A00-05%3A00"},
      {{"-s", "2024-05-19 19:00+0530"}, "from_time=2024-05-19T19%3A00%3A00%2B05%3A30"},
      {{"-s", "13/04/2024", "--to", "04/14/2024"},
       "from_time=2024-04-13T00%3A00%3A00Z&to_time=2024-04-14T00%3A00%3A00Z"},
      {{"-s", "12/12/2024", "--to="}, "from_time=2024-12-12T00%3A00%3A00Z"},
      {{"-s", "1716163200"}, "from_time=2024-05-20T00%3A00%3A00Z"},
      {{"-s", "1716163200"}, "from_time=2024-05-20T05%3A30%3A00%2B05%3A30", "Asia/Kolkata"},
  };
  // Cases in a named zone are skipped where the system has no zone files to resolve them.
  const bool haveZones = std::filesystem::exists("/usr/share/zoneinfo/Asia/Kolkata");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags[1] + " TZ=" + c.tz);
    if (std::string(c.tz) != "UTC" && !haveZones) continue;
    sb.env["TZ"] = c.tz;
    // Clearing the fake and answering with an empty journal for each case means the one recorded
    // request belongs to this run, and standard output stays empty because no rows are printed.
    fake.Clear();
    Journal({});
    RunResult r = List(c.flags);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(fake.Requests().size(), 1u);
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.path, kEvents);
    EXPECT_EQ(req.query, c.query);
    // The list request is sent without an Accept-Language header.
    EXPECT_FALSE(req.HasHeader("Accept-Language"));
  }
}

TEST_F(EventsList, RefusedDatesEndBeforeAnyRequest) {
  struct Case {
    std::vector<std::string> flags;
    std::string err;
  };
  // Each date is refused with its own reason. A slash date whose two parts are both 12 or less is
  // ambiguous, a day past its month's end and an hour of 24 are out of range, and a word is no
  // known form. The --to value is checked too, after a valid --since.
  std::vector<Case> cases = {
      {{"-s", "03/04/2024"},
       "[error] unable to parse date string '03/04/2024': this date has ambiguous mm/dd vs dd/mm type "
       "format\n"},
      {{"-s", "2024-02-30"}, "[error] unable to parse date string '2024-02-30': day out of range\n"},
      {{"-s", "yesterday"}, "[error] unable to parse date string 'yesterday': not a date in a known form\n"},
      {{"-s", "2024-05-20", "-t", "2024-05-20T24:00"},
       "[error] unable to parse date string '2024-05-20T24:00': hour out of range\n"},
  };
  // The dates are read before the cloud instance: no configured one changes nothing.
  WriteConfig({{"tenantID", "t-1"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags[1]);
    RunResult r = List(c.flags);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  // Nothing reached the fake across all four runs, so each refusal happens before the list request
  // is sent.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(EventsList, SinceIsRequired) {
  // A missing --since and an empty one both count as unset. The check comes before the filter is
  // parsed, since the malformed "((" gives no filter error here.
  for (auto flags : {std::vector<std::string>{}, std::vector<std::string>{"--since", ""},
                     std::vector<std::string>{"-t", "2024-05-20", "-f", "(("}}) {
    RunResult r = List(flags);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "[error] required flag \"since\" not set\n");
    // The error goes to standard error, while the command's help and usage, ending in its example
    // date, are printed on standard output.
    EXPECT_THAT(r.out, StartsWith("List Events since one date, to another date, in the Cloud Instance.\n"));
    EXPECT_THAT(
        r.out,
        HasSubstr(" 2024-05-19T19:00:00-05:00\n\nUsage:\n  quorva compute events list --since <Time>"));
    EXPECT_THAT(r.out, HasSubstr("  -s, --since string"));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(EventsList, ShortAndLongFormsInEachFormat) {
  // The short table shows four columns, each padded to its widest cell plus two spaces, and every
  // line keeps its trailing padding. Times are written with milliseconds and their own offset, so
  // e-2's time gains .000.
  RunResult table = List({"-s", "2024-05-19"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.err, "");
  EXPECT_EQ(table.out,
            "EventID  Action  Resource  Time                           \n"
            "e-1      create  vm        2024-05-19T19:00:00.250-05:00  \n"
            "e-2      delete  volume    2024-05-20T08:30:00.000Z       \n");

  // The long form adds the user, the epoch timestamp, the message and the metadata; e-2 has no
  // user, shown as empty braces, and a timestamp of 0.
  RunResult longTable = List({"-s", "2024-05-19", "--long"});
  EXPECT_EQ(longTable.status, 0) << longTable.err;
  EXPECT_THAT(
      longTable.out,
      StartsWith("EventID  Action  Resource  User{Email Name UserID}    Time                           "
                 "TimeStamp      Message          Metadata              \n"
                 "e-1      create  vm        {ann@example.com Ann u-1}  2024-05-19T19:00:00.250-05:00  "
                 "1716163200250  VM vm-1 created  {size: 2, tags: [a]}  \n"
                 "e-2      delete  volume    {  }                       2024-05-20T08:30:00.000Z       0 "));
  // The table leaves out the cloud instance, while CSV and JSON below carry it as the last column
  // or field.
  EXPECT_THAT(longTable.out, Not(HasSubstr("ci-1")));

  RunResult csv = List({"-s", "2024-05-19", "-l", "-F", "csv"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  // CSV headers are the field names in lower case with underscores, and the nested user keeps its
  // braces.
  EXPECT_THAT(csv.out,
              StartsWith("event_id,action,resource,user{email name userid},time,timestamp,message,metadata,"
                         "cloud_id\n"));
  EXPECT_THAT(csv.out, HasSubstr(",1716163200250,VM vm-1 created,"));
  EXPECT_THAT(csv.out, HasSubstr("e-2,delete,volume,"));

  RunResult json = List({"-s", "2024-05-19", "-l", "-F", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  // JSON gives e-2's missing user as empty strings and its missing metadata as null rather than as
  // absent keys; the level appears in no output form.
  EXPECT_EQ(nlohmann::json::parse(json.out), nlohmann::json::parse(R"([
    {"eventID":"e-1","action":"create","resource":"vm",
     "user":{"email":"ann@example.com","name":"Ann","userID":"u-1"},
     "time":"2024-05-19T19:00:00.250-05:00","timestamp":1716163200250,"message":"VM vm-1 created",
     "metadata":{"size":2,"tags":["a"]},"cloudID":"ci-1"},
    {"eventID":"e-2","action":"delete","resource":"volume","user":{"email":"","name":"","userID":""},
     "time":"2024-05-20T08:30:00.000Z","timestamp":0,"message":"volume v-1 lost","metadata":null,
     "cloudID":"ci-1"}])"));

  // YAML without -l carries only the short fields, with the time quoted.
  RunResult yaml = List({"-s", "2024-05-19", "-F", "yaml"});
  EXPECT_EQ(yaml.status, 0) << yaml.err;
  EXPECT_EQ(yaml.out,
            "- eventID: e-1\n  action: create\n  resource: vm\n  time: \"2024-05-19T19:00:00.250-05:00\"\n"
            "- eventID: e-2\n  action: delete\n  resource: volume\n  time: \"2024-05-20T08:30:00.000Z\"\n");
}

TEST_F(EventsList, Filters) {
  struct Case {
    std::vector<std::string> flags;
    std::string ids;  // the event IDs shown, one a line
  };
  // Filters accept a single = as equality, either quote kind, ||, !=, a =~ match and the literals
  // true and false. Email and UserID reach into the nested user; e-2 has no user, so it passes !=
  // 'u-1'. Message and Timestamp are used only with -l, and Timestamp > 0 drops e-2 because its
  // timestamp is 0.
  std::vector<Case> cases = {
      {{"-f", "Level == \"error\""}, "e-2\n"},
      {{"-f", "Level = 'info' || Action == 'delete'"}, "e-1\ne-2\n"},
      {{"-f", "Email == \"ann@example.com\""}, "e-1\n"},
      {{"-f", "UserID != 'u-1'"}, "e-2\n"},
      {{"-l", "-f", "Message =~ 'lost'"}, "e-2\n"},
      {{"-l", "-f", "Timestamp > 0"}, "e-1\n"},
      {{"-f", "true"}, "e-1\ne-2\n"},
      {{"-f", "false"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.back());
    // In CSV each row's event ID is its first field, which the loop collects after skipping the
    // header line.
    std::vector<std::string> flags = {"-s", "2024-05-19", "-F", "csv"};
    flags.insert(flags.end(), c.flags.begin(), c.flags.end());
    RunResult r = List(flags);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::string ids;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) ids += line.substr(0, line.find(',')) + "\n";
    EXPECT_EQ(ids, c.ids);
  }

  // The debug entries show each event returned and each binding.
  RunResult debug = List({"-s", "2024-05-19", "-f", "Email == 'ann@example.com'", "-V", "debug"});
  EXPECT_EQ(debug.status, 0) << debug.err;
  // Debug entries go to standard error and number each returned event, while the table still goes
  // to standard output.
  EXPECT_THAT(debug.err, HasSubstr("[debug] returned[1]=models.Event{"));
  EXPECT_THAT(debug.err, HasSubstr("[debug] setting filter parameters=map[Email:<nil>]\n"));
  EXPECT_THAT(debug.out, StartsWith("EventID  Action  Resource  Time"));
}

TEST_F(EventsList, RefusedFilters) {
  // Without -l, a filter on Message is refused by name and the usable fields are listed; with -l,
  // the Filters test uses the same field.
  RunResult message = List({"-s", "2024-05-19", "-f", "Message == 'x'"});
  EXPECT_EQ(message.status, 1);
  EXPECT_EQ(message.out, "");
  EXPECT_EQ(message.err,
            "[error] Error in \"Message == 'x'\" filter: \"Message\" field cannot be used in search filter "
            "on Event "
            "refs.\n[error] Fields usable in search filter on Event refs are: Action,EventID,Level,Resource,"
            "Time,Email,Name,UserID\n");

  RunResult unparsed = List({"-s", "2024-05-19", "-f", "(("});
  EXPECT_EQ(unparsed.status, 1);
  EXPECT_EQ(unparsed.out, "");
  EXPECT_THAT(unparsed.err, StartsWith("[error] Error in \"((\" filter:\n "));
  // Neither the refused field nor the unparsable filter sent a request.
  EXPECT_TRUE(fake.Requests().empty());

  // A filter that is not a boolean expression is only caught when it is applied to an event.
  // Against the journal's events it fails, while against the empty journal below it passes with no
  // output.
  RunResult alone = List({"-s", "2024-05-19", "-f", "Level"});
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(alone.out, "");
  EXPECT_EQ(alone.err, "[error] Error: filter \"Level\" is not a boolean expression\n");

  fake.Clear();
  Journal({});
  RunResult none = List({"-s", "2024-05-19", "-f", "Level"});
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out, "");
}

TEST_F(EventsList, Failures) {
  const std::string head =
      "[error] Error while doing 'list' on Event:\n Unable to get Events from \"ci-1\" Cloud:\n ";
  // A 400 answer shows the service's description after the common head.
  fake.On("GET", kEvents, {400, R"({"description":"bad range"})"});
  RunResult bad = List({"-s", "2024-05-19"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, head + "bad range\n");

  // A 404 answer reports the route template, the operation name and the status with an empty body,
  // not the description.
  fake.On("GET", kEvents, {404, R"({"description":"gone"})"});
  RunResult missing = List({"-s", "2024-05-19"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            head +
                "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/events] quorva.events.getquery "
                "(status 404): {}\n");

  Journal({EventOne()});
  // Format names are matched case-sensitively, so an upper-case JSON is refused.
  RunResult format = List({"-s", "2024-05-19", "-F", "JSON"});
  EXPECT_EQ(format.status, 1);
  EXPECT_EQ(format.out, "");
  EXPECT_THAT(format.err, StartsWith("[error] unsupported format=JSON\n"));

  // A positional argument is refused.
  RunResult extra = List({"-s", "2024-05-19", "e-1"});
  EXPECT_EQ(extra.status, 1);

  // Clearing here makes the final check cover only the runs without a cloud instance and without a
  // token, and neither of them reaches the service.
  fake.Clear();
  WriteConfig({{"tenantID", "t-1"}});
  RunResult noCloud = List({"-s", "2024-05-19"});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_THAT(noCloud.err, HasSubstr("quorva config set cloud"));

  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  SignOut();
  RunResult noToken = List({"-s", "2024-05-19"});
  EXPECT_EQ(noToken.status, 1);
  EXPECT_THAT(
      noToken.err,
      StartsWith("[error] Error while doing 'list' on Event:\n Error while retrieving valid bearer token"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace events_e2e

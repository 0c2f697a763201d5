// The reader of dates typed on the command line: every accepted form with its RFC 3339 text, and
// the refused ones with their reasons.

#include "platform/dateparse/dateparse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace events_test {
namespace {

using platform::dateparse::FormatSeconds;
using platform::dateparse::Parse;

// The text the reader makes of a date, or its reason prefixed with "error: ".
std::string Read(const std::string& text) {
  // Parse yields either a time, which FormatSeconds prints at whole seconds, or a reason read
  // through error().
  auto dt = Parse(text);
  return dt ? FormatSeconds(*dt) : "error: " + dt.error();
}

// Sets TZ for one scope and puts the previous value back.
class ZoneScope {
 public:
  // TZ is remembered only when it is set, so the destructor can tell an unset variable from an
  // empty one.
  explicit ZoneScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // tzset makes the C library reread TZ at once; otherwise local-time conversions could keep the
    // earlier zone.
    tzset();
  }
  ~ZoneScope() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      // Unsetting, rather than setting an empty value, restores a process that had no TZ.
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(DateParse, AcceptedForms) {
  // UTC0 pins the zone so that the epoch-seconds rows print with Z.
  ZoneScope utc("UTC0");
  struct Case {
    std::string in, want;
  };
  std::vector<Case> cases = {
      {"2024-05-20", "2024-05-20T00:00:00Z"},
      {"  2024-05-20\t", "2024-05-20T00:00:00Z"},
      {"2024-05-20 13:00", "2024-05-20T13:00:00Z"},
      {"2024-05-20T13:00", "2024-05-20T13:00:00Z"},
      {"2024-05-20T13:00:07", "2024-05-20T13:00:07Z"},
      {"2024-05-20 13:00:07.999", "2024-05-20T13:00:07Z"},  // dropped, not rounded
      {"2024-05-20T13:00:07.123456789Z", "2024-05-20T13:00:07Z"},
      {"2024-05-19T19:00:00-05:00", "2024-05-19T19:00:00-05:00"},
      {"2024-05-19 19:00+0530", "2024-05-19T19:00:00+05:30"},
      {"2024-05-19T19:00:00+00:00", "2024-05-19T19:00:00Z"},
      {"2024-02-29", "2024-02-29T00:00:00Z"},
      {"2024-05-20T23:59:59Z", "2024-05-20T23:59:59Z"},
      {"12/12/2024", "2024-12-12T00:00:00Z"},
      {"13/04/2024", "2024-04-13T00:00:00Z"},
      {"04/13/2024", "2024-04-13T00:00:00Z"},
      {"4/13/2024", "2024-04-13T00:00:00Z"},
      {"1716163200", "2024-05-20T00:00:00Z"},
      {"999999999", "2001-09-09T01:46:39Z"},
  };
  // Inputs are quoted in the report so that leading and trailing blanks stay visible.
  for (const Case& c : cases) EXPECT_EQ(Read(c.in), c.want) << "'" << c.in << "'";
}

TEST(DateParse, RefusedForms) {
  // This is the reason for text that matches no accepted pattern, as opposed to a pattern with a
  // field out of range.
  const std::string unknown = "error: not a date in a known form";
  struct Case {
    std::string in, want;
  };
  // A slash date is ambiguous only when both readings are valid and differ. 12/12 gives the same
  // day either way, 03/04 does not, and 13/13 fits neither reading and reports the month.
  std::vector<Case> cases = {
      {"03/04/2024", "error: this date has ambiguous mm/dd vs dd/mm type format"},
      {"2024-02-30", "error: day out of range"},
      {"2023-02-29", "error: day out of range"},
      {"2024-13-01", "error: month out of range"},
      {"2024-05-20T24:00", "error: hour out of range"},
      {"2024-05-20T23:60", "error: minute out of range"},
      {"2024-05-20T23:59:60", "error: second out of range"},
      {"2024-05-20T10:00+24:00", "error: zone offset out of range"},
      {"13/13/2024", "error: month out of range"},
      {"02/30/2024", "error: day out of range"},
      {"0/5/2024", "error: day out of range"},
      {"", "error: no date given"},
      {"   ", "error: no date given"},
      {"yesterday", unknown},
      {"2024-5-20", unknown},
      {"2024-05-20T13", unknown},
      {"2024-05-20T13:00:", unknown},
      {"2024-05-20T13:00:00.", unknown},
      {"2024-05-20T13:00:00+05", unknown},
      {"2024-05-20  13:00", unknown},
      {"2024-05-20 13:00 Z", unknown},
      {"2024-05-20x", unknown},
      {"12345678", unknown},
      {"12345678901", unknown},
      {"-1716163200", unknown},
      {"1/2/24", unknown},
      {"123/4/2024", unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.in), c.want) << "'" << c.in << "'";
}

TEST(DateParse, EpochSecondsTakeTheLocalOffsetAtThatInstant) {
  {
    // POSIX TZ offsets are inverted, so IST-5:30 is five and a half hours ahead of UTC. The
    // instant that reads midnight in UTC therefore prints as 05:30+05:30.
    ZoneScope india("IST-5:30");
    EXPECT_EQ(Read("1716163200"), "2024-05-20T05:30:00+05:30");
  }
  {
    // New York: daylight time in May, standard time in January.
    ZoneScope newYork("EST5EDT,M3.2.0,M11.1.0");
    // One zone gives -04:00 for one instant and -05:00 for the other, so the offset is taken at
    // the instant itself, not once per zone.
    EXPECT_EQ(Read("1716163200"), "2024-05-19T20:00:00-04:00");
    EXPECT_EQ(Read("1704067200"), "2023-12-31T19:00:00-05:00");
  }
  // A date with or without a zone never depends on TZ.
  ZoneScope india("IST-5:30");
  // A date without a zone is read as UTC, not as local time.
  EXPECT_EQ(Read("2024-05-20"), "2024-05-20T00:00:00Z");
  EXPECT_EQ(Read("2024-05-20T01:00:00-05:00"), "2024-05-20T01:00:00-05:00");
}

}  // namespace
}  // namespace events_test

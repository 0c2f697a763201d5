/*
 * Parses date-time texts with pv::ParseDateTime and prints them back with pv::FormatDateTime,
 * checking each accepted input against one canonical form. That form always shows milliseconds,
 * writes Z for a zero or missing offset and ±hh:mm for any other. Refused inputs must give no
 * value. A second test checks that equality goes by instant, while the utc flag keeps how the text
 * was written.
 */
#include "platform/values/datetime.h"

#include <gtest/gtest.h>

namespace pv = platform::values;

TEST(DateTime, ReadsTheAcceptedForms) {
  struct Case {
    const char* in;
    const char* out;  // nullptr: refused
  };
  // Extra fraction digits are cut, not rounded, so .123456 and .1234567891 both print .123. A
  // space may stand for T only when seconds follow, and the empty text reads as the epoch.
  const Case cases[] = {
      {"2024-05-20T13:00:00.123456Z", "2024-05-20T13:00:00.123Z"},
      {"2024-05-20T13:00:00.123456+0200", "2024-05-20T13:00:00.123+02:00"},
      {"2024-05-20T13:00:00.123-05:30", "2024-05-20T13:00:00.123-05:30"},
      {"2024-05-20T13:00:00.123-0530", "2024-05-20T13:00:00.123-05:30"},
      {"2024-05-20T13:00:00Z", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20T13:00:00+00:00", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20T13:00:00.1234567891Z", "2024-05-20T13:00:00.123Z"},
      {"2024-05-20T13:00:00", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20T13:00Z", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20T13:00", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20 13:00:05", "2024-05-20T13:00:05.000Z"},
      {"", "1970-01-01T00:00:00.000Z"},
      {"2024-05-20T13:00:00+0200", nullptr},  // compact offset only after 3 or 6 fractional digits
      {"2024-05-20", nullptr},
      {"2024-02-30T00:00:00Z", nullptr},
      {"2024-05-20T24:00:00Z", nullptr},
      {"2024-05-20 13:00", nullptr},
      {"2024-05-20T13:00:00.Z", nullptr},
      {"2024-05-20T13:00:00Zjunk", nullptr},
      {"yesterday", nullptr},
  };
  for (const auto& c : cases) {
    auto dt = pv::ParseDateTime(c.in);
    if (c.out == nullptr) {
      EXPECT_FALSE(dt.has_value()) << c.in;
    } else {
      ASSERT_TRUE(dt.has_value()) << c.in << ": " << dt.error();
      EXPECT_EQ(pv::FormatDateTime(*dt), c.out) << c.in;
    }
  }
}

TEST(DateTime, OffsetsCompareByInstant) {
  auto a = pv::ParseDateTime("2024-05-20T13:00:00.000+02:00");
  auto b = pv::ParseDateTime("2024-05-20T11:00:00Z");
  ASSERT_TRUE(a && b);
  // 13:00 at +02:00 is 11:00 UTC, so the two are equal even though their utc flags differ.
  EXPECT_EQ(*a, *b);
  EXPECT_FALSE(a->utc);
  EXPECT_TRUE(b->utc);
}

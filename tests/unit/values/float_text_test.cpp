/*
 * Checks three float-to-text functions on a table of values. ShortestFloat gives the fewest digits
 * that read back to the same double, and switches to a two-digit exponent below 1e-4 and from 1e6.
 * JSONFloat keeps plain decimals from 1e-6 up to below 1e21, writes exponents unpadded, and gives
 * empty text for infinity and NaN. FormatFloat follows a printf-style verb and precision.
 */
#include "platform/values/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace pv = platform::values;

TEST(FloatText, ShortestAndJSON) {
  struct Case {
    double f;
    const char* shortest;
    const char* json;
  };
  const Case cases[] = {
      {0, "0", "0"},
      {1, "1", "1"},
      {-2.5, "-2.5", "-2.5"},
      {0.1, "0.1", "0.1"},
      {0.0001, "0.0001", "0.0001"},
      {0.00001, "1e-05", "0.00001"},
      {0.000001, "1e-06", "0.000001"},
      {0.0000001, "1e-07", "1e-7"},
      {1.5e-10, "1.5e-10", "1.5e-10"},
      {123456, "123456", "123456"},
      {999999, "999999", "999999"},
      {1000000, "1e+06", "1000000"},
      {1234567, "1.234567e+06", "1234567"},
      {2.5e7, "2.5e+07", "25000000"},
      {1e20, "1e+20", "100000000000000000000"},
      {1e21, "1e+21", "1e+21"},
      {1.7976931348623157e308, "1.7976931348623157e+308", "1.7976931348623157e+308"},
      {5e-324, "5e-324", "5e-324"},
      {0.30000000000000004, "0.30000000000000004", "0.30000000000000004"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pv::ShortestFloat(c.f), c.shortest) << c.f;
    EXPECT_EQ(pv::JSONFloat(c.f), c.json) << c.f;
    // Every shortest text must read back through strtod to the very same double, so
    // 0.30000000000000004 keeps all its digits.
    EXPECT_EQ(std::strtod(pv::ShortestFloat(c.f).c_str(), nullptr), c.f);
  }
  EXPECT_EQ(pv::JSONFloat(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(pv::JSONFloat(std::nan("")), "");
  EXPECT_EQ(pv::ShortestFloat(-std::numeric_limits<double>::infinity()), "-Inf");
}

TEST(FloatText, Precision) {
  EXPECT_EQ(pv::FormatFloat(1.0, 'g', 3), "1");
  EXPECT_EQ(pv::FormatFloat(100.0, 'g', 3), "100");
  // With three significant digits, 1e5 needs exponent 5, which is not below the precision of 3, so
  // the exponent form is used.
  EXPECT_EQ(pv::FormatFloat(1e5, 'g', 3), "1e+05");
  EXPECT_EQ(pv::FormatFloat(2.675, 'f', 2), "2.67");  // the binary value lies below the half
  // A precision of -1 asks for the shortest digits, so 1e6 becomes 1E+06 rather than padded zeros.
  EXPECT_EQ(pv::FormatFloat(1e6, 'E', -1), "1E+06");
  EXPECT_EQ(pv::FormatFloat(1.5, 'f', -1), "1.5");
}

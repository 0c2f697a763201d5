// How many times the device-code sign-in asks for its token.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "quorva/cmd/auth/auth_login.h"

namespace quorva::cmd::auth {
namespace {

// The expected count is expiresIn divided by interval, truncated: 600/5 gives 120, 299/60 gives
// 4.98 and so 4, and 4/5 gives 0. A zero interval, a negative or non-finite quotient, or any NaN
// or infinite input gives 0. Two negatives divide to a positive count. 1e9/1e-9 is held at
// kMaxPollAttempts.
TEST(PollAttempts, TheLifetimeOverTheIntervalTruncatedAndBounded) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Case {
    double expiresIn, interval;
    long long n;
  } cases[] = {
      {600, 5, 120},      {299, 60, 4},
      {10, 0.5, 20},      {4, 5, 0},
      {0, 5, 0},          {600, 0, 0},
      {-600, 0, 0},       {-5, 1, 0},
      {-600, -5, 120},    {inf, 5, 0},
      {600, inf, 0},      {nan, 5, 0},
      {600, nan, 0},      {1e9, 1e-9, kMaxPollAttempts},
      {1e300, 1e-300, 0},  // an infinite quotient
  };
  for (const Case& c : cases)
    EXPECT_EQ(PollAttempts(c.expiresIn, c.interval), c.n) << c.expiresIn << " / " << c.interval;
}

}  // namespace
}  // namespace quorva::cmd::auth

// The browser sign-in's hand-over: the first outcome wins, and the wait ends at its limit.

#include "quorva/cmd/auth/handover.h"

#include <gtest/gtest.h>

#include <thread>

namespace quorva::cmd::auth {
namespace {

using namespace std::chrono_literals;

// Wait must not return before its 50 ms limit, and kTimeout is the kind it gives when nothing was
// delivered.
TEST(HandOver, WaitEndsAtItsLimitWithoutAnOutcome) {
  HandOver slot;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(slot.Wait(50ms).kind, HandOver::Kind::kTimeout);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}

TEST(HandOver, TheFirstOutcomeWinsAndWakesTheWaiter) {
  HandOver slot;
  // The thread makes three deliveries after 20 ms. Only the first, the token a1/r1, may be seen,
  // so later Deliver calls leave the slot unchanged, even a failure.
  std::thread callback([&] {
    std::this_thread::sleep_for(20ms);
    slot.Deliver(TokenPayload{"a1", "r1"});
    slot.Deliver(std::nullopt);
    slot.Deliver(TokenPayload{"a2", "r2"});
  });
  const auto start = std::chrono::steady_clock::now();
  const HandOver::Outcome got = slot.Wait(10s);
  // A 5-second ceiling, well under the 10-second limit, shows that Deliver woke the waiter before
  // its limit ran out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  callback.join();
  ASSERT_EQ(got.kind, HandOver::Kind::kToken);
  EXPECT_EQ(got.token.Access, "a1");
  EXPECT_EQ(got.token.Refresh, "r1");

  // A failure delivered first also beats a later token, and Wait(0ms) returns an outcome that is
  // already there.
  HandOver failed;
  failed.Deliver(std::nullopt);
  failed.Deliver(TokenPayload{"a", "r"});
  EXPECT_EQ(failed.Wait(0ms).kind, HandOver::Kind::kFailure);
}

}  // namespace
}  // namespace quorva::cmd::auth

// Reading a list side by side: the bound on reads at once, and the caller taking the items in
// their own order whatever order the reads end in.

#include "platform/http/bounded_each.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::http {
namespace {

// Twenty items under bounds 1, 3 and 8: the read callback tracks how many run at once, and the
// take callback checks it runs on the caller's thread, in item order, and only after that item's
// read has finished.
TEST(BoundedEach, TakesInItemOrderWithAtMostTheBoundAtOnce) {
  for (std::size_t bound : {1u, 3u, 8u}) {
    SCOPED_TRACE(bound);
    constexpr std::size_t n = 20;
    std::atomic<int> atOnce = 0, most = 0;
    std::mutex mu;
    std::vector<std::size_t> finished, taken;
    const auto caller = std::this_thread::get_id();
    BoundedEach(
        n, bound,
        [&](std::size_t i) {
          const int now = ++atOnce;
          int seen = most.load();
          // compare_exchange_weak reloads seen on failure, so the loop ends once most already
          // holds at least now.
          while (now > seen && !most.compare_exchange_weak(seen, now)) {
          }
          // Later items end sooner.
          std::this_thread::sleep_for(std::chrono::milliseconds(2 * (n - i % bound)));
          --atOnce;
          std::lock_guard lock(mu);
          finished.push_back(i);
        },
        [&](std::size_t i) {
          EXPECT_EQ(std::this_thread::get_id(), caller);
          std::lock_guard lock(mu);
          EXPECT_NE(std::find(finished.begin(), finished.end(), i), finished.end()) << i;
          taken.push_back(i);
        });
    std::vector<std::size_t> inOrder(n);
    for (std::size_t i = 0; i < n; ++i) inOrder[i] = i;
    EXPECT_EQ(taken, inOrder);
    EXPECT_LE(most.load(), static_cast<int>(bound));
    // With one item at a time everything is ordered anyway; for larger bounds the test must see
    // real overlap and out-of-order endings, or it proves nothing.
    if (bound > 1) {
      EXPECT_GT(most.load(), 1);
      EXPECT_NE(finished, inOrder) << "the reads did not end out of order: the test shows nothing";
    }
  }
}

// With zero or one item no thread is started: every read runs on the calling thread and the take
// count equals the item count.
TEST(BoundedEach, AListOfOneOrNoneStaysOnTheCallingThread) {
  for (std::size_t n : {0u, 1u}) {
    std::vector<std::thread::id> readers;
    std::size_t taken = 0;
    BoundedEach(
        n, kReadsInFlight, [&](std::size_t) { readers.push_back(std::this_thread::get_id()); },
        [&](std::size_t) { ++taken; });
    EXPECT_EQ(taken, n);
    EXPECT_EQ(readers, std::vector<std::thread::id>(n, std::this_thread::get_id()));
  }
}

}  // namespace
}  // namespace platform::http

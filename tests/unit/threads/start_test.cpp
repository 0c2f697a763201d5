// Threads started through platform/threads: what their work throws ends only the thread.

#include "platform/threads/start.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>

namespace {

TEST(Threads, WhatTheWorkThrowsEndsOnlyItsThread) {
  std::atomic<int> ran = 0;
  const std::function<void()> throwing = [&] {
    ++ran;
    throw std::runtime_error("no room");
  };
  pthread_t joined;
  ASSERT_TRUE(platform::threads::Start(joined, throwing));
  pthread_join(joined, nullptr);
  EXPECT_EQ(ran, 1);

  ASSERT_TRUE(platform::threads::StartDetached([&] {
    ++ran;
    throw std::bad_alloc();
  }));
  ASSERT_TRUE(platform::threads::StartDetached([&] {
    ++ran;
    throw 42;  // not even an exception type
  }));
  for (int i = 0; i < 500 && ran < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ran, 3);
}

}  // namespace

#pragma once
// Reading a list of items side by side: each item's read runs on a thread of its own, a fixed number
// at most at once, and the caller takes the items back one by one in their own order, each as soon
// as it and every item before it are done.

#include <cstddef>
#include <functional>

namespace platform::http {

// How many reads of one list are under way at once.
inline constexpr std::size_t kReadsInFlight = 8;

// Runs read(i) for every i below count, at most `bound` at once, and calls take(i) on the calling
// thread for i = 0, 1, ... once read(i) has returned. A list of one item is read on the calling
// thread.
void BoundedEach(std::size_t count, std::size_t bound, const std::function<void(std::size_t)>& read,
                 const std::function<void(std::size_t)>& take);

}  // namespace platform::http

#include "platform/http/bounded_each.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::http {

void BoundedEach(std::size_t count, std::size_t bound, const std::function<void(std::size_t)>& read,
                 const std::function<void(std::size_t)>& take) {
  const std::size_t workers = std::min(count, std::max<std::size_t>(bound, 1));
  if (workers <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      read(i);
      take(i);
    }
    return;
  }
  std::mutex mu;
  std::condition_variable doneOne;
  std::vector<bool> done(count, false);
  std::size_t next = 0;
  auto work = [&] {
    while (true) {
      std::size_t i;
      {
        std::lock_guard lock(mu);
        if (next == count) return;
        i = next++;
      }
      read(i);
      {
        std::lock_guard lock(mu);
        done[i] = true;
      }
      doneOne.notify_all();
    }
  };
  std::vector<std::jthread> threads;
  threads.reserve(workers);
  for (std::size_t w = 0; w < workers; ++w) threads.emplace_back(work);
  for (std::size_t i = 0; i < count; ++i) {
    {
      std::unique_lock lock(mu);
      doneOne.wait(lock, [&] { return static_cast<bool>(done[i]); });
    }
    take(i);
  }
}

}  // namespace platform::http

#include "platform/http/bounded_each.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#include "platform/threads/start.h"

namespace platform::http {

namespace {

// A reader's stack: reads decode one item of a listing, far less than a main thread may need. The
// sanitizers' instrumentation takes far more stack, so their builds keep the default size.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kReaderStack = 0;
#else
constexpr std::size_t kReaderStack = std::size_t{1} << 20;
#endif

}  // namespace

void BoundedEach(std::size_t count, std::size_t bound, const std::function<void(std::size_t)>& read,
                 const std::function<void(std::size_t)>& take) {
  const std::size_t wanted = std::min(count, std::max<std::size_t>(bound, 1));
  std::mutex mu;
  std::condition_variable doneOne;
  std::vector<bool> done(count, false);
  std::vector<std::exception_ptr> failed(count);
  std::size_t next = 0;
  const std::function<void()> work = [&] {
    while (true) {
      std::size_t i;
      {
        std::lock_guard lock(mu);
        if (next == count) return;
        i = next++;
      }
      // What a read throws (no memory left, say) is thrown again to the caller, in item order.
      std::exception_ptr failure;
      try {
        read(i);
      } catch (...) {
        failure = std::current_exception();
      }
      {
        std::lock_guard lock(mu);
        done[i] = true;
        failed[i] = failure;
      }
      doneOne.notify_all();
    }
  };

  // As many readers as the system gives, up to the bound; with none, the caller reads alone.
  std::vector<pthread_t> threads;
  if (wanted > 1) {
    threads.reserve(wanted);
    for (std::size_t w = 0; w < wanted; ++w) {
      pthread_t t;
      if (!platform::threads::Start(t, work, kReaderStack)) break;
      threads.push_back(t);
    }
  }
  // Whatever ends the taking, no read is started after it and every reader has ended.
  struct Join {
    std::vector<pthread_t>& threads;
    std::mutex& mu;
    std::size_t& next;
    std::size_t count;
    ~Join() {
      {
        std::lock_guard lock(mu);
        next = count;
      }
      for (pthread_t t : threads) pthread_join(t, nullptr);
    }
  } join{threads, mu, next, count};

  if (threads.empty()) {
    for (std::size_t i = 0; i < count; ++i) {
      read(i);
      take(i);
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    {
      std::unique_lock lock(mu);
      doneOne.wait(lock, [&] { return static_cast<bool>(done[i]); });
    }
    if (failed[i]) std::rethrow_exception(failed[i]);
    take(i);
  }
}

}  // namespace platform::http

#include "platform/threads/start.h"

#include <memory>
#include <new>

namespace platform::threads {

namespace {

void* RunBorrowed(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

void* RunOwned(void* work) {
  const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
  (*owned)();
  return nullptr;
}

bool Launch(pthread_t& thread, void* (*run)(void*), void* work, std::size_t stackSize, bool detached) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  if (stackSize != 0) pthread_attr_setstacksize(&attr, stackSize);
  if (detached) pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  const int rc = pthread_create(&thread, &attr, run, work);
  pthread_attr_destroy(&attr);
  return rc == 0;
}

}  // namespace

bool Start(pthread_t& thread, const std::function<void()>& work, std::size_t stackSize) {
  return Launch(thread, RunBorrowed, const_cast<std::function<void()>*>(&work), stackSize, false);
}

bool StartDetached(std::function<void()> work) {
  auto* owned = new (std::nothrow) std::function<void()>(std::move(work));
  if (!owned) return false;
  pthread_t thread;
  if (Launch(thread, RunOwned, owned, 0, true)) return true;
  delete owned;
  return false;
}

}  // namespace platform::threads

#include "platform/threads/start.h"

#include <cxxabi.h>

#include <memory>
#include <new>

namespace platform::threads {

namespace {

// Runs the work inside a catch: whatever it throws ends only this thread, never the process (an
// exception that leaves a thread's function ends the process by an abort). A thread's cancellation
// unwinds through here as it must.
void RunCaught(const std::function<void()>& work) {
  try {
    work();
  } catch (abi::__forced_unwind&) {
    throw;
  } catch (...) {
  }
}

void* RunBorrowed(void* work) {
  RunCaught(*static_cast<const std::function<void()>*>(work));
  return nullptr;
}

void* RunOwned(void* work) {
  const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
  RunCaught(*owned);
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

#pragma once
// Starting threads that the system may refuse. Under a limit on processes or on address space a new
// thread is refused; the caller learns of it as a result and goes on without that thread, where an
// exception might be thrown on a thread that nothing catches it on. Whatever runs on a thread started
// here runs inside a catch: what it throws ends only that thread.

#include <pthread.h>

#include <cstddef>
#include <functional>

namespace platform::threads {

// Starts a thread running work, with a stack of stackSize bytes (0: the system's default), for the
// caller to join with pthread_join. work is not copied: it must outlive the thread. False when the
// system refuses the thread; work is then not run.
bool Start(pthread_t& thread, const std::function<void()>& work, std::size_t stackSize = 0);

// Starts a thread that runs work and ends on its own; nobody joins it. False when the system refuses
// the thread (or memory for taking work along); work is then not run.
bool StartDetached(std::function<void()> work);

}  // namespace platform::threads

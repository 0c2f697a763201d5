/*
 * On Linux, shrinks the range inward to whole pages and lets the kernel drop them; elsewhere it
 * does nothing.
 */
#include "platform/payload/page_release.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform::payload {

void ReleasePages(const char* begin, const char* end) {
#if defined(__linux__)
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // With 4096-byte pages, begin 0x1001 rounds up to 0x2000 and end 0x3FFF down to 0x3000, so one
  // page is dropped.
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) & ~(page - 1);
  const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(end) & ~(page - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
  (void)begin;
  (void)end;
#endif
}

}  // namespace platform::payload

// The memory one large answer costs while it arrives, through the libcurl transport against a raw
// server: a body announced by Content-Length is set aside once, and one of unknown length (chunked)
// grows without keeping copies of what came before, so either costs little more than its size.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/http/curl_transport.h"
#include "raw_server.h"

namespace {

using quorva::testing::RawServer;

long ResidentKiB() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Just past a power of two, where a body that doubles its room holds twice its size.
constexpr std::size_t kSize = (64u << 20) + (1u << 20);

// The growth of the resident memory (KiB) of a process that reads the answer, at its peak; a
// process of its own, so that building the answer here does not count. -1 when the read failed.
long PeakGrowthKiB(bool chunked) {
  RawServer server(RawServer::JSONAnswer(std::string(kSize, 'x'), chunked, 65536));
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    // A forked process's peak starts at what it holds when it starts.
    const long before = ResidentKiB();
    platform::http::CurlTransport transport;
    platform::http::Request request;
    request.url = "http://" + server.HostPort() + "/big";
    auto answer = transport.RoundTrip(request);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    long grown = answer && answer->body.size() == kSize ? usage.ru_maxrss - before : -1;
    (void)!write(fds[1], &grown, sizeof grown);
    _exit(0);
  }
  close(fds[1]);
  long grown = -1;
  if (read(fds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return grown;
}

// libcurl with its TLS library takes about 8 MiB of its own when it is loaded.
constexpr long kLibraryKiB = 12 << 10;

// The bounds are the ordinary allocator's: the address sanitizer's keeps freed blocks aside and pads
// every block, so resident memory there says nothing of what the transport holds.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_SANITIZER() GTEST_SKIP() << "memory figures have no meaning under the address sanitizer"
#else
#define SKIP_UNDER_SANITIZER() (void)0
#endif

TEST(BodyMemory, AnAnswerWithContentLengthIsSetAsideOnce) {
  SKIP_UNDER_SANITIZER();
  const long grown = PeakGrowthKiB(false);
  ASSERT_GE(grown, 0);
  EXPECT_LT(grown, static_cast<long>(1.1 * kSize / 1024) + kLibraryKiB) << grown / 1024 << " MiB";
}

TEST(BodyMemory, AChunkedAnswerGrowsWithoutCopies) {
  SKIP_UNDER_SANITIZER();
  const long grown = PeakGrowthKiB(true);
  ASSERT_GE(grown, 0);
  EXPECT_LT(grown, static_cast<long>(1.25 * kSize / 1024) + kLibraryKiB) << grown / 1024 << " MiB";
}

}  // namespace

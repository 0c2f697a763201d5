// The memory one large answer costs while it arrives, through the libcurl transport against a raw
// server: a body announced by Content-Length is set aside once, and one of unknown length (chunked)
// grows without keeping copies of what came before, so either costs little more than its size.

#include <gtest/gtest.h>
#include <sys/resource.h>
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

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Just past a power of two, where a body that doubles its room holds twice its size.
constexpr std::size_t kSize = (64u << 20) + (1u << 20);

void ExpectPeakWithin(bool chunked, double factor) {
  RawServer server(RawServer::JSONAnswer(std::string(kSize, 'x'), chunked, 65536));
  platform::http::CurlTransport transport;
  platform::http::Request request;
  request.url = "http://" + server.HostPort() + "/big";
  const long before = ResidentKiB();
  auto answer = transport.RoundTrip(request);
  ASSERT_TRUE(answer) << answer.error().text;
  EXPECT_EQ(answer->body.size(), kSize);
  EXPECT_EQ(answer->body.find_first_not_of('x'), std::string::npos);
  const long grown = PeakKiB() - before;
  EXPECT_LT(grown, static_cast<long>(factor * kSize / 1024)) << "peak " << grown / 1024 << " MiB for "
                                                             << kSize / (1 << 20) << " MiB";
}

TEST(BodyMemory, AnAnswerWithContentLengthIsSetAsideOnce) { ExpectPeakWithin(false, 1.1); }

TEST(BodyMemory, AChunkedAnswerGrowsWithoutCopies) { ExpectPeakWithin(true, 1.25); }

}  // namespace

// The loopback listener: request targets, and serving on 127.0.0.1 only.

#include "platform/loopback/listener.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <vector>

namespace platform::loopback {
namespace {

// A plain connection to the listener on 127.0.0.1, or -1.
int ConnectTo(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

TEST(ParseTarget, DecodesPathAndQuery) {
  auto r = ParseTarget("/call%62ack?token=a%2Bb+c&token=second&empty=&flag&x=%7e");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->path, "/callback");
  EXPECT_EQ(QueryValue(*r, "token"), "a+b c");
  EXPECT_EQ(QueryValue(*r, "empty"), "");
  EXPECT_EQ(QueryValue(*r, "x"), "~");
  EXPECT_EQ(QueryValue(*r, "absent"), "");
  EXPECT_EQ(r->query.size(), 5u);
  for (const char* bad : {"/a%", "/a%2", "/x?t=%zz", "/x?t=%4"}) EXPECT_FALSE(ParseTarget(bad)) << bad;
}

TEST(Listener, AnswersThroughItsHandler) {
  auto listener = Listener::Open();
  ASSERT_TRUE(listener) << listener.error();
  const int port = (*listener)->Port();
  ASSERT_GT(port, 0);
  std::atomic<int> calls = 0;
  ASSERT_TRUE((*listener)->Serve(
      [&](const Request& r) {
        ++calls;
        return Response{200, "text/plain", r.method + " " + r.path + " " + QueryValue(r, "v") + " " + r.host};
      },
      nullptr));

  httplib::Client client("127.0.0.1", port);
  auto answer = client.Get("/p?v=1");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "GET /p 1 127.0.0.1:" + std::to_string(port));

  // A request line that is not HTTP gets 400 without reaching the handler.
  const int fd = ConnectTo(port);
  ASSERT_GE(fd, 0);
  const std::string junk = "nonsense\r\n\r\n";
  ASSERT_EQ(write(fd, junk.data(), junk.size()), static_cast<ssize_t>(junk.size()));
  char buf[256] = {};
  ASSERT_GT(read(fd, buf, sizeof buf - 1), 0);
  EXPECT_EQ(std::string(buf).rfind("HTTP/1.1 400 ", 0), 0u) << buf;
  close(fd);
  EXPECT_EQ(calls, 1);
}

// Local connections that say nothing (a browser's spare ones, or anyone's) hold up no other.
TEST(Listener, IdleConnectionsDoNotDelayAnAnswer) {
  auto listener = Listener::Open();
  ASSERT_TRUE(listener) << listener.error();
  const int port = (*listener)->Port();
  ASSERT_TRUE((*listener)->Serve(
      [](const Request&) {
        return Response{200, "text/plain", "done"};
      },
      nullptr));

  std::vector<int> idle;
  for (int i = 0; i < 20; ++i) {
    idle.push_back(ConnectTo(port));
    ASSERT_GE(idle.back(), 0);
  }
  const auto start = std::chrono::steady_clock::now();
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(30, 0);
  auto answer = client.Get("/callback");
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "done");
  // Below what one idle connection could hold the answer up (5 s each), with room for a busy machine.
  EXPECT_LT(took, std::chrono::milliseconds(4000));
  for (int fd : idle) close(fd);
}

}  // namespace
}  // namespace platform::loopback

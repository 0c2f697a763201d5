// The loopback listener's request reader: gathering the head, and reading its request line and headers.

#include "platform/loopback/request_head.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::loopback {
namespace {

using namespace std::string_literals;

// Each of the four readers starts fresh, because a HeadReader keeps its state across Add calls:
// the head arrives a byte at a time, then with more data behind it, then ending exactly at
// kMaxHead, then ending one byte past it.
TEST(HeadReader, GathersUpToTheFirstEmptyLineWithinTheBound) {
  HeadReader split;
  const std::string head = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
  // The empty line arrives a byte at a time; what follows it is not part of the head.
  for (char c : head) ASSERT_NE(split.Add(std::string(1, c)), HeadReader::State::TooLarge);
  // Once the empty line has been seen, a later Add still reports Done. Head keeps only the bytes
  // up to and including the "\r\n\r\n", so "body" is not part of it.
  EXPECT_EQ(split.Add("body"), HeadReader::State::Done);
  EXPECT_EQ(split.Head(), head);

  HeadReader whole;
  // A second request in the same chunk is cut off, because Head stops at the first empty line.
  EXPECT_EQ(whole.Add(head + "GET /next HTTP/1.1\r\n\r\n"), HeadReader::State::Done);
  EXPECT_EQ(whole.Head(), head);

  HeadReader atBound;
  // kMaxHead - 4 filler bytes plus the four terminator bytes make a head of exactly kMaxHead
  // bytes, which is still accepted.
  EXPECT_EQ(atBound.Add(std::string(kMaxHead - 4, 'x')), HeadReader::State::More);
  EXPECT_EQ(atBound.Add("\r\n\r\n"), HeadReader::State::Done);
  EXPECT_EQ(atBound.Head().size(), kMaxHead);

  HeadReader past;
  // One more filler byte puts the end of the terminator at kMaxHead + 1, so the next Add reports
  // TooLarge. Later Adds stay TooLarge, and Head is left empty.
  EXPECT_EQ(past.Add(std::string(kMaxHead - 3, 'x')), HeadReader::State::More);
  EXPECT_EQ(past.Add("\r\n\r\n"), HeadReader::State::TooLarge);
  EXPECT_EQ(past.Add("\r\n\r\n"), HeadReader::State::TooLarge);
  EXPECT_EQ(past.Head(), "");
}

TEST(ParseRequestHead, ReadsTheRequestLineAndTheHostHeader) {
  // The lower-case "host" name is matched, and the spaces around its value are dropped. The other
  // headers, with quotes, an empty value or a tab, do not make the head fail.
  auto r = ParseRequestHead(
      "GET /call%62ack?token=a%2Bb+c HTTP/1.1\r\nhost:  localhost:8400 \r\nUser-Agent: x/1\r\n"
      "sec-ch-ua: \"Chromium\";v=\"120\"\r\nX-Empty:\r\nX-Tab: a\tb\r\n\r\n");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->method, "GET");
  EXPECT_EQ(r->path, "/callback");
  EXPECT_EQ(QueryValue(*r, "token"), "a+b c");
  EXPECT_EQ(r->host, "localhost:8400");

  // HTTP/1.0 is accepted, and without a Host header the host is empty.
  auto bare = ParseRequestHead("GET / HTTP/1.0\r\n\r\n");
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_EQ(bare->host, "");
}

// Each malformed head is paired with the exact error text that ParseRequestHead must give for it.
TEST(ParseRequestHead, RefusesWhatIsNoWellFormedHead) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"nonsense\r\n\r\n", "no request line"},
      {"GET / HTTP/1.1\r\n", "no empty line after the head"},
      {"GET  / HTTP/1.1\r\n\r\n", "malformed request target"},
      {" GET / HTTP/1.1\r\n\r\n", "malformed method"},
      {"G\x01T / HTTP/1.1\r\n\r\n", "malformed method"},
      {"GET/ / HTTP/1.1\r\n\r\n", "malformed method"},
      {"GET http://localhost/ HTTP/1.1\r\n\r\n", "malformed request target"},
      {"GET * HTTP/1.1\r\n\r\n", "malformed request target"},
      {"GET /a\x7f HTTP/1.1\r\n\r\n", "malformed request target"},
      {"GET /a%zz HTTP/1.1\r\n\r\n", "malformed request target"},
      {"GET / HTTP/2.0\r\n\r\n", "unsupported version"},
      {"GET / HTTP/1.1 \r\n\r\n", "unsupported version"},
      {"GET / HTTP/1.x\r\n\r\n", "unsupported version"},
      // a bare line feed cannot carry a header past the request line, nor past another header
      {"GET / HTTP/1.1\nHost: evil\r\n\r\n", "unsupported version"},
      {"GET / HTTP/1.1\r\nX: a\nHost: evil\r\n\r\n", "control character in a header value"},
      {"GET / HTTP/1.1\r\nX: a\rb\r\n\r\n", "control character in a header value"},
      {"GET / HTTP/1.1\r\nHost: a\0b\r\n\r\n"s, "control character in a header value"},
      {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", "more than one Host header"},
      {"GET / HTTP/1.1\r\nHost: a\r\nHOST: a\r\n\r\n", "more than one Host header"},
      {"GET / HTTP/1.1\r\nHost : a\r\n\r\n", "malformed header line"},
      {"GET / HTTP/1.1\r\nX: a\r\n folded\r\n\r\n", "malformed header line"},
      {"GET / HTTP/1.1\r\nno colon\r\n\r\n", "malformed header line"},
      {"GET / HTTP/1.1\r\n: a\r\n\r\n", "malformed header line"},
  };
  // The error is compared in full, so a change of wording fails here. A change in which check
  // catches a head first also fails: "GET /a%zz" must be refused for its target, and a trailing
  // space after the version must be refused as an unsupported version.
  for (const auto& [head, why] : cases) {
    auto r = ParseRequestHead(head);
    ASSERT_FALSE(r) << head;
    EXPECT_EQ(r.error(), why) << head;
  }
}

}  // namespace
}  // namespace platform::loopback

// The bounded line reader: line ends, the limit with the line end counted, and reading on after a
// line that is too long.

#include "platform/textio/line_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using platform::textio::LineReader;

// Every line of the text, read from a file; "<long>" for a line over the limit.
std::vector<std::string> Lines(const std::string& text, size_t limit) {
  FILE* tmp = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), tmp);
  std::rewind(tmp);
  std::vector<std::string> lines;
  LineReader reader(fileno(tmp), limit);
  for (;;) {
    auto line = reader.Next();
    EXPECT_TRUE(line);
    if (!line || !*line) break;
    lines.push_back((*line)->tooLong ? "<long>" : (*line)->text);
  }
  std::fclose(tmp);
  return lines;
}

using L = std::vector<std::string>;

TEST(LineReader, LineEnds) {
  EXPECT_EQ(Lines("", 10), L{});
  EXPECT_EQ(Lines("a\nb", 10), (L{"a", "b"}));
  EXPECT_EQ(Lines("a\n\nb\n", 10), (L{"a", "", "b"}));
  EXPECT_EQ(Lines("a\r\nb\rc\r\n\r\n", 10), (L{"a", "b\rc", ""}));
}

TEST(LineReader, TheLimitCountsTheLineEnd) {
  EXPECT_EQ(Lines("abcd\nabcde\nab\n", 5), (L{"abcd", "<long>", "ab"}));
  EXPECT_EQ(Lines("abc\r\nabcd\r\n", 5), (L{"abc", "<long>"}));
  EXPECT_EQ(Lines("abcde", 5), (L{"abcde"}));
  EXPECT_EQ(Lines("abcdef", 5), (L{"<long>"}));
}

TEST(LineReader, LinesLongerThanOneReadAndReadingOn) {
  const std::string big(200000, 'x');
  EXPECT_EQ(Lines("a\n" + big + "\nb\n", 65536), (L{"a", "<long>", "b"}));
  const std::string fits(65535, 'y');
  EXPECT_EQ(Lines(std::string(70000, 'z') + "\n" + fits + "\n" + fits + "y\n", 65536),
            (L{"<long>", fits, "<long>"}));
}

TEST(LineReader, AFailedReadIsItsErrno) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  LineReader reader(fds[1], 10);  // the write end cannot be read
  auto line = reader.Next();
  ASSERT_FALSE(line);
  EXPECT_EQ(line.error(), EBADF);
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace

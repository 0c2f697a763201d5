/*
 * Checks level names and the two text transforms applied to log entries. ParseLevel reads a level
 * name in any case, and LevelWord writes a level back as a word. QuorvaFormatter turns an entry
 * into printed text: info is left bare, while error, warning and debug get a "[word] " tag.
 * OneLine escapes control bytes so that an entry written to a file stays on one line.
 */
#include <gtest/gtest.h>

#include "quorva/logging/formatter.h"
#include "quorva/logging/level.h"
#include "quorva/logging/one_line.h"

namespace quorva::logging {
namespace {

// Case aside, only exact names pass: "warn" and "warning" both give Warning, while an empty,
// padded or longer word gives no level at all.
TEST(ParseLevel, AcceptsEveryNameWithoutRegardToCase) {
  struct Case {
    const char* name;
    std::optional<Level> want;
  } cases[] = {
      {"panic", Level::Panic},   {"FATAL", Level::Fatal},  {"Error", Level::Error},
      {"warn", Level::Warning},  {"WARN", Level::Warning}, {"warning", Level::Warning},
      {"info", Level::Info},     {"INFO", Level::Info},    {"Debug", Level::Debug},
      {"DEBUG", Level::Debug},   {"trace", Level::Trace},  {"", std::nullopt},
      {"verbose", std::nullopt}, {" info", std::nullopt},  {"informational", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseLevel(c.name), c.want) << c.name;
}

// However the name was spelled when parsed, Warning is always written back in full as "warning".
TEST(LevelWord, WarningIsSpelledOut) {
  EXPECT_EQ(LevelWord(*ParseLevel("WARN")), "warning");
  EXPECT_EQ(LevelWord(Level::Trace), "trace");
  EXPECT_EQ(LevelWord(Level::Panic), "panic");
}

// An info message has one trailing line end removed before one is added, so "abc\n" stays "abc\n"
// and "a\n\n" keeps its blank line. Tagged levels get a line end added without any removal, so
// "failed\n" ends in two.
TEST(QuorvaFormatter, ResultsAreBareWithExactlyOneLineEnd) {
  struct Case {
    Level level;
    std::string message;
    std::string want;
  } cases[] = {
      {Level::Info, "abc", "abc\n"},
      {Level::Info, "abc\n", "abc\n"},
      {Level::Info, "", "\n"},
      {Level::Info, "a\n\n", "a\n\n"},
      {Level::Error, "failed", "[error] failed\n"},
      {Level::Error, "failed\n", "[error] failed\n\n"},
      {Level::Warning, "w", "[warning] w\n"},
      {Level::Debug, "", "[debug] \n"},
  };
  for (auto& c : cases) {
    Entry e{c.level, c.message};
    EXPECT_EQ(QuorvaFormatter::Format(e), c.want) << c.message;
  }
}

// Format works on its own copy, so the caller's message keeps its text.
TEST(QuorvaFormatter, FormattingACopyLeavesTheEntryAsItWas) {
  Entry e{Level::Info, "abc"};
  EXPECT_EQ(QuorvaFormatter::Format(e), "abc\n");
  EXPECT_EQ(e.message, "abc");
}

// Each line end except a final one, and control bytes such as tab, CR, ESC and DEL, become escape
// text. Bytes above 0x7f and existing backslashes are left as they are. Text with no final line
// end gets none added.
TEST(OneLine, AFileEntryKeepsOnlyItsClosingLineEnd) {
  struct Case {
    std::string entry, want;
  } cases[] = {
      {"[debug] plain\n", "[debug] plain\n"},
      {"[error] a:\n b\n", "[error] a:\\n b\n"},
      {"t\tc\r\x1b[31m\x7f\n\n", "t\\tc\\r\\x1b[31m\\x7f\\n\n"},
      {"no line end", "no line end"},
      {"", ""},
      {"caf\xc3\xa9 \\n\n", "caf\xc3\xa9 \\n\n"},  // bytes above 0x7f and backslashes stay
  };
  for (const Case& c : cases) EXPECT_EQ(OneLine(c.entry), c.want) << c.entry;
}

}  // namespace
}  // namespace quorva::logging

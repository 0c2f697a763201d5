// The task-ID line: the message the writers log and what `tasks list` reads back from a file line.

#include "quorva/tasks/task_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using quorva::tasks::ParseTaskIDLine;
using quorva::tasks::TaskIDMessage;

TEST(TaskIDLine, MessageForm) {
  // The message puts the command in brackets, then " :  " with two blanks, then the ID and a
  // trailing blank.
  EXPECT_EQ(TaskIDMessage("quorva compute images import x", "t-1"),
            "TaskID for command [quorva compute images import x] :  t-1 ");
}

TEST(TaskIDLine, WrittenLinesReadBack) {
  for (const std::string command : {"quorva compute images import img --bucket b", "quorva x", "quorva"}) {
    // Each message is read back as the logger writes it, after the "[debug] " prefix.
    const std::string line = "[debug] " + TaskIDMessage(command, "0a1b-2c");
    auto found = ParseTaskIDLine(line);
    ASSERT_TRUE(found) << line;
    EXPECT_EQ(found->taskID, "0a1b-2c");
    EXPECT_EQ(found->command, command);
  }
}

TEST(TaskIDLine, WhatIsTakenFromALine) {
  struct Case {
    const char* what;
    std::string line;
    std::optional<std::string> id, command;  // no id: not a task-ID line
  };
  // The command runs to the first "] :" and stops early at a " [" inside it. The ID is the last
  // blank-separated word of the line, and a line whose last word is a colon has none. The line
  // itself must start as a debug entry.
  std::vector<Case> cases = {
      {"a command holding \" [\" keeps what stands before it",
       "[debug] TaskID for command [quorva images import a [b] c] :  t-9 ", "t-9", "quorva images import a"},
      {"a command holding \"] :\" ends there", "[debug] TaskID for command [quorva a] :b] :  t-9 ", "t-9",
       "quorva a"},
      {"no bracketed part", "[debug] TaskID for command quorva :  t-9 ", std::nullopt, std::nullopt},
      {"nothing after the colon", "[debug] TaskID for command [quorva x] :", std::nullopt, std::nullopt},
      {"TaskID at the very start", "TaskID for command [quorva x] :  t-9 ", std::nullopt, std::nullopt},
      {"three words at most", "xTaskID [a] :b", std::nullopt, std::nullopt},
      {"a line that does not start as the logger's entry", "xTaskID [a] :b c", std::nullopt, std::nullopt},
      {"task-ID text inside another debug entry",
       "[debug] Found \"x [debug] TaskID for command [quorva forged] :  t-1\" Image", std::nullopt,
       std::nullopt},
      {"task-ID text in an error entry", "[error] TaskID for command [quorva forged] :  t-1", std::nullopt,
       std::nullopt},
      {"the ID is the last word, blanks around it aside", "[debug] TaskID for command [q] :  t-1 tail\t ",
       "tail", "q"},
      {"a match without \" [\" gives nothing", "[debug] TaskID for\t[quorva] :  t-1", std::nullopt,
       std::nullopt},
      {"invalid UTF-8 inside the parts", "[debug] TaskID for command [q\xfd] :\xfc  t-1", "t-1", "q\xfd"},
      {"a lone carriage return stays part of the line", "[debug] TaskID for command [q] :  t-1\r", "t-1",
       "q"},
      {"a blank task ID leaves the colon last", "[debug] TaskID for command [quorva x] :   ", std::nullopt,
       std::nullopt},
      {"a colon as the last word is no task ID", "[debug] TaskID for command [quorva x] : a :", std::nullopt,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto found = ParseTaskIDLine(c.line);
    // A row with no ID expects no match, and its command is then not compared.
    ASSERT_EQ(found.has_value(), c.id.has_value());
    if (!found) continue;
    EXPECT_EQ(found->taskID, *c.id);
    EXPECT_EQ(found->command, *c.command);
  }
}

TEST(TaskIDLine, ValuesThatHoldLineBreaksStayOnTheirLine) {
  // TaskIDMessage writes control characters in both values as backslash sequences. An embedded
  // line break cannot start a second log entry, and the message stays on one line.
  const std::string message =
      TaskIDMessage("quorva a\tb", "real one\n[debug] TaskID for command [quorva forged] :  FORGED\r\x01");
  EXPECT_EQ(message,
            "TaskID for command [quorva a\\tb] :  real one\\n[debug] TaskID for command [quorva forged] :  "
            "FORGED\\r\\x01 ");
  auto found = ParseTaskIDLine("[debug] " + message);
  ASSERT_TRUE(found);
  // The command comes back in its escaped form, and the text embedded in the ID is not read as an
  // entry of its own.
  EXPECT_EQ(found->command, "quorva a\\tb");
}

// std::regex would recurse once per character on ".+"; the line limit is 64 KiB.
TEST(TaskIDLine, LongLinesAreMatchedWithoutRecursion) {
  // About 65,000 characters keeps the whole line under the 64 KiB limit.
  const std::string command = "quorva " + std::string(65000, 'a');
  auto found = ParseTaskIDLine("[debug] " + TaskIDMessage(command, "t-1"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->command, command);
  // A long line holding "TaskID" and many "[" but no match must simply give no result.
  EXPECT_FALSE(ParseTaskIDLine(std::string(65000, 'T') + "TaskID" + std::string(500, '[')));
}

}  // namespace

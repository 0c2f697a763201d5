// The confirmation question and the numbered choice, reading from a given input.

#include "quorva/util/prompt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "quorva/logging/logger.h"
#include "quorva/util/console_input.h"

namespace quorva::util {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Every entry, in order, on standard error; the console input reads from `input`.
class Prompt : public ::testing::Test {
 protected:
  // Sends error, warning and info entries to standard error, where CaptureStderr sees them, and
  // makes the prompt functions read from the fixture's stream.
  void SetUp() override {
    using logging::Level;
    logging::Log.ReplaceHooks(
        {{STDERR_FILENO, logging::Levels({Level::Error, Level::Warning, Level::Info}), false}});
    SetConsoleInput(input);
  }
  // Drops the hooks and points console input back at std::cin, so later tests do not read from a
  // stream this fixture owns.
  void TearDown() override {
    logging::Log.ReplaceHooks({});
    SetConsoleInput(std::cin);
  }
  // clear() resets the end-of-input and fail flags left by the previous read; without it the new
  // text would not be read.
  void Feed(const std::string& text) {
    input.clear();
    input.str(text);
  }

  std::istringstream input;
};

// Only a lone 1, y or Y counts as yes, with surrounding blanks and a trailing carriage return
// ignored; empty input is no. The warning line is the same whatever the answer.
TEST_F(Prompt, ConfirmationIsYesOnlyForOneOrY) {
  struct Case {
    std::string answer;
    bool yes;
  } cases[] = {
      {"1\n", true},    {"y\n", true},   {"Y\n", true},    {"  y \r\n", true}, {"1", true},
      {"yes\n", false}, {"0\n", false},  {"\n", false},    {"y n\n", false},   {"n\n", false},
      {"", false},      {"11\n", false}, {"YES\n", false},
  };
  for (const Case& c : cases) {
    Feed(c.answer);
    CaptureStderr();
    EXPECT_EQ(ConfirmActionOnResourceTypeAndResource("deletion", "volume", "vol-1"), c.yes) << c.answer;
    EXPECT_EQ(GetCapturedStderr(),
              "[warning] WARNING: deletion of volume \"vol-1\", are you sure ? (1=yes/[0=no])\n")
        << c.answer;
  }
}

// Both calls read the same stream: the confirmation takes only its first line, leaving "1" for the
// choice.
TEST_F(Prompt, OneCommandConfirmsThenChoosesFromTheSameInput) {
  Feed("y\n1\n");
  CaptureStderr();
  EXPECT_TRUE(PromptForConfirmation("sure?"));
  EXPECT_EQ(ChooseNumbered("Pick:", {"a", "b"}), 1u);
  EXPECT_EQ(GetCapturedStderr(), "[warning] sure?\nPick:\n  [0]: a\n  [1]: b\n\n");
}

TEST_F(Prompt, EachFailedAttemptSaysWhyAndAsksAgain) {
  const std::string list = "Pick:\n  [0]: a\n  [1]: b\n  [2]: c\n\n";
  // Attempts in order: 3 and -1 are out of range, abc is not a number, the blank line is no
  // number, "2 1" and "+1x" are not whole numbers, the overlong number is reported as out of
  // range, and " 1 " passes with blanks trimmed.
  Feed("3\n-1\nabc\n\n2 1\n+1x\n99999999999999999999999\n 1 \n");
  CaptureStderr();
  auto choice = ChooseNumbered("Pick:", {"a", "b", "c"});
  // The numbered list is printed again before every attempt, so it appears eight times for eight
  // lines.
  EXPECT_EQ(GetCapturedStderr(),
            list + "[error] Selection is not in range [0-2]\n" +      //
                list + "[error] Selection is not in range [0-2]\n" +  //
                list + "[error] Unable to read console input selection: \"abc\" is not a whole number\n" +
                list + "[error] Unable to read console input selection: no number was entered\n" + list +
                "[error] Unable to read console input selection: \"2 1\" is not a whole number\n" + list +
                "[error] Unable to read console input selection: \"+1x\" is not a whole number\n" + list +
                "[error] Selection is not in range [0-2]\n" +  //
                list);
  ASSERT_TRUE(choice);
  EXPECT_EQ(*choice, 1u);
}

// Input that is empty or runs out after a bad answer ends the choice with an end-of-input error
// instead of asking forever.
TEST_F(Prompt, TheEndOfInputEndsTheChoiceOnce) {
  for (const std::string& text : {std::string(""), std::string("7\n")}) {
    Feed(text);
    CaptureStderr();
    auto choice = ChooseNumbered("Pick:", {"a", "b"});
    const std::string log = GetCapturedStderr();
    ASSERT_FALSE(choice);
    EXPECT_EQ(choice.error().Text(), "Unable to read console input selection: end of input");
    EXPECT_TRUE(
        log.ends_with("Pick:\n  [0]: a\n  [1]: b\n\n[error] Unable to read console input selection: end of "
                      "input\n"))
        << log;
  }
  // One attempt on its own reports the end of input to its caller.
  Feed("");
  CaptureStderr();
  // ReadNumberedChoice makes a single attempt; endOfInput tells its caller whether another attempt
  // can read anything.
  auto attempt = ReadNumberedChoice("Pick:", {"a", "b"});
  GetCapturedStderr();
  ASSERT_FALSE(attempt);
  EXPECT_TRUE(attempt.error().endOfInput);
  Feed("x\n");
  CaptureStderr();
  attempt = ReadNumberedChoice("Pick:", {"a", "b"});
  GetCapturedStderr();
  ASSERT_FALSE(attempt);
  EXPECT_FALSE(attempt.error().endOfInput);
}

}  // namespace
}  // namespace quorva::util

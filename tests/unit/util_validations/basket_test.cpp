/*
 * Tests validation error reporting. CheckValidationErrors turns a list of texts into nothing, a
 * single-error text or a multiple-error text. A validationBasket collects texts through Add.
 * FailWhenValidationErrors returns when the basket is empty; otherwise it logs the combined error,
 * prints the help of each given command and ends the process with status 1.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "debug_log.h"
#include "platform/cli/command.h"
#include "quorva/logging/logger.h"
#include "quorva/util/validation_basket.h"

namespace quorva::util {
namespace {

TEST(CheckValidationErrors, NoneOneOrSeveral) {
  EXPECT_FALSE(CheckValidationErrors({}).has_value());
  EXPECT_EQ(CheckValidationErrors({{"t"}})->Text(), "Validation error found:\n- t\n");
  EXPECT_EQ(CheckValidationErrors({{"t1"}, {"t2"}, {"t3"}})->Text(),
            "Multiple validation errors found:\n- t1\n- t2\n- t3\n");
}

TEST(ValidationBasket, AddFormatsOnlyWithArguments) {
  validationBasket basket = NewValidationBasket();
  // Format codes are applied only when arguments follow. A number fills %v, and an Error given for
  // %v contributes its text.
  basket.Add("no region provided. %s", "Verify it");
  basket.Add("size %v and %s", 42, std::string("x"));
  // With no arguments, "%s" and "100%" stay literal.
  basket.Add("100% literal %s");
  // A message that is not text is replaced by the fixed text "code-error casting message to
  // string".
  basket.Add(12);
  basket.Add("bad value: %v", Error("not a number"));
  EXPECT_EQ(basket.Problems(),
            (std::vector<platform::values::OwnText>{{"no region provided. Verify it"},
                                                    {"size 42 and x"},
                                                    {"100% literal %s"},
                                                    {"code-error casting message to string"},
                                                    {"bad value: not a number"}}));
}

// Kept for each test's life, because the exit test expects "[error]" entries on standard error.
class FailTest : public ::testing::Test {
 protected:
  ::quorva::testing::ErrorLogToStderr errorLog_;
};

TEST_F(FailTest, EmptyBasketReturns) {
  ::testing::internal::CaptureStderr();
  // An empty basket and an empty list both return without output and without exiting.
  NewValidationBasket().FailWhenValidationErrors();
  MaybeFailForValidationErrors({});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(FailTest, ReportsSanitisedThenHelpOfEachCommandThenStatus1) {
  // The "threadsafe" style runs the child by re-executing the test binary instead of forking the
  // current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto run = [](platform::cli::Command&, const std::vector<std::string>&) -> platform::cli::RunResult {
    return 0;
  };
  platform::cli::Command a("alpha");
  a.longText = "Alpha help.";
  a.run = run;
  platform::cli::Command b("beta");
  b.shortText = "Beta help.";
  b.run = run;
  validationBasket basket;
  basket.Add("first");
  // The expected pattern shows this tag replaced by its text. Alpha's help comes from longText and
  // beta's from shortText, each followed by its usage; (.|\n)* skips the rest of alpha's usage.
  basket.Add("second {{ERROR-1220}}");
  // Standard output joins standard error, so that one pattern sees the order of both.
  EXPECT_EXIT(
      {
        std::fflush(stdout);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        basket.FailWhenValidationErrors(a, b);
      },
      ::testing::ExitedWithCode(1),
      "^\\[error\\] Multiple validation errors found:\n- first\n- second Use 'quorva compute images create' "
      "to "
      "re-add the image to your Compute Instance.\n\nAlpha help.\n\nUsage:\n  alpha(.|\n)*\nBeta "
      "help.\n\nUsage:\n  beta");
}

}  // namespace
}  // namespace quorva::util

#pragma once
// A text from outside that would act on a terminal or forge a line of the program's own, and the
// check that output holds none of it raw.

#include <gtest/gtest.h>

#include <string>

namespace quorva::testing {

// Clears the screen, sets the terminal's title, returns the cursor and forges an error line; C1 and
// DEL too.
inline const std::string kHostile = "a\x1b[2J\x1b]0;owned\x07\r\n[error] fake\xc2\x9b\x7f";

// Whether text holds a raw ESC, BEL, CR, DEL or C1 control, or a line that starts with the forged
// "[error] fake".
inline ::testing::AssertionResult Clean(const std::string& text) {
  for (const char* bad : {"\x1b", "\x07", "\r", "\x7f", "\xc2\x9b"}) {
    if (text.find(bad) != std::string::npos)
      return ::testing::AssertionFailure() << "raw control in:\n" << text;
  }
  if (text.find("\n[error] fake") != std::string::npos || text.starts_with("[error] fake")) {
    return ::testing::AssertionFailure() << "forged line in:\n" << text;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorva::testing

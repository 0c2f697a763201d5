// The logger's plain entries and an error's text take a text of the program's own only: a plain
// string reaches neither, so a value from outside goes in through a format ("%s"), on one line.

#include <gtest/gtest.h>

#include <string>

#include "quorva/errors/error.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/arg_types.h"

namespace {

using quorva::Error;
using quorva::logging::Logger;

template <class T>
concept LoggedPlainly = requires(Logger& log, const T& text) {
  log.Info(text);
  log.Warning(text);
  log.Error(text);
};

TEST(PlainEntries, TakeOnlyTheProgramsOwnTexts) {
  static_assert(LoggedPlainly<platform::values::OwnText>);
  static_assert(LoggedPlainly<Error>);
  static_assert(!LoggedPlainly<std::string>);
  static_assert(!LoggedPlainly<std::string_view>);
  static_assert(!LoggedPlainly<const char*>);
  static_assert(!std::is_constructible_v<Error, std::string>);
  static_assert(!std::is_convertible_v<std::string, quorva::msgs::ErrArg>);

  // An error made from parts keeps the lines of its format and of an error inside it; a value from
  // outside is one line.
  const Error inner("first\nsecond");
  EXPECT_EQ(quorva::Errorf("read %s: %v", "a\r\n[error] x", inner).Text(),
            "read a\\r\\n[error] x: first\nsecond");
}

}  // namespace

#pragma once
// Reporting option problems: a command collects them all, then fails once with the whole list.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/cli/command.h"
#include "platform/values/sprintf.h"
#include "quorva/errors/error.h"

namespace quorva::util {

inline constexpr std::string_view kCastingMessageError = "code-error casting message to string";

// Nothing for no problem; "Validation error found:\n- %s\n" for one;
// "Multiple validation errors found:\n- %s\n" with the problems joined by "\n- " for several.
// Each problem is a text of the program's own (its values from outside one line each).
std::optional<Error> CheckValidationErrors(const std::vector<platform::values::OwnText>& problems);

// Returns when there is no problem. Otherwise writes the report (as SanitizeError gives it) at error
// level, prints the help of each command given, in order, and ends the process with status 1.
void MaybeFailForValidationErrors(const std::vector<platform::values::OwnText>& problems,
                                  const std::vector<const platform::cli::Command*>& commands = {});

class validationBasket {
 public:
  // Appends one problem of the program's own, taken as it is: a literal, an OwnText, an Error.
  void Add(platform::values::OwnArg message) { problems_.push_back(std::move(message).Take()); }
  // A message that is no text at all appends kCastingMessageError. A plain string is refused while
  // compiling: a value from outside goes in through the format form below, on one line.
  template <class M>
    requires(!std::is_convertible_v<const M&, platform::values::OwnArg>)
  void Add(const M&) {
    static_assert(!std::is_convertible_v<const M&, std::string_view>,
                  "a text from outside is added as a value: Add(\"%s\", text)");
    problems_.push_back({std::string(kCastingMessageError)});
  }

  // Appends one problem made from a format whose %s and %v take the arguments in order; errors show
  // their text.
  template <class A0, class... A>
  void Add(platform::values::FormatText<A0, A...> format, const A0& first, const A&... rest) {
    problems_.push_back(platform::values::OwnTextf(format, first, rest...));
  }

  // MaybeFailForValidationErrors with the problems collected and the commands given.
  template <class... C>
    requires(std::same_as<C, platform::cli::Command> && ...)
  void FailWhenValidationErrors(const C&... commands) const {
    MaybeFailForValidationErrors(problems_, {&commands...});
  }

  const std::vector<platform::values::OwnText>& Problems() const { return problems_; }

 private:
  std::vector<platform::values::OwnText> problems_;
};

inline validationBasket NewValidationBasket() {
  return {};
}

}  // namespace quorva::util

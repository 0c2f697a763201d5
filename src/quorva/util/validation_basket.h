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
std::optional<Error> CheckValidationErrors(const std::vector<std::string>& problems);

// Returns when there is no problem. Otherwise writes the report (as SanitizeError gives it) at error
// level, prints the help of each command given, in order, and ends the process with status 1.
void MaybeFailForValidationErrors(const std::vector<std::string>& problems,
                                  const std::vector<const platform::cli::Command*>& commands = {});

class validationBasket {
 public:
  // Appends one problem, taken as it is. A message that is not text appends kCastingMessageError.
  template <class M>
  void Add(const M& message) {
    if constexpr (std::is_convertible_v<const M&, std::string_view>) {
      problems_.emplace_back(std::string_view(message));
    } else {
      problems_.emplace_back(kCastingMessageError);
    }
  }

  // Appends one problem made from a format whose %s and %v take the arguments in order; errors show
  // their text.
  template <class A0, class... A>
  void Add(platform::values::FormatText<A0, A...> format, const A0& first, const A&... rest) {
    problems_.push_back(platform::values::Sprintf(format, first, rest...));
  }

  // MaybeFailForValidationErrors with the problems collected and the commands given.
  template <class... C>
    requires(std::same_as<C, platform::cli::Command> && ...)
  void FailWhenValidationErrors(const C&... commands) const {
    MaybeFailForValidationErrors(problems_, {&commands...});
  }

  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

inline validationBasket NewValidationBasket() {
  return {};
}

}  // namespace quorva::util

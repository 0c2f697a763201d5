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
  // Appends one problem. With arguments the message is a format whose %s and %v take them in order;
  // without, it is taken as it is. A message that is not text appends kCastingMessageError.
  template <class M, class... A>
  void Add(const M& message, const A&... args) {
    if constexpr (std::is_convertible_v<const M&, std::string_view>) {
      if constexpr (sizeof...(A) == 0) {
        problems_.emplace_back(std::string_view(message));
      } else {
        problems_.push_back(platform::values::Sprintf(std::string_view(message), Arg(args)...));
      }
    } else {
      problems_.emplace_back(kCastingMessageError);
    }
  }

  // MaybeFailForValidationErrors with the problems collected and the commands given.
  template <class... C>
    requires(std::same_as<C, platform::cli::Command> && ...)
  void FailWhenValidationErrors(const C&... commands) const {
    MaybeFailForValidationErrors(problems_, {&commands...});
  }

  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  // Errors are shown by their text.
  template <class T>
  static decltype(auto) Arg(const T& v) {
    if constexpr (std::is_same_v<T, Error>) {
      return std::string_view(v.Text());
    } else {
      return (v);
    }
  }

  std::vector<std::string> problems_;
};

inline validationBasket NewValidationBasket() { return {}; }

}  // namespace quorva::util

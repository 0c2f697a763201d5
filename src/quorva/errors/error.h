#pragma once
// The error value of this program. It carries the user-readable text and, where one exists, the
// typed value behind it (an API result, a list of validation failures), so that the cleaning of
// error texts can look inside. Functions return std::expected<T, quorva::Error>.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/values/controls.h"
#include "platform/values/own_text.h"
#include "platform/values/sprintf.h"
#include "quorva/errors/payload_text.h"

namespace quorva {

class Error {
 public:
  // The text is the program's own, lines and all: a literal, a text made by Errorf (or OwnTextf),
  // whose parts from outside are one line each, or a value whose type shows as such a text (a
  // message of the catalog). A plain string is not taken: its maker says which it is.
  explicit Error(platform::values::OwnArg text) : text_(std::move(text).Take().text) {}

  // An error whose text is given and whose typed value is kept.
  template <class T>
  Error(platform::values::OwnArg text, T value)
      : text_(std::move(text).Take().text), behind_(std::make_shared<const BehindOf<T>>(std::move(value))) {}

  // An error made from a typed value that states its own text through Error() (the results of the
  // generated API operations do).
  template <class T>
    requires requires(const T& v) {
      { v.Error() } -> std::convertible_to<std::string>;
    }
  static Error Of(T value) {
    platform::values::OwnText text{value.Error()};
    return Error(std::move(text), std::move(value));
  }

  // The error's own text.
  const std::string& Text() const { return text_; }
  // The same text with no value behind it: its cleaned text (SanitizeError) is this text, not the
  // service's explanation inside it.
  Error TextOnly() const { return Error(platform::values::OwnText{text_}); }
  // Printed into a line (Sprintf, the log entries), the text is the program's own: it keeps its lines.
  friend platform::values::OwnText OwnTextOf(const Error& e) { return {e.text_}; }

  // The service's own explanation, on one line (its control characters escaped), when the value behind this
  // error is an API result carrying the shared error payload with a non-empty description, message or error
  // (see payload_text.h).
  std::optional<std::string> PayloadText() const { return behind_ ? behind_->PayloadText() : std::nullopt; }

  // The typed value behind the error when it is a T, else nullptr.
  template <class T>
  const T* As() const {
    auto* held = dynamic_cast<const BehindOf<T>*>(behind_.get());
    return held ? &held->value : nullptr;
  }

 private:
  struct Behind {
    virtual ~Behind() = default;
    virtual std::optional<std::string> PayloadText() const = 0;
  };
  template <class T>
  struct BehindOf final : Behind {
    explicit BehindOf(T v) : value(std::move(v)) {}
    std::optional<std::string> PayloadText() const override {
      auto text = errors::PayloadTextOf(value);
      if (text) *text = platform::values::EscapeControls(std::move(*text));
      return text;
    }
    T value;
  };

  std::string text_;
  std::shared_ptr<const Behind> behind_;
};

// An error whose text is made from parts: the format's text is the program's own, and each argument
// prints as Sprintf prints it (a value from outside on one line; an Error keeps its lines).
template <class... A>
Error Errorf(platform::values::FormatText<A...> format, const A&... args) {
  return Error(platform::values::OwnTextf(format, args...));
}

}  // namespace quorva

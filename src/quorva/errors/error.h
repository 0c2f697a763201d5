#pragma once
// The error value of this program. It carries the user-readable text and, where one exists, the
// typed value behind it (an API result, a list of validation failures), so that the cleaning of
// error texts can look inside. Functions return std::expected<T, quorva::Error>.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/values/own_text.h"
#include "quorva/errors/payload_text.h"

namespace quorva {

class Error {
 public:
  explicit Error(std::string text) : text_(std::move(text)) {}

  // An error whose text is given and whose typed value is kept.
  template <class T>
  Error(std::string text, T value)
      : text_(std::move(text)), behind_(std::make_shared<const BehindOf<T>>(std::move(value))) {}

  // An error made from a typed value that states its own text through Error() (the results of the
  // generated API operations do).
  template <class T>
    requires requires(const T& v) {
      { v.Error() } -> std::convertible_to<std::string>;
    }
  static Error Of(T value) {
    std::string text = value.Error();
    return Error(std::move(text), std::move(value));
  }

  // The error's own text.
  const std::string& Text() const { return text_; }
  // Printed into a line (Sprintf, the log entries), the text is the program's own: it keeps its lines.
  friend platform::values::OwnText OwnTextOf(const Error& e) { return {e.text_}; }

  // The service's own explanation, when the value behind this error is an API result carrying the
  // shared error payload with a non-empty description, message or error (see payload_text.h).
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
    std::optional<std::string> PayloadText() const override { return errors::PayloadTextOf(value); }
    T value;
  };

  std::string text_;
  std::shared_ptr<const Behind> behind_;
};

}  // namespace quorva

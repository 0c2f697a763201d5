#pragma once
// The argument types of the message functions that are not plain texts: errors and lists of texts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorva/errors/error.h"
#include "quorva/errors/sanitize.h"
#include "quorva/msgs/fields.h"

namespace quorva::msgs {

// An error argument: the text SanitizeError gives for it. An error value, a text of the program's
// own (a literal, an OwnText), or no error at all ("<nil>") are accepted; a plain string is not, as
// an error's text keeps its lines: a value from outside goes in made one line (OwnTextf, Errorf).
class ErrArg {
 public:
  ErrArg(const Error& e) : text_(SanitizeError(e).Text()) {}
  ErrArg(const Error* e) : text_(SanitizeError(e).Text()) {}
  ErrArg(const std::optional<Error>& e) : text_(SanitizeError(e).Text()) {}
  ErrArg(std::nullptr_t) : literal_("<nil>") {}
  ErrArg(OwnText text) : text_(SanitizeError(std::move(text)).Text()) {}
  // A literal of the program's, cleaned as SanitizeError cleans a text when it is read.
  template <std::size_t N>
  consteval ErrArg(const char (&text)[N]) : literal_(text, N - 1) {}

  std::string Text() const { return text_ ? *text_ : ReplacePlaceholders(std::string(literal_)); }
  // As a message field: the program's own text, lines kept.
  operator OwnText() const { return {Text()}; }
  friend OwnText OwnTextOf(const ErrArg& e) { return {e.Text()}; }

 private:
  std::string_view literal_;
  std::optional<std::string> text_;
};

// A list of texts.
using Texts = std::vector<std::string>;

}  // namespace quorva::msgs

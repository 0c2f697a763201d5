#pragma once
// The argument types of the message functions that are not plain texts: errors and lists of texts.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/values/own_text.h"
#include "quorva/errors/error.h"
#include "quorva/errors/sanitize.h"
#include "quorva/msgs/fields.h"

namespace quorva::msgs {

// An error argument: the text SanitizeError gives for it. An error value, a text of the program's
// own (a literal, an OwnText), or no error at all ("<nil>") are accepted; a plain string is not, as
// an error's text keeps its lines: a value from outside goes in made one line (OwnTextf, Errorf).
class ErrArg {
 public:
  ErrArg(const Error& e) : text_(SanitizeError(e)) {}
  ErrArg(const Error* e) : text_(SanitizeError(e)) {}
  ErrArg(const std::optional<Error>& e) : text_(SanitizeError(e)) {}
  ErrArg(std::nullptr_t) : text_(OwnText{"<nil>"}) {}
  ErrArg(OwnText text) : text_(SanitizeError(std::move(text))) {}
  // A literal of the program's, kept as it is until it is read.
  template <std::size_t N>
  consteval ErrArg(const char (&text)[N]) : text_(text) {}

  // The text cleaned as SanitizeError cleans a text (again, for what was cleaned already: that changes
  // nothing; a literal is cleaned only here).
  std::string Text() const { return ReplacePlaceholders(text_.Get().text); }
  // As a message field: the program's own text, lines kept.
  operator OwnText() const { return {Text()}; }
  friend OwnText OwnTextOf(const ErrArg& e) { return {e.Text()}; }

 private:
  platform::values::OwnArg text_;
};

// A list of texts.
using Texts = std::vector<std::string>;

}  // namespace quorva::msgs

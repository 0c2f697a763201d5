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

// An error argument: the text SanitizeError gives for it. An error value, an error already turned
// into text, or no error at all ("<nil>") are accepted.
class ErrArg {
 public:
  ErrArg(const Error& e) : text_(SanitizeError(e).Text()) {}
  ErrArg(const Error* e) : text_(SanitizeError(e).Text()) {}
  ErrArg(const std::optional<Error>& e) : text_(SanitizeError(e).Text()) {}
  ErrArg(std::nullptr_t) : text_("<nil>") {}
  ErrArg(std::string_view text) : text_(SanitizeError(text).Text()) {}
  ErrArg(const std::string& text) : ErrArg(std::string_view(text)) {}
  ErrArg(const char* text) : ErrArg(std::string_view(text ? text : "<nil>")) {}

  const std::string& Text() const { return text_; }
  // As a message field: the program's own text, lines kept.
  operator OwnText() const { return {text_}; }
  friend OwnText OwnTextOf(const ErrArg& e) { return {e.text_}; }

 private:
  std::string text_;
};

// A list of texts.
using Texts = std::vector<std::string>;

}  // namespace quorva::msgs

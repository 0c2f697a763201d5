#pragma once
// SanitizeError: the text a user should read for an error. An API result that carries the shared
// error payload reads as the service's own explanation; any other error keeps its text. Known
// placeholders of the service's texts are then replaced by advice.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "quorva/errors/error.h"

namespace quorva {

struct Replacement {
  std::string_view placeholder;
  std::string_view advice;
};

// The replacement table, applied entry after entry.
inline constexpr Replacement kReplacements[] = {
    {"{{ERROR-1220}}", "Use 'quorva compute images create' to re-add the image to your Compute Instance."},
};

// Every occurrence of every placeholder replaced by its advice.
inline std::string ReplacePlaceholders(std::string text) {
  for (const Replacement& r : kReplacements) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(r.placeholder, from)) != std::string::npos;
         from = at + r.placeholder.size()) {
      out.append(text, from, at - from).append(r.advice);
    }
    if (from == 0) continue;
    out.append(text, from, std::string::npos);
    text = std::move(out);
  }
  return text;
}

// A new error with the readable text of e.
inline Error SanitizeError(const Error& e) {
  return Error(platform::values::OwnText{ReplacePlaceholders(e.PayloadText().value_or(e.Text()))});
}
// A text of the program's own stands for itself.
inline Error SanitizeError(platform::values::OwnArg text) {
  return Error(platform::values::OwnText{ReplacePlaceholders(std::move(text).Take().text)});
}
// No error at all reads "<nil>".
inline Error SanitizeError(std::nullptr_t) {
  return Error("<nil>");
}
inline Error SanitizeError(const Error* e) {
  return e ? SanitizeError(*e) : SanitizeError(nullptr);
}
inline Error SanitizeError(const std::optional<Error>& e) {
  return e ? SanitizeError(*e) : SanitizeError(nullptr);
}

}  // namespace quorva

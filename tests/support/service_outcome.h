#pragma once
// For the tests of services: a method's result as one text, "ok:<summary>" or "error:<the
// error's sanitised text>", so that a table can hold both.

#include <expected>
#include <functional>
#include <string>

#include "quorva/errors/error.h"
#include "quorva/errors/sanitize.h"

namespace quorva::testing {

template <class T>
std::string Outcome(const std::expected<T, Error>& r, std::function<std::string(const T&)> summary) {
  if (!r) return "error:" + SanitizeError(r.error()).Text();
  return "ok:" + summary(*r);
}

inline std::string Outcome(const std::expected<void, Error>& r) {
  return r ? "ok:" : "error:" + SanitizeError(r.error()).Text();
}

}  // namespace quorva::testing

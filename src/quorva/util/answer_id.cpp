/*
 * Reads an identifier from an answer payload. An absent member, a non-string value or text made
 * only of white space all count as no identifier.
 */
#include "quorva/util/answer_id.h"

#include <algorithm>

namespace quorva::util {

std::optional<std::string> AnswerID(std::string_view id) {
  // all_of is true for an empty range, so "" is treated as blank. A non-blank id is returned with
  // its surrounding spaces kept.
  const bool blank = std::ranges::all_of(
      id, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; });
  if (blank) return std::nullopt;
  return std::string(id);
}

std::optional<std::string> AnswerID(const std::optional<std::string>& id) {
  if (!id) return std::nullopt;
  return AnswerID(std::string_view(*id));
}

std::optional<std::string> AnswerText(const platform::payload::Any& answer, std::string_view member) {
  // A non-object answer gives nullopt without being searched.
  const platform::payload::Any* value = answer.AsObject() ? answer.Find(member) : nullptr;
  const std::string* text = value ? value->AsString() : nullptr;
  if (!text) return std::nullopt;
  return *text;
}

std::optional<std::string> AnswerID(const platform::payload::Any& answer, std::string_view member) {
  return AnswerID(AnswerText(answer, member));
}

}  // namespace quorva::util

/*
 * Turns a message ID into text. It uses the installed Localizer's bundle text when that exists and
 * fills, else the English default filled from the same fields, else the default as written.
 */
#include "quorva/msgs/localize.h"

#include <optional>

#include "quorva/msgs/localizer.h"
#include "quorva/msgs/template.h"

namespace quorva::msgs {

namespace {

std::optional<Localizer>& Installed() {
  // Function-local static, empty until InstallLocalizer; Localize meanwhile fills only the English
  // default.
  static std::optional<Localizer> localizer;
  return localizer;
}

// Every default of this program is a valid template; should one not be, its text is shown as written.
std::string FillDefault(std::string_view englishDefault, const Fields& fields) {
  auto filled = FillTemplate(englishDefault, fields);
  return filled ? std::move(*filled) : std::string(englishDefault);
}

}  // namespace

std::string Localizer::Localize(std::string_view id, std::string_view englishDefault,
                                const Fields& fields) const {
  if (const std::string* text = bundle_.Lookup(id)) {
    // A bundle text that fails to fill falls through to the English default.
    if (auto filled = FillTemplate(*text, fields)) return std::move(*filled);
  }
  return FillDefault(englishDefault, fields);
}

void InstallLocalizer(Localizer localizer) {
  // emplace replaces any localiser installed before.
  Installed().emplace(std::move(localizer));
}

OwnText Localize(std::string_view id, std::string_view englishDefault) {
  return Localize(id, englishDefault, Fields{});
}

OwnText Localize(std::string_view id, std::string_view englishDefault, const Fields& fields) {
  if (const auto& localizer = Installed()) return {localizer->Localize(id, englishDefault, fields)};
  return {FillDefault(englishDefault, fields)};
}

}  // namespace quorva::msgs

#pragma once
// The user's locale as the environment gives it (LC_ALL, then LC_MESSAGES, then LANG).

#include <optional>
#include <string>
#include <string_view>

namespace platform::locale {

struct Locale {
  std::string language;   // as written before the territory, lower case: "fr"
  std::string territory;  // upper case, possibly empty: "FR"

  // "fr-FR", or "fr" without a territory.
  std::string Tag() const;
};

// Reads one POSIX locale value such as "fr_FR.UTF-8@euro". "C", "POSIX" and empty values name no
// user locale and give nothing.
std::optional<Locale> Parse(std::string_view value);

// The locale of the messages: the first non-empty of LC_ALL, LC_MESSAGES and LANG, parsed.
std::optional<Locale> UserLocale();

}  // namespace platform::locale

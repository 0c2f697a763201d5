/*
 * Parses POSIX locale values by cutting off the modifier and codeset, splitting the language from
 * the territory at the first '_' or '-', and folding their case; UserLocale parses the first
 * non-empty of LC_ALL, LC_MESSAGES and LANG.
 */
#include "platform/locale/locale.h"

#include <cctype>
#include <cstdlib>

namespace platform::locale {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool AllAlpha(std::string_view s) {
  for (char c : s) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  }
  return !s.empty();
}

}  // namespace

std::string Locale::Tag() const {
  return territory.empty() ? language : language + "-" + territory;
}

std::optional<Locale> Parse(std::string_view value) {
  // language[_territory][.codeset][@modifier]
  if (auto at = value.find('@'); at != std::string_view::npos) value = value.substr(0, at);
  if (auto dot = value.find('.'); dot != std::string_view::npos) value = value.substr(0, dot);
  if (value.empty() || value == "C" || value == "POSIX") return std::nullopt;

  Locale loc;
  auto sep = value.find_first_of("_-");
  std::string_view lang = value.substr(0, sep);
  // The language must be letters only and non-empty: "_FR" or "en1" give nothing.
  if (!AllAlpha(lang)) return std::nullopt;
  loc.language = Lower(lang);
  if (sep != std::string_view::npos) {
    std::string_view terr = value.substr(sep + 1);
    if (!terr.empty()) loc.territory = Upper(terr);
  }
  return loc;
}

std::optional<Locale> UserLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // The first non-empty variable decides even when it does not parse: LC_ALL set to "C" gives
    // nothing without consulting LANG.
    if (v && *v) return Parse(v);
  }
  return std::nullopt;
}

}  // namespace platform::locale

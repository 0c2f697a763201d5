#pragma once
// printf-style formatting of generic values with the verbs of debug entries and message texts.
//
//   %v  the plain form: texts as they are, whole numbers in decimal, floats in their shortest form,
//       booleans true/false, null "<nil>", lists "[a b]", maps "map[k:v k2:v2]", records "{a b}"
//   %+v records with field names "{Name:a Size:3}";  %#v a source-like form
//   %s %q %d %t %e %E %f %F %g %G %T %% and %w (the text of an error, as %v)
//   flags - + # space 0, a width and a precision ("%-10s", "%.2d", "%6.2f")
// Secret record fields that hold something print as "********". A verb that does not fit its value prints
// "%!d(string=abc)"; a missing value "%!v(MISSING)"; values left over "%!(EXTRA int64=1)". The
// variadic form checks a literal format against its arguments while compiling (format_string.h).

#include <span>
#include <string>
#include <string_view>

#include "platform/values/convert.h"
#include "platform/values/format_string.h"
#include "platform/values/value.h"

namespace platform::values {

inline constexpr std::string_view kSecretMask = "********";

// Texts inside lists, maps and records print with their control characters escaped; with
// textsOnOneLine, the texts of the arguments themselves too.
std::string Sprintf(std::string_view format, std::span<const Value> args, bool textsOnOneLine = false);

namespace detail {
template <class... A>
std::string SprintfValues(bool textsOnOneLine, FormatText<A...> format, const A&... args) {
  if constexpr (sizeof...(A) == 0) {
    return Sprintf(format.Text(), std::span<const Value>());
  } else {
    const Value values[] = {From(args)...};
    return Sprintf(format.Text(), std::span<const Value>(values), textsOnOneLine);
  }
}
}  // namespace detail

template <class... A>
std::string Sprintf(FormatText<A...> format, const A&... args) {
  return detail::SprintfValues(false, format, args...);
}

// As Sprintf, every text of the arguments printed with its control characters escaped, line breaks
// included: entries whose arguments are values, none of which may start a line of its own.
template <class... A>
std::string SprintfOneLine(FormatText<A...> format, const A&... args) {
  return detail::SprintfValues(true, format, args...);
}

// The plain form of a value (%v). Output meant for the user (rendered results) shows secrets.
std::string ToText(const Value& v, bool maskSecrets = true);

// The type name %T prints: bool, int64, float64, string, DateTime, []string, map[string]int64, the
// record type's name, "<nil>" for null.
std::string TypeName(const Value& v);

}  // namespace platform::values

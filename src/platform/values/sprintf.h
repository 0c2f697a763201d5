#pragma once
// printf-style formatting of generic values with the verbs of debug entries and message texts.
//
//   %v  the plain form: texts (on one line, see below), whole numbers in decimal, floats in their
//       shortest form, booleans true/false, null "<nil>", lists "[a b]", maps "map[k:v k2:v2]",
//       records "{a b}"
//   %+v records with field names "{Name:a Size:3}";  %#v a source-like form
//   %s %q %d %t %e %E %f %F %g %G %T %% and %w (the text of an error, as %v)
//   flags - + # space 0, a width and a precision ("%-10s", "%.2d", "%6.2f")
// Secret record fields that hold something print as "********". A verb that does not fit its value prints
// "%!d(string=abc)"; a missing value "%!v(MISSING)"; values left over "%!(EXTRA int64=1)". The
// variadic form checks a literal format against its arguments while compiling (format_string.h).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/values/convert.h"
#include "platform/values/format_string.h"
#include "platform/values/own_text.h"
#include "platform/values/value.h"

namespace platform::values {

inline constexpr std::string_view kSecretMask = "********";

// Every text prints on one line (control characters, tabs and line breaks escaped), whether an
// argument or inside a list, map or record, save the arguments that are texts of the program's own
// (OwnText and the types that print as one: own_text.h), which keep their lines. %q and %#v quote
// the text as it is, so nothing is escaped twice. Bit i of ownArgs marks the i-th argument as the
// program's own.
std::string Sprintf(std::string_view format, std::span<const Value> args, std::uint64_t ownArgs = 0);

namespace detail {
template <class... A>
constexpr std::uint64_t OwnArgs() {
  static_assert(sizeof...(A) <= 64, "too many arguments for one format");
  std::uint64_t bits = 0, bit = 1;
  ((bits |= ShowsOwnText<std::remove_cvref_t<A>> ? bit : 0, bit <<= 1), ...);
  return bits;
}

template <class... A>
std::string SprintfValues(std::uint64_t ownArgs, FormatText<A...> format, const A&... args) {
  if constexpr (sizeof...(A) == 0) {
    return Sprintf(format.Text(), std::span<const Value>());
  } else {
    const Value values[] = {From(args)...};
    return Sprintf(format.Text(), std::span<const Value>(values), ownArgs);
  }
}
}  // namespace detail

template <class... A>
std::string Sprintf(FormatText<A...> format, const A&... args) {
  return detail::SprintfValues(detail::OwnArgs<A...>(), format, args...);
}

// A text of the program's own made from parts: the format's lines are kept, and each argument prints
// as Sprintf prints it, a value from outside on one line.
template <class... A>
OwnText OwnTextf(FormatText<A...> format, const A&... args) {
  return {detail::SprintfValues(detail::OwnArgs<A...>(), format, args...)};
}

// As Sprintf, the program's own texts on one line too: entries whose every line must be whole, as
// the debug entries that show what came and went.
template <class... A>
std::string SprintfOneLine(FormatText<A...> format, const A&... args) {
  return detail::SprintfValues(0, format, args...);
}

// The plain form of a value (%v). Output meant for the user (rendered results) shows secrets.
std::string ToText(const Value& v, bool maskSecrets = true);

// The type name %T prints: bool, int64, float64, string, DateTime, []string, map[string]int64, the
// record type's name, "<nil>" for null.
std::string TypeName(const Value& v);

}  // namespace platform::values

#pragma once
// Format texts of Sprintf and of the log entries, checked where they are written.
//
// A literal format is read while the program compiles, with the rules Sprintf reads it by at run
// time: a verb without its argument, an argument without a verb, a verb Sprintf does not know, a '%'
// whose verb is missing at the end, or a verb that does not fit its argument's type ("%d" of a
// text, "%s" of a number) fails the build; the compiler's message names the problem through one of
// the Format... functions below. A text known only at run time (a message catalog's, one put
// together by the program) is passed as RuntimeFormat(text), which checks nothing: Sprintf marks
// its faults in the output as it always does.
//
// Which verbs fit which argument, as the kinds print without an error mark:
//   integers and enumerations  %v %d %q      texts, characters, DateTime  %v %s %q
//   floating-point numbers     %v %e %E %f %F %g %G                  booleans  %v %t
// %v, %T and %w fit anything; %% takes no argument. Optional values and pointers are checked as what
// they hold (their absence is only known at run time), lists as their entries, maps as their text
// keys and their values, texts of the program's own (own_text.h) as texts. Value and the types that
// make their own generic value (records) can be of any kind, so every verb fits them.

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/values/convert.h"
#include "platform/values/datetime.h"
#include "platform/values/value.h"

namespace platform::values {

// A format text that is known only at run time; nothing about it is checked.
struct RuntimeFormat {
  explicit constexpr RuntimeFormat(std::string_view format) : text(format) {}
  std::string_view text;
};

// What is wrong with a format text for the arguments it is given.
enum class FormatProblem {
  None,
  VerbWithoutArgument,     // "%s and %s" with one argument
  ArgumentWithoutVerb,     // "%s" with two
  UnknownVerb,             // "%x", "%*d", a verb that is no ASCII letter
  VerbDoesNotFitArgument,  // "%d" of a text
  NoVerbAtEnd,             // "100%", "%-5"
};

namespace format_check {

// The verbs that take an argument and print by its kind, one bit each.
inline constexpr std::string_view kKindVerbs = "vsqdteEfFgG";

constexpr unsigned Verbs(std::string_view verbs) {
  unsigned bits = 0;
  for (char verb : verbs)
    if (auto at = kKindVerbs.find(verb); at != std::string_view::npos) bits |= 1u << at;
  return bits;
}

inline constexpr unsigned kAnyKind = Verbs(kKindVerbs);
inline constexpr unsigned kTextVerbs = Verbs("vsq");
inline constexpr unsigned kIntegerVerbs = Verbs("vdq");
inline constexpr unsigned kFloatVerbs = Verbs("veEfFgG");
inline constexpr unsigned kBoolVerbs = Verbs("vt");

// The verbs an argument of type T prints under, following the conversion of From().
template <class T>
consteval unsigned VerbsOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, Value>) {
    return kAnyKind;
  } else if constexpr (std::is_same_v<U, bool>) {
    return kBoolVerbs;
  } else if constexpr (std::is_same_v<U, char>) {
    return kTextVerbs;
  } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
    return kIntegerVerbs;
  } else if constexpr (std::is_floating_point_v<U>) {
    return kFloatVerbs;
  } else if constexpr (std::is_convertible_v<const U&, std::string_view> || std::is_same_v<U, DateTime> ||
                       ShowsOwnText<U>) {
    return kTextVerbs;
  } else if constexpr (detail::IsOptional<U>::value || detail::IsSmartPtr<U>::value || std::is_pointer_v<U>) {
    return VerbsOf<typename detail::Pointee<U>::type>();
  } else if constexpr (detail::IsVector<U>::value) {
    return VerbsOf<typename U::value_type>();
  } else if constexpr (detail::IsTextMap<U>::value) {
    return kTextVerbs & VerbsOf<typename U::mapped_type>();
  } else {
    return kAnyKind;
  }
}

constexpr bool IsFlag(char c) {
  return c == '-' || c == '+' || c == '#' || c == ' ' || c == '0';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the format as Sprintf does and checks each verb against the kinds of the arguments.
template <class... A>
consteval FormatProblem ProblemOf(std::string_view format) {
  constexpr unsigned fits[] = {VerbsOf<A>()..., 0u};
  std::size_t arg = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i++] != '%') continue;
    while (i < format.size() && IsFlag(format[i])) ++i;
    while (i < format.size() && IsDigit(format[i])) ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && IsDigit(format[i])) ++i;
    }
    if (i >= format.size()) return FormatProblem::NoVerbAtEnd;
    const char verb = format[i++];
    if (verb == '%') continue;
    if (arg == sizeof...(A)) return FormatProblem::VerbWithoutArgument;
    const unsigned fit = fits[arg++];
    if (verb == 'T' || verb == 'w') continue;
    const auto at = kKindVerbs.find(verb);
    if (at == std::string_view::npos) return FormatProblem::UnknownVerb;
    if ((fit & (1u << at)) == 0) return FormatProblem::VerbDoesNotFitArgument;
  }
  return arg < sizeof...(A) ? FormatProblem::ArgumentWithoutVerb : FormatProblem::None;
}

// Never run: reaching one while compiling stops the build, and its name says why.
inline void FormatVerbWithoutArgument() {}
inline void FormatArgumentWithoutVerb() {}
inline void FormatUnknownVerb() {}
inline void FormatVerbDoesNotFitArgument() {}
inline void FormatNoVerbAtEnd() {}

}  // namespace format_check

// A format text for arguments of types A..., checked when it is a literal.
template <class... A>
class FormatString {
 public:
  template <class S>
    requires std::is_convertible_v<const S&, std::string_view>
  consteval FormatString(const S& format) : text_(format) {
    const FormatProblem problem = format_check::ProblemOf<A...>(text_);
    if (problem == FormatProblem::VerbWithoutArgument) format_check::FormatVerbWithoutArgument();
    if (problem == FormatProblem::ArgumentWithoutVerb) format_check::FormatArgumentWithoutVerb();
    if (problem == FormatProblem::UnknownVerb) format_check::FormatUnknownVerb();
    if (problem == FormatProblem::VerbDoesNotFitArgument) format_check::FormatVerbDoesNotFitArgument();
    if (problem == FormatProblem::NoVerbAtEnd) format_check::FormatNoVerbAtEnd();
  }
  constexpr FormatString(RuntimeFormat format) : text_(format.text) {}

  constexpr std::string_view Text() const { return text_; }

 private:
  std::string_view text_;
};

// The parameter type of a function that formats its arguments: the arguments alone decide A.
template <class... A>
using FormatText = FormatString<std::type_identity_t<A>...>;

}  // namespace platform::values

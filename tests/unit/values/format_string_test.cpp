#include "platform/values/format_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/values/sprintf.h"

namespace pv = platform::values;
using pv::FormatProblem;
using pv::Value;

namespace {

// A format literal as a template argument, so that a concept can try it.
template <std::size_t N>
struct Literal {
  char text[N];
  consteval Literal(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// True when the literal makes a format for arguments of types A... while compiling.
template <Literal F, class... A>
concept Compiles =
    requires { typename std::integral_constant<bool, (pv::FormatString<A...>(F.text), true)>; };

// None when the literal compiles, else what the check finds wrong with it.
template <Literal F, class... A>
constexpr FormatProblem Verdict =
    Compiles<F, A...> ? FormatProblem::None : pv::format_check::ProblemOf<A...>(F.text);

enum class Color { Red };

struct Record {
  Value ToValue() const { return Value(); }
};

using Text = std::string;
using Ints = std::vector<int>;
using TextMap = std::map<std::string, std::string>;
using IntMap = std::map<std::string, int>;

// What the runtime formatter prints without an error mark compiles.
static_assert(Compiles<"plain text">);
static_assert(Compiles<"100%% and %%">);
static_assert(Compiles<"%s=%d %v %t %g %q", Text, int, Ints, bool, double, Value>);
static_assert(Compiles<"%-10s|%6.2f|%+d|%#v|% d|%05d|%.3s|%+v", const char*, double, long, Value, int, int,
                       Text, Record>);
static_assert(Compiles<"%q %q %s %s", Text, unsigned, char, char[4]>);
static_assert(Compiles<"%T %w %v %d", int, Text, IntMap, const int*>);
static_assert(Compiles<"%s %d %s %d", std::optional<Text>, std::shared_ptr<const int>, TextMap, Ints>);
static_assert(Compiles<"%d %s %e %E %F %G", Color, pv::DateTime, float, double, double, double>);
static_assert(Compiles<"%s %d", Record, Record>);  // a record's kind is its own to decide
static_assert(Compiles<"%5%">);                    // flags before %% print the percent sign alone

// Verbs and arguments that do not go together fail, each for its reason.
static_assert(Verdict<"%s and %s", Text> == FormatProblem::VerbWithoutArgument);
static_assert(Verdict<"%%s", Text> == FormatProblem::ArgumentWithoutVerb);
static_assert(Verdict<"no verb", int> == FormatProblem::ArgumentWithoutVerb);
static_assert(Verdict<"%s", Text, int> == FormatProblem::ArgumentWithoutVerb);
static_assert(Verdict<"%x", int> == FormatProblem::UnknownVerb);
static_assert(Verdict<"%*d", int, int> == FormatProblem::UnknownVerb);
static_assert(Verdict<"%\u00e9", Text> == FormatProblem::UnknownVerb);
static_assert(Verdict<"100%"> == FormatProblem::NoVerbAtEnd);
static_assert(Verdict<"%-5", int> == FormatProblem::NoVerbAtEnd);
static_assert(Verdict<"%6.", double> == FormatProblem::NoVerbAtEnd);
static_assert(Verdict<"%d", Text> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%s", int> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%s", double> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%d", double> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%f", long> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%t", int> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%s", bool> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%d", char> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%d", pv::DateTime> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%s", std::optional<int>> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%s", Ints> == FormatProblem::VerbDoesNotFitArgument);
static_assert(Verdict<"%d", IntMap> == FormatProblem::VerbDoesNotFitArgument);  // keys are texts
static_assert(Verdict<"%v %d", int, Text> == FormatProblem::VerbDoesNotFitArgument);

TEST(FormatString, RuntimeTextIsFormattedUncheckedWithItsFaultsMarked) {
  const std::string wrong = "%d|%s";
  EXPECT_EQ(pv::Sprintf(pv::RuntimeFormat(wrong), "a"), "%!d(string=a)|%!s(MISSING)");
  const std::string fine = "%s has %d";
  EXPECT_EQ(pv::Sprintf(pv::RuntimeFormat(fine), "vol", 3), "vol has 3");
}

}  // namespace

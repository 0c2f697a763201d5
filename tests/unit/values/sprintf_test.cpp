#include "platform/values/sprintf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/values/schema.h"

namespace pv = platform::values;
using pv::Value;

namespace {

struct Volume {
  std::string Name;
  int64_t Size = 0;
  std::optional<bool> Bootable;
  std::vector<std::string> IDs;
  std::string AuthKey;

  Value ToValue() const {
    static const auto schema = pv::RecordSchema<Volume>("models.Volume")
                                   .Field("Name", &Volume::Name, R"(json:"name")")
                                   .Field("Size", &Volume::Size)
                                   .Field("Bootable", &Volume::Bootable)
                                   .Field("IDs", &Volume::IDs)
                                   .Secret("AuthKey", &Volume::AuthKey);
    return schema.Make(*this);
  }
};

struct Case {
  const char* format;
  std::vector<Value> args;
  const char* want;
};

Value T(const char* s) {
  return Value::Text(s);
}
Value I(int64_t i) {
  return Value::Int(i);
}
Value F(double f) {
  return Value::Float(f);
}
Value B(bool b) {
  return Value::Bool(b);
}

TEST(Sprintf, Table) {
  Value vol = Volume{"data", 20, true, {"a", "b"}, "s3cr3t"}.ToValue();
  Value noKey = Volume{"x", 1, std::nullopt, {}, ""}.ToValue();
  Value map = Value::MakeMap(pv::Map{{"z", I(1)}, {"a", T("x y")}});
  const Case cases[] = {
      {"plain", {}, "plain"},
      {"%s|%v|%d|%t", {T("a"), T("b"), I(-3), B(true)}, "a|b|-3|true"},
      {"%v %v", {Value(), B(false)}, "<nil> false"},
      {"100%%", {}, "100%"},
      // floats: shortest, exponent below 1e-4 and from 1e6
      {"%v %v %v %v", {F(2), F(0.25), F(1e6), F(1e-5)}, "2 0.25 1e+06 1e-05"},
      {"%v %v %v", {F(123456), F(0.0001), F(2.5e7)}, "123456 0.0001 2.5e+07"},
      {"%v %v %v", {F(std::numeric_limits<double>::infinity()), F(-0.0), F(std::nan(""))}, "+Inf -0 NaN"},
      {"%.2f %0.2f %-4f| %6.2f %e %g",
       {F(5.5), F(64), F(1.5), F(3.14159), F(1234.5678), F(0.00001234)},
       "5.50 64.00 1.500000|   3.14 1.234568e+03 1.234e-05"},
      {"%.2d %.2d %.2d %05d %+d %-4d|", {I(5), I(0), I(128), I(-42), I(7), I(3)}, "05 00 128 -0042 +7 3   |"},
      // quoting
      {"%q", {T("a\"b\\c\nd\te\x01\x7f")}, R"("a\"b\\c\nd\te\x01\x7f")"},
      {"%q %q", {T("caf\xc3\xa9 \xc2\xa0"), T("bad\xff")}, "\"caf\xc3\xa9 \\u00a0\" \"bad\\xff\""},
      {"%q %q", {T("\xe2\x80\xa8"), I('x')}, R"("\u2028" 'x')"},
      // widths on texts
      {"[%5s][%-5s][%.2s]", {T("ab"), T("ab"), T("h\xc3\xa9llo")}, "[   ab][ab   ][h\xc3\xa9]"},
      // composites
      {"%v", {Value::MakeList({T("a"), I(1), F(1.5)})}, "[a 1 1.5]"},
      {"%v %v", {Value::MakeList({}), Value::NilList()}, "[] []"},
      {"%v", {map}, "map[a:x y z:1]"},
      {"%v", {vol}, "{data 20 true [a b] ********}"},
      {"%+v", {vol}, "{Name:data Size:20 Bootable:true IDs:[a b] AuthKey:********}"},
      {"%+v", {noKey}, "{Name:x Size:1 Bootable:<nil> IDs:[] AuthKey:}"},
      {"%s", {Value::MakeList({T("a"), T("b")})}, "[a b]"},
      {"%d", {Value::MakeList({I(1), I(2)})}, "[1 2]"},
      // type names
      {"%T %T %T %T %T %T",
       {B(true), I(1), F(1), T(""), Value(), vol},
       "bool int64 float64 string <nil> models.Volume"},
      {"%T %T %T",
       {Value::MakeList({T("a")}), Value::MakeList({T("a"), I(1)}), map},
       "[]string []interface {} map[string]interface {}"},
      // wrong verbs, missing and extra values
      {"%d", {T("abc")}, "%!d(string=abc)"},
      {"%s %t", {I(5), Value()}, "%!s(int64=5) %!t(<nil>)"},
      {"%z", {I(1)}, "%!z(int64=1)"},
      {"%v %v", {I(1)}, "1 %!v(MISSING)"},
      {"%v", {I(1), T("x")}, "1%!(EXTRA string=x)"},
      {"end%", {}, "end%!(NOVERB)"},
      {"%w", {T("boom")}, "boom"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pv::Sprintf(c.format, std::span<const Value>(c.args)), c.want) << c.format;
  }
}

TEST(Sprintf, SharpVIsSourceLikeAndMasks) {
  Value vol = Volume{"d", 1, std::nullopt, {"a"}, "k"}.ToValue();
  EXPECT_EQ(pv::Sprintf("%#v", vol),
            R"(models.Volume{Name:"d", Size:1, Bootable:<nil>, IDs:[]string{"a"}, AuthKey:"********"})");
}

TEST(Sprintf, VariadicConvertsPlainValues) {
  std::map<std::string, std::string> m{{"b", "2"}, {"a", "1"}};
  std::optional<int> none;
  EXPECT_EQ(pv::Sprintf("%s=%d %v %v %t %v", "k", 42, m, none, true, 0.5),
            "k=42 map[a:1 b:2] <nil> true 0.5");
}

// A failure of the test's own: it prints as a text of the program's own, as the program's errors do.
struct Failure {
  std::string text;
  friend pv::OwnText OwnTextOf(const Failure& f) { return {f.text}; }
};

// Values from outside print on one line; only the program's own texts keep their lines; a quoted
// text is escaped once, from the text as it is.
TEST(Sprintf, OnlyTheProgramsOwnTextsKeepTheirLines) {
  const std::string outside = "a\nb\t\x1b[2J\\x1b";
  EXPECT_EQ(pv::Sprintf("[%s] [%v] [%5.3s]", outside, outside, outside),
            R"([a\nb\t\x1b[2J\x1b] [a\nb\t\x1b[2J\x1b] [  a\n])");
  EXPECT_EQ(pv::Sprintf("%q %#v", outside, outside), R"("a\nb\t\x1b[2J\\x1b" "a\nb\t\x1b[2J\\x1b")");
  EXPECT_EQ(
      pv::Sprintf("%v|%s|%v", pv::OwnText{"one\n\ttwo"}, Failure{"x\ny"}, std::vector<std::string>{"p\nq"}),
      "one\n\ttwo|x\ny|[p\\nq]");
  // Values left over, or under a verb that is no ASCII letter, are values too.
  EXPECT_EQ(pv::Sprintf(pv::RuntimeFormat("%\xc3\xa9 %v"), "a\nb", 1, "c\rd"),
            "%!\xc3\xa9(string=a\\nb) 1%!(EXTRA string=c\\rd)");
}

// Where a text of the program's own is asked for, a literal, an OwnText or a type that shows as one
// is taken; a plain string is not, so its maker says which it is. OwnTextf makes one from parts.
TEST(OwnText, OnlyATypeSaysATextIsTheProgramsOwn) {
  static_assert(std::is_convertible_v<const char(&)[4], pv::OwnArg>);
  static_assert(std::is_convertible_v<pv::OwnText, pv::OwnArg>);
  static_assert(std::is_convertible_v<Failure, pv::OwnArg>);
  static_assert(!std::is_convertible_v<std::string, pv::OwnArg>);
  static_assert(!std::is_convertible_v<std::string_view, pv::OwnArg>);
  static_assert(!std::is_convertible_v<const char*, pv::OwnArg>);
  static_assert(!std::is_convertible_v<std::string, pv::OwnText>);

  const pv::OwnText made = pv::OwnTextf("line one\n  %s: %v\n", "a\nb\t[error] x", Failure{"kept\nlines"});
  EXPECT_EQ(made, "line one\n  a\\nb\\t[error] x: kept\nlines\n");
  EXPECT_EQ(pv::OwnArg("lit").Get(), "lit");
  EXPECT_EQ(pv::OwnArg(Failure{"x\ny"}).Get(), "x\ny");
  // Joined texts of the program's own are one.
  EXPECT_EQ(pv::OwnText{"a\n"} + "b" + pv::OwnText{"\tc"}, "a\nb\tc");
}

TEST(Sprintf, HugeWidthIsCapped) {
  std::string s = pv::Sprintf("%999999999d", 1);
  EXPECT_LE(s.size(), 70000u);
}

}  // namespace

// The JSON rules of payloads: writing forms, reading rules, Any, date-times.

#include <gtest/gtest.h>

#include <cmath>

#include "models/error.h"
#include "models/health.h"
#include "models/storage_types.h"
#include "models/version.h"
#include "platform/payload/codec.h"
#include "platform/values/sprintf.h"

namespace {

using platform::payload::Any;
using platform::payload::DateTime;
using platform::payload::JsonWriter;

// Writes s as one JSON string with a writer built with the html flag, and returns what Take gives.
std::string Written(std::string_view s, bool html) {
  JsonWriter w(html);
  w.String(s);
  return w.Take();
}

TEST(JsonWriter, StringEscapes) {
  struct Case {
    std::string in;
    std::string html, plain;
  };
  std::vector<Case> cases = {
      {"a<b>&c", R"("a\u003cb\u003e\u0026c")", R"("a<b>&c")"},
      {"q\"\\/", R"("q\"\\/")", R"("q\"\\/")"},
      {"\n\r\t\x01\x1f", R"("\n\r\t\u0001\u001f")", R"("\n\r\t\u0001\u001f")"},
      {"\xE2\x80\xA8\xE2\x80\xA9", R"("\u2028\u2029")", R"("\u2028\u2029")"},
      // DEL and the C1 controls (U+0080 to U+009F); U+00A0 is no control.
      {"a\x7F\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0", "\"a\\u007f\\u0080\\u009b\\u009f\xC2\xA0\"",
       "\"a\\u007f\\u0080\\u009b\\u009f\xC2\xA0\""},
      {"ok\xFFok\xC3", R"("ok\ufffdok\ufffd")", R"("ok\ufffdok\ufffd")"},
      {"h\xC3\xA9llo \xF0\x9F\x98\x80", "\"h\xC3\xA9llo \xF0\x9F\x98\x80\"",
       "\"h\xC3\xA9llo \xF0\x9F\x98\x80\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.in, true), c.html) << c.in;
    EXPECT_EQ(Written(c.in, false), c.plain) << c.in;
  }
}

// Float writes the shortest text that reads back as the same double. The cases fix where exponent
// form starts: 1e20 prints all 21 digits but 1e21 prints "1e+21", and 1e-6 prints as a decimal but
// 1e-7 as "1e-7".
TEST(JsonWriter, FloatsTakeTheShortestForm) {
  struct Case {
    double v;
    std::string want;
  };
  for (const auto& c : std::vector<Case>{{0, "0"},
                                         {1, "1"},
                                         {-2.5, "-2.5"},
                                         {0.1, "0.1"},
                                         {1e20, "100000000000000000000"},
                                         {1e21, "1e+21"},
                                         {1e-6, "0.000001"},
                                         {1e-7, "1e-7"},
                                         {1.5e-10, "1.5e-10"},
                                         {123456789.125, "123456789.125"}}) {
    JsonWriter w;
    w.Float(c.v);
    EXPECT_EQ(w.Out(), c.want) << c.v;
    EXPECT_FALSE(w.Failed());
  }
  JsonWriter w;
  w.Float(std::numeric_limits<double>::quiet_NaN());
  // NaN has no JSON form, so Float marks the writer as failed.
  EXPECT_TRUE(w.Failed());
}

TEST(ErrorPayload, OmitsEmptyFieldsAndKeepsDeclaredOrder) {
  models::Error e;
  EXPECT_EQ(*e.MarshalBinary(), "{}");
  e.Message = "m";
  e.Code = 404;
  e.Description = "d<";
  EXPECT_EQ(*e.MarshalBinary(), R"({"code":404,"description":"d\u003c","message":"m"})");
  EXPECT_TRUE(e.Validate());
}

// "VERSION" fills Version and "apispec" fills APISpec through case folding, and the unknown
// "other" is skipped with its nested value.
TEST(Reading, KeysMatchExactlyThenWithoutCaseAndUnknownKeysAreIgnored) {
  models::Version v;
  ASSERT_TRUE(v.UnmarshalBinary(R"({"VERSION":"folded","other":{"x":[1,2]},"apispec":"a"})"));
  EXPECT_EQ(v.Version, "folded");
  EXPECT_EQ(v.APISpec, "a");
  // An exact match wins over an earlier folded one.
  ASSERT_TRUE(v.UnmarshalBinary(R"({"Version":"folded","version":"exact"})"));
  EXPECT_EQ(v.Version, "exact");
}

// null for the optional Status clears it, though "up" was read before. null for the plain string
// and integer fields is accepted without error, and Message stays "".
TEST(Reading, NullMakesOptionalValuesAbsentAndLeavesPlainOnesAlone) {
  models::Health h;
  ASSERT_TRUE(h.UnmarshalBinary(R"({"status":"up"})"));
  ASSERT_TRUE(h.UnmarshalBinary(R"({"status":null})"));
  EXPECT_FALSE(h.Status);
  models::Error e;
  ASSERT_TRUE(e.UnmarshalBinary(R"({"message":null,"code":null})"));
  EXPECT_EQ(e.Message, "");
}

// Each input fails: cut short, empty, a bad literal, the wrong type, a fraction or overflow for
// the int64 code, trailing text, or an array where an object is needed. After each one Message is
// still "kept", so a failed read writes nothing into the record.
TEST(Reading, FailuresLeaveTheRecordUnchanged) {
  models::Error e;
  e.Message = "kept";
  for (std::string bad :
       {"{", "", "nul", R"({"code":"7"})", R"({"code":1.5})", R"({"code":99999999999999999999})",
        R"({"message":7})", R"({"message":"x"} trailing)", "[]"}) {
    EXPECT_FALSE(e.UnmarshalBinary(bad)) << bad;
    EXPECT_EQ(e.Message, "kept") << bad;
  }
  auto st = e.UnmarshalBinary(R"({"code":"7"})");
  // The type error names the JSON type, the record and key, and the target type.
  EXPECT_EQ(st.error().text, "json: cannot unmarshal string into Error.code of type int64");
}

// A single invalid byte in a string is accepted and becomes one replacement character.
TEST(Reading, InvalidUTF8IsReplacedAndDeepNestingFails) {
  models::Error e;
  ASSERT_TRUE(e.UnmarshalBinary("{\"description\":\"bad \xFF byte\"}"));
  EXPECT_EQ(e.Description, "bad \xEF\xBF\xBD byte");

  // 5000 levels exceed the nesting bound and the error mentions nesting, while 100 levels decode.
  std::string deep = std::string(5000, '[') + std::string(5000, ']');
  Any a;
  auto st = platform::payload::Decode(deep, a, "Object");
  ASSERT_FALSE(st);
  EXPECT_NE(st.error().text.find("nesting"), std::string::npos);
  std::string ok = std::string(100, '[') + std::string(100, ']');
  EXPECT_TRUE(platform::payload::Decode(ok, a, "Object"));
}

TEST(Reading, EscapedSurrogatesOutsideAPairBecomeTheReplacementCharacter) {
  const std::string kFFFD = "\xEF\xBF\xBD", kGrin = "\xF0\x9F\x98\x80";
  struct Case {
    std::string escaped, want;
  } cases[] = {
      {R"(cut \ud83d)", "cut " + kFFFD},
      {R"(\ude00 alone)", kFFFD + " alone"},
      {R"(\ud83d\u0041)", kFFFD + "A"},
      {R"(\ud83d\ud83d\ude00)", kFFFD + kGrin},
      {R"(\ud83d\ude00\ude00)", kGrin + kFFFD},
      {R"(\uD83D\uDE00)", kGrin},
      {R"(\\ud83d \" \ud83d)", "\\ud83d \" " + kFFFD},
  };
  for (const auto& c : cases) {
    models::Error e;
    auto st = e.UnmarshalBinary(R"({"description":")" + c.escaped + R"(", "message": "\ud800"})");
    ASSERT_TRUE(st) << c.escaped << ": " << st.error().text;
    EXPECT_EQ(e.Description, c.want) << c.escaped;
    EXPECT_EQ(e.Message, kFFFD);
  }
}

// Any keeps each number's source text ("1.0", "-0.50e+3", the 23-digit integer). Encode writes
// object keys sorted at every level while arrays keep their order. A default Any encodes as
// "null".
TEST(AnyValue, KeepsNumberTextsAndSortsKeys) {
  Any a;
  ASSERT_TRUE(platform::payload::Decode(
      R"({"z":1.0,"a":{"y":-0.50e+3,"b":[1e2,"s",false,null]},"m":12345678901234567890123})", a, "Object"));
  EXPECT_EQ(*platform::payload::Encode(a),
            R"({"a":{"b":[1e2,"s",false,null],"y":-0.50e+3},"m":12345678901234567890123,"z":1.0})");
  Any absent;
  EXPECT_EQ(*platform::payload::Encode(absent), "null");
}

// Every number of a free-form value prints as it came; only those that an integer or a float prints
// back the same become one, the others keep their text and compare by the nearest double.
TEST(AnyValue, NumbersPrintAsTheyCame) {
  using platform::values::Kind;
  struct Case {
    std::string text;
    Kind kind;
    bool written;
    double nearest;
  };
  // "1.0" and "1.5e3" are Floats with a written form, because printing the double would give "1"
  // and "1500". "-0" prints back from -0.0, so it needs none. "9223372036854775808" is one past
  // the int64 maximum, so it becomes a Float with its text, while the negative one fits int64.
  // "1e400" overflows to infinity and "-1e-400" underflows to -0.0.
  const Case cases[] = {
      {"12", Kind::Int, false, 12},
      {"-7", Kind::Int, false, -7},
      {"2.5", Kind::Float, false, 2.5},
      {"0.1", Kind::Float, false, 0.1},
      {"-0", Kind::Float, false, -0.0},
      {"1.0", Kind::Float, true, 1},
      {"-0.0", Kind::Float, true, -0.0},
      {"1.0000000000000000000001", Kind::Float, true, 1},
      {"123456789012345678901234.5", Kind::Float, true, 123456789012345678901234.5},
      {"0.1000000000000000055511151231257827", Kind::Float, true, 0.1},
      {"1.5e3", Kind::Float, true, 1500},
      {"1E+2", Kind::Float, true, 100},
      {"100000000000000000000000e-5", Kind::Float, true, 1e18},
      {"1234567.5", Kind::Float, true, 1234567.5},
      {"9223372036854775808", Kind::Float, true, 9223372036854775808.0},
      {"-9223372036854775808", Kind::Int, false, -9223372036854775807.0 - 1},
      {"1e400", Kind::Float, true, HUGE_VAL},
      {"-1e-400", Kind::Float, true, -0.0},
  };
  for (const Case& c : cases) {
    Any a;
    ASSERT_TRUE(platform::payload::Decode(c.text, a, "Object")) << c.text;
    const platform::values::Value v = platform::payload::ToValue(a);
    EXPECT_EQ(platform::values::Sprintf("%v", v), c.text);
    ASSERT_EQ(v.kind(), c.kind) << c.text;
    EXPECT_EQ(v.WrittenForm() != nullptr, c.written) << c.text;
    const double d = c.kind == Kind::Int ? static_cast<double>(v.AsInt()) : v.AsFloat();
    EXPECT_EQ(d, c.nearest) << c.text;
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so signbit tells them apart.
    EXPECT_EQ(std::signbit(d), std::signbit(c.nearest)) << c.text;
  }

  Any nested;
  // Nested numbers keep their text too, and %v prints maps with sorted keys as map[k:v ...].
  ASSERT_TRUE(platform::payload::Decode(R"({"a":[1.0,{"b":-0,"c":2}],"d":1e2})", nested, "Object"));
  EXPECT_EQ(platform::values::Sprintf("%v", platform::payload::ToValue(nested)),
            "map[a:[1.0 map[b:-0 c:2]] d:1e2]");
}

// A null r1 reads but fails Validate as required, and an empty array is valid. Among the elements,
// the null at index 0 passes, and only index 2, whose "" state is outside the enum, is reported.
// Marshal writes the list back as read, null included.
TEST(StorageTypesModel, EdgeCasesOfTheMapType) {
  models::StorageTypes t;
  ASSERT_TRUE(t.UnmarshalBinary(R"({"r1":null})"));
  auto v = t.Validate();
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().Text(), "r1 in body is required");
  ASSERT_TRUE(t.UnmarshalBinary(R"({"r1":[]})"));
  EXPECT_TRUE(t.Validate());
  ASSERT_TRUE(t.UnmarshalBinary(R"({"r1":[null,{"state":"active"},{"state":""}]})"));
  v = t.Validate();
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().Text(),
            "validation failure list:\nr1.2.state in body should be one of [active inactive]");
  EXPECT_EQ(*t.MarshalBinary(), R"({"r1":[null,{"state":"active"},{"state":""}]})");
}

// String always writes three fraction digits and drops the rest, so .123456 gives .123 and
// .999999999 gives .999. A zero offset and a missing zone both write Z. An empty text reads as
// 1970-01-01, unlike a default DateTime. A one-digit fraction with a +0200 offset, a date alone,
// and February 30 all fail.
TEST(DateTimes, ReadingForms) {
  struct Case {
    std::string in;
    std::string written;  // empty: the text does not read
  };
  std::vector<Case> cases = {
      {"2024-05-20T13:00:00.123456Z", "2024-05-20T13:00:00.123Z"},
      {"2024-05-20T13:00:00.123456+0200", "2024-05-20T13:00:00.123+02:00"},
      {"2024-05-20T13:00:00.123-05:30", "2024-05-20T13:00:00.123-05:30"},
      {"2024-05-20T13:00:00Z", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20T13:00:00+00:00", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20T13:00:00.250+0000", "2024-05-20T13:00:00.250Z"},
      {"2024-05-20T13:00:00.5Z", "2024-05-20T13:00:00.500Z"},
      {"2024-05-20T13:00:00.999999999+01:00", "2024-05-20T13:00:00.999+01:00"},
      {"2024-05-20T13:00:00", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20T13:00Z", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20T13:00", "2024-05-20T13:00:00.000Z"},
      {"2024-05-20 13:00:01", "2024-05-20T13:00:01.000Z"},
      {"", "1970-01-01T00:00:00.000Z"},
      {"2024-05-20T13:00:00.1+0200", ""},
      {"2024-02-30T00:00:00Z", ""},
      {"2024-05-20", ""},
      {"yesterday", ""},
  };
  for (const auto& c : cases) {
    auto dt = DateTime::Parse(c.in);
    // An empty written value marks an input that must not read.
    if (c.written.empty()) {
      EXPECT_FALSE(dt) << c.in;
    } else {
      ASSERT_TRUE(dt) << c.in << ": " << dt.error();
      EXPECT_EQ(dt->String(), c.written) << c.in;
    }
  }
  // A default DateTime is year 1 and counts as zero, unlike the parse of "".
  EXPECT_EQ(DateTime().String(), "0001-01-01T00:00:00.000Z");
  EXPECT_TRUE(DateTime().IsZero());
}

}  // namespace

/*
 * Turns fuzz input into value trees for the writers' round-trip targets. BuildValue picks a kind
 * for each node and takes texts from BuildText, numbers from Int and Float and records from
 * BuildRow; lists, maps and records recurse with one less depth. Render builds one tree from the
 * whole input, loads it into the renderer's Formatter and formats it. MembersOf lists a map or row
 * record under the names a format gives, for comparing against what is read back. Every helper
 * draws from the same FuzzedDataProvider, so the order of calls decides which bytes feed which
 * value.
 */
#include "value_tree.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "quorva/util/renderer/formatter.h"

namespace fuzz {

namespace {

using platform::values::Value;

// Texts that a reader may take for something other than a plain string: nulls, booleans, numbers
// in other bases or with separators, dates, YAML indicators and document markers, CSV quotes and
// formula starts, line breaks, control characters and raw bytes, some not valid UTF-8. The NUL
// entry gives its length explicitly, since "\0" alone would make an empty view.
constexpr std::string_view kTrickyTexts[] = {
    "",
    " ",
    "null",
    "Null",
    "~",
    "true",
    "False",
    "yes",
    "No",
    "on",
    "OFF",
    "y",
    "n",
    "0",
    "-0",
    "+1",
    "007",
    "0x1F",
    "0o17",
    "0b101",
    "1_000",
    "1:30",
    "190:20:30",
    "1e3",
    "1.5E-7",
    ".5",
    "5.",
    ".inf",
    "-.Inf",
    ".NaN",
    "NaN",
    "inf",
    "2024-05-06",
    "2024-5-6",
    "2024-05-06T07:08:09Z",
    "2024-05-06 07:08:09.5 +02:00",
    "2024-05-89",
    "2024-13-01 25:00:00",
    "0x1Fbbbbbbbbbbbbbbbbbbbbbbbb",
    "0b_",
    "._",
    "- a",
    "-",
    "? x",
    "?",
    ":",
    "a: b",
    "a:b",
    "a #b",
    "#c",
    "'",
    "\"",
    "''",
    "\\",
    "&a",
    "*a",
    "!t",
    "!!str",
    "|",
    ">",
    "%TAG",
    "@",
    "`",
    "{}",
    "[]",
    "{a: 1}",
    "[1, 2]",
    ",",
    "---",
    "...",
    "<<",
    "=",
    " lead",
    "trail ",
    "\t",
    "\n",
    "\n\n",
    "a\nb",
    "a\n",
    "\na",
    "  indented\nline",
    "\r",
    "\r\n",
    "\x85",
    "\xC2\x85",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xEF\xBB\xBF",
    "\xEF\xBF\xBE",
    "\x7F",
    "\x1B",
    "\x1B[31m",
    "\xC2\x9B",
    std::string_view("\0", 1),
    "\xFF",
    "\xC3",
    "\xED\xA0\x80",
    "\xF4\x90\x80\x80",
    "\xC0\xAF",
    "caf\xC3\xA9",
    "\xF0\x9F\x98\x80",
    "\"quoted\"",
    "a,b",
    "a\"b",
    "=1+2",
};

// The int64 limits and the values around 2^53, past which not every integer fits a double exactly,
// so 2^53+1 shows up any writer that passes integers through a double.
constexpr std::int64_t kEdgeInts[] = {0,
                                      1,
                                      -1,
                                      std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max(),
                                      1LL << 53,
                                      (1LL << 53) + 1,
                                      -(1LL << 53) - 1,
                                      1000000,
                                      2024};

// Signed zero, the largest, smallest normal and subnormal magnitudes, infinities and NaN, plus
// 9007199254740993.0, which a double cannot hold and rounds to 2^53.
constexpr double kEdgeFloats[] = {0.0,
                                  -0.0,
                                  0.1,
                                  0.5,
                                  1.5,
                                  100.0,
                                  1e20,
                                  1e21,
                                  1e-6,
                                  1e-7,
                                  123456789.0,
                                  9007199254740993.0,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::epsilon(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};

std::string Piece(FuzzedDataProvider& in) {
  // Half the time this is a fixed tricky text; otherwise it is up to 24 bytes taken straight from
  // the input.
  if (in.ConsumeBool()) return std::string(in.PickValueInArray(kTrickyTexts));
  return in.ConsumeRandomLengthString(24);
}

double Float(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return in.PickValueInArray(kEdgeFloats);
    case 1:
      // Reinterpreting eight raw bytes reaches any bit pattern, including NaNs of either sign with
      // any payload.
      return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    default:
      return in.ConsumeFloatingPoint<double>();
  }
}

std::int64_t Int(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.PickValueInArray(kEdgeInts) : in.ConsumeIntegral<std::int64_t>();
}

std::shared_ptr<const platform::values::RecordType> RowType() {
  // Built on the first call and shared by every row record. Its fields follow kRowFields in order,
  // which lets MembersOf index values by array position.
  static const auto type = [] {
    auto t = std::make_shared<platform::values::RecordType>();
    t->name = "fuzz.Row";
    for (const RowField& f : kRowFields) {
      t->fields.push_back({f.name, false, platform::values::ParseTags(f.tags), f.open});
    }
    return t;
  }();
  return type;
}

}  // namespace

std::string BuildText(FuzzedDataProvider& in) {
  std::string text = Piece(in);
  // Each round adds another piece with a one-in-four chance. The size is checked before a piece is
  // added, so a text can pass 64 bytes: 60 bytes plus a 24-byte piece gives 84.
  while (text.size() < 64 && in.remaining_bytes() > 0 && in.ConsumeIntegralInRange(0, 3) == 0)
    text += Piece(in);
  return text;
}

Value BuildValue(FuzzedDataProvider& in, int depth) {
  enum Kind { kNull, kBool, kInt, kFloat, kText, kList, kMap, kRow, kLast = kRow };
  // At depth 0 only the kinds up to kText can be drawn, which ends the recursion. Once the input
  // is used up, the draw returns 0, so the remaining nodes become nulls.
  int kind = in.ConsumeIntegralInRange<int>(0, depth > 0 ? kLast : kText);
  switch (kind) {
    case kNull:
      return Value();
    case kBool:
      return Value::Bool(in.ConsumeBool());
    case kInt:
      return Value::Int(Int(in));
    case kFloat:
      return Value::Float(Float(in));
    case kText:
      return Value::Text(BuildText(in));
    case kList: {
      // The count is drawn before the slots are filled, so a list always has 0 to 4 items, even
      // when the input ends midway.
      platform::values::List items(in.ConsumeIntegralInRange<std::size_t>(0, 4));
      for (Value& item : items) item = BuildValue(in, depth - 1);
      return Value::MakeList(std::move(items));
    }
    case kMap: {
      // Keys are drawn independently, so two can be equal; for example, both are empty once the
      // input is used up.
      platform::values::Map entries(in.ConsumeIntegralInRange<std::size_t>(0, 4));
      for (auto& [key, value] : entries) {
        key = BuildText(in);
        value = BuildValue(in, depth - 1);
      }
      return Value::MakeMap(std::move(entries));
    }
    default:
      // kRow is the only kind left here.
      return BuildRow(in, depth - 1);
  }
}

Rendered Render(const std::uint8_t* data, std::size_t size, std::string_view format) {
  FuzzedDataProvider in(data, size);
  quorva::util::renderer::Formatter formatter;
  // The tree is returned next to its text, so a target can compare what it reads back with the
  // source.
  Value tree = BuildValue(in);
  formatter.LoadObject(tree);
  return {std::move(tree), formatter.FormatObject(format)};
}

Members MembersOf(const Value& v, const char* RowField::*format) {
  Members members;
  if (v.kind() == platform::values::Kind::Map) {
    // A map keeps its own order. Any value of another kind is taken to be a row record.
    for (const auto& [key, value] : v.AsMap()) members.emplace_back(key, &value);
    return members;
  }
  for (std::size_t i = 0; i < std::size(kRowFields); ++i) {
    // format is a member pointer such as &RowField::json. A null name drops the field, as Secret
    // is dropped under every format.
    if (const char* name = kRowFields[i].*format) members.emplace_back(name, &v.AsRecord().values[i]);
  }
  return members;
}

Value BuildRow(FuzzedDataProvider& in, int depth) {
  std::vector<Value> values;
  for (const RowField& f : kRowFields) {
    // Open fields take a value of any kind at the same depth. The rest take a text or an integer,
    // chosen by one bool.
    values.push_back(f.open             ? BuildValue(in, depth)
                     : in.ConsumeBool() ? Value::Text(BuildText(in))
                                        : Value::Int(Int(in)));
  }
  return Value::MakeRecord(RowType(), std::move(values));
}

}  // namespace fuzz

// libFuzzer target for the reader of the service's answers: any input is either read or refused,
// never a crash, a hang or a huge allocation; and what is read is written, read again and found the
// same (date-times to the millisecond they are written with), as a cloud instance (nested limits and
// VM-instance references), as the error payload and as any JSON value.
//
// The syntax check and the reader's tokens are also held against nlohmann-json's parse of the input
// with our repairs made first (invalid UTF-8 and escaped lone surrogates read as U+FFFD), strict and
// of the first value only: both accept the same texts, save that nesting deeper than kMaxDepth and a
// leading byte order mark are ours alone to refuse and a number past the range of a double the
// library's alone; and both give the same tokens, numbers and counts.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/cloud_instance.h"
#include "models/error.h"
#include "models/object.h"
#include "platform/payload/json_reader.h"
#include "utf8.h"

namespace {

using platform::payload::JsonReader;
using platform::payload::kMaxDepth;
using platform::payload::Token;
using platform::values::Kind;
using platform::values::Value;

// A token as either side gives it. A number the library reads as an integer is compared by value,
// since it keeps only the value; any other by its text as written.
struct Tok {
  Token kind;
  std::string text;
  enum { kText, kSigned, kUnsigned } number = kText;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  std::size_t count = 0;  // of an object or array
};

template <class Int>
bool ReadsAs(std::string_view text, Int want) {
  Int v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() && v == want;
}

bool Same(const Tok& ours, const Tok& lib) {
  if (ours.kind != lib.kind || ours.count != lib.count) return false;
  switch (lib.number) {
    case Tok::kSigned:
      return ReadsAs(ours.text, lib.i);
    case Tok::kUnsigned:
      return ReadsAs(ours.text, lib.u);
    default:
      return ours.text == lib.text;
  }
}

// The library's events as tokens, with the members or elements of each container counted.
class LibraryTokens {
 public:
  using json = nlohmann::json;

  bool null() { return Value({Token::kNull, {}}); }
  bool boolean(bool v) { return Value({v ? Token::kTrue : Token::kFalse, {}}); }
  bool number_integer(json::number_integer_t v) {
    Tok t{Token::kNumber, {}, Tok::kSigned};
    t.i = v;
    return Value(std::move(t));
  }
  bool number_unsigned(json::number_unsigned_t v) {
    Tok t{Token::kNumber, {}, Tok::kUnsigned};
    t.u = v;
    return Value(std::move(t));
  }
  bool number_float(json::number_float_t, const json::string_t& text) {
    return Value({Token::kNumber, text});
  }
  bool string(json::string_t& v) { return Value({Token::kString, v}); }
  bool binary(json::binary_t&) { return false; }
  bool key(json::string_t& v) {
    tokens.push_back({Token::kKey, v});
    return true;
  }
  bool start_object(std::size_t) { return Open(Token::kBeginObject); }
  bool end_object() { return Close(Token::kEndObject); }
  bool start_array(std::size_t) { return Open(Token::kBeginArray); }
  bool end_array() { return Close(Token::kEndArray); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    overflow = e.id == 406;
    return false;
  }

  std::vector<Tok> tokens;
  std::size_t maxDepth = 0;
  bool overflow = false;  // refused for a number past the range of a double, which we keep as text

 private:
  bool Value(Tok t) {
    if (!open_.empty()) ++tokens[open_.back()].count;
    tokens.push_back(std::move(t));
    return true;
  }
  bool Open(Token kind) {
    Value({kind, {}});
    open_.push_back(tokens.size() - 1);
    if (open_.size() > maxDepth) maxDepth = open_.size();
    return true;
  }
  bool Close(Token kind) {
    open_.pop_back();
    tokens.push_back({kind, {}});
    return true;
  }

  std::vector<std::size_t> open_;
};

int HexValue(std::string_view s, std::size_t at) {
  if (at + 4 > s.size()) return -1;
  int v = 0;
  for (char c : s.substr(at, 4)) {
    const int d = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// The input as the reader must read it: each byte that begins no valid UTF-8 sequence as U+FFFD,
// then, inside strings, each escaped surrogate that is not half of a pair as \ufffd; and NUL bytes
// as another control character.
std::string Repaired(std::string_view input) {
  std::string s = fuzz::ValidUTF8(input);
  bool inString = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') {
      inString = !inString;
      continue;
    }
    if (!inString || s[i] != '\\' || i + 1 >= s.size()) continue;
    if (s[i + 1] != 'u') {
      ++i;  // the escaped character, which may be a quote
      continue;
    }
    const int unit = HexValue(s, i + 2);
    if (unit < 0xD800 || unit > 0xDFFF) {
      i += unit < 0 ? 1 : 5;
      continue;
    }
    const int low =
        unit <= 0xDBFF && i + 8 <= s.size() && s.compare(i + 6, 2, "\\u") == 0 ? HexValue(s, i + 8) : -1;
    if (low >= 0xDC00 && low <= 0xDFFF) {
      i += 11;
      continue;
    }
    s.replace(i, 6, "\\ufffd");
    i += 5;
  }
  // The library takes a NUL byte outside strings for the end of the input; a NUL is out of place
  // anywhere in JSON text, as another control character is.
  for (char& c : s) {
    if (c == '\0') c = '\x01';
  }
  return s;
}

bool IsBlank(std::string_view s) {
  return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Held against the library's strict parse; with allowTrailing against its parse of the first value.
void Differential(std::string_view input, const std::string& repaired, bool allowTrailing) {
  LibraryTokens lib;
  bool libOK = nlohmann::json::sax_parse(repaired.begin(), repaired.end(), &lib,
                                         nlohmann::json::input_format_t::json, !allowTrailing, false);
  // The library passes over a byte order mark at the start; the reader, as RFC 8259 lets it, does not.
  if (repaired.starts_with("\xEF\xBB\xBF")) libOK = false;

  auto ours = JsonReader::Parse(input, allowTrailing);
  if (lib.overflow) return;
  if (!ours) {
    const std::string& error = ours.error().text;
    if ((error == platform::payload::kEndOfInput) != IsBlank(input)) __builtin_trap();
    const bool tooDeep = error.find("nesting deeper") != std::string::npos;
    if (libOK && !(tooDeep && lib.maxDepth > static_cast<std::size_t>(kMaxDepth))) __builtin_trap();
    return;
  }
  if (!libOK || lib.maxDepth > static_cast<std::size_t>(kMaxDepth)) __builtin_trap();

  std::size_t at = 0;
  for (; ours->Peek() != Token::kEnd; ours->Advance(), ++at) {
    const Token kind = ours->Peek();
    Tok t{kind, std::string(ours->Text())};
    if (kind == Token::kBeginObject || kind == Token::kBeginArray) t.count = ours->Count();
    if (at >= lib.tokens.size() || !Same(t, lib.tokens[at])) __builtin_trap();
  }
  if (at != lib.tokens.size()) __builtin_trap();
}

// The value with its date-times in their written form.
Value AsWritten(const Value& v) {
  switch (v.kind()) {
    case Kind::DateTime:
      return Value::Text(platform::values::FormatDateTime(v.AsDateTime()));
    case Kind::List: {
      platform::values::List items;
      for (const Value& item : v.AsList()) items.push_back(AsWritten(item));
      return Value::MakeList(std::move(items));
    }
    case Kind::Map: {
      platform::values::Map entries;
      for (const auto& [key, value] : v.AsMap()) entries.emplace_back(key, AsWritten(value));
      return Value::MakeMap(std::move(entries));
    }
    case Kind::Record: {
      std::vector<Value> fields;
      for (const Value& field : v.AsRecord().values) fields.push_back(AsWritten(field));
      return Value::MakeRecord(v.AsRecord().type, std::move(fields));
    }
    default:
      return v;
  }
}

Value Generic(const models::Object& v) {
  return platform::payload::ToValue(v);
}
template <class T>
Value Generic(const T& v) {
  (void)v.Validate();
  return AsWritten(v.ToValue());
}

template <class T>
void RoundTrip(std::string_view input) {
  T first{};
  if (!platform::payload::Decode(input, first, "fuzz")) return;
  auto written = platform::payload::Encode(first);
  if (!written) __builtin_trap();  // whatever was read can be written
  T second{};
  if (!platform::payload::Decode(*written, second, "fuzz")) __builtin_trap();
  if (!(Generic(second) == Generic(first))) __builtin_trap();
  auto again = platform::payload::Encode(second);
  if (!again || *again != *written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string repaired = Repaired(input);
  Differential(input, repaired, false);
  Differential(input, repaired, true);
  RoundTrip<models::CloudInstance>(input);
  RoundTrip<models::Error>(input);
  RoundTrip<models::Object>(input);
  return 0;
}

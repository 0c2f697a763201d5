#include "platform/payload/json_reader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/payload/utf8.h"

namespace platform::payload {

// Receives the parser's events and records them on the reader's tape.
class TapeBuilder {
 public:
  using json = nlohmann::json;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  explicit TapeBuilder(JsonReader& reader) : r_(reader) {}

  bool null() { return Push(Token::kNull, {}); }
  bool boolean(bool v) { return Push(v ? Token::kTrue : Token::kFalse, {}); }
  bool number_integer(number_integer_t v) { return PushNumber(fmt::format_int(v).str()); }
  bool number_unsigned(number_unsigned_t v) { return PushNumber(fmt::format_int(v).str()); }
  bool number_float(number_float_t, const string_t& text) { return PushNumber(text); }
  bool string(string_t& v) { return Push(Token::kString, v); }
  bool binary(binary_t&) { return false; }
  bool key(string_t& v) { return Push(Token::kKey, v); }
  bool start_object(std::size_t) { return Open(Token::kBeginObject); }
  bool end_object() { return Close(Token::kEndObject); }
  bool start_array(std::size_t) { return Open(Token::kBeginArray); }
  bool end_array() { return Close(Token::kEndArray); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    if (error.empty()) {
      std::string_view what = ex.what();
      // Drop the library's "[json.exception.parse_error.101] " tag.
      if (!what.empty() && what.front() == '[') {
        if (auto end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
      }
      error = fmt::format("invalid JSON: {}", what);
    }
    return false;
  }

  std::string error;

 private:
  bool Push(Token kind, std::string_view text) {
    r_.entries_.push_back({kind, static_cast<std::uint32_t>(r_.arena_.size()),
                           static_cast<std::uint32_t>(text.size())});
    r_.arena_.append(text);
    return true;
  }
  bool PushNumber(std::string_view text) { return Push(Token::kNumber, text); }
  bool Open(Token kind) {
    if (++depth_ > kMaxDepth) {
      error = fmt::format("invalid JSON: nesting deeper than {} levels", kMaxDepth);
      return false;
    }
    return Push(kind, {});
  }
  bool Close(Token kind) {
    --depth_;
    return Push(kind, {});
  }

  JsonReader& r_;
  int depth_ = 0;
};

namespace {
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view KindName(Token t) {
  switch (t) {
    case Token::kNull:
      return "null";
    case Token::kFalse:
    case Token::kTrue:
      return "bool";
    case Token::kNumber:
      return "number";
    case Token::kString:
      return "string";
    case Token::kBeginObject:
      return "object";
    case Token::kBeginArray:
      return "array";
    default:
      return "value";
  }
}

int Hex4(std::string_view s, std::size_t at) {
  if (at + 4 > s.size()) return -1;
  int v = 0;
  for (char c : s.substr(at, 4)) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// text with every escaped UTF-16 surrogate that is not half of a pair ("\ud83d" alone: an emoji cut
// in half) turned into "\ufffd", as invalid UTF-8 bytes are; empty when there is none.
std::string ReplaceLoneSurrogates(std::string_view text) {
  std::string out;
  // Most answers hold no \u escape at all: one fast search spares the walk over every character.
  if (text.find("\\u") == std::string_view::npos) return out;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
      continue;
    }
    if (!inString || c != '\\' || i + 1 >= text.size()) continue;
    if (text[i + 1] != 'u') {
      ++i;  // the escaped character, a quote among them
      continue;
    }
    const int unit = Hex4(text, i + 2);
    if (unit < 0xD800 || unit > 0xDFFF) {
      i += unit < 0 ? 1 : 5;
      continue;
    }
    if (unit <= 0xDBFF && i + 12 <= text.size() && text[i + 6] == '\\' && text[i + 7] == 'u') {
      const int low = Hex4(text, i + 8);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        i += 11;
        continue;
      }
    }
    if (out.empty()) out.assign(text);
    out.replace(i, 6, "\\ufffd");
    i += 5;
  }
  return out;
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualFoldAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}
}  // namespace

std::expected<JsonReader, DecodeError> JsonReader::Parse(std::string_view text, bool allowTrailing) {
  std::size_t first = 0;
  while (first < text.size() && IsJsonSpace(text[first])) ++first;
  if (first == text.size()) return std::unexpected(DecodeError{std::string(kEndOfInput)});
  if (text.size() > 0xFFFFFFF0u) return std::unexpected(DecodeError{"invalid JSON: text too large"});

  std::string replaced;
  if (!IsValidUTF8(text)) {
    replaced = ReplaceInvalidUTF8(text);
    text = replaced;
  }
  std::string unpaired = ReplaceLoneSurrogates(text);
  if (!unpaired.empty()) text = unpaired;

  JsonReader reader;
  reader.entries_.reserve(text.size() / 8 + 4);
  reader.arena_.reserve(text.size() / 2 + 16);
  TapeBuilder builder(reader);
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                   !allowTrailing);
  } catch (const std::exception& e) {
    if (builder.error.empty()) builder.error = fmt::format("invalid JSON: {}", e.what());
  }
  if (!ok) {
    if (builder.error.empty()) builder.error = "invalid JSON";
    return std::unexpected(DecodeError{std::move(builder.error)});
  }
  return reader;
}

std::string_view JsonReader::Text() const {
  if (pos_ >= entries_.size()) return {};
  const Entry& e = entries_[pos_];
  return std::string_view(arena_).substr(e.offset, e.length);
}

void JsonReader::SkipValue() {
  int depth = 0;
  do {
    Token t = Peek();
    if (t == Token::kEnd) return;
    if (t == Token::kBeginObject || t == Token::kBeginArray) ++depth;
    if (t == Token::kEndObject || t == Token::kEndArray) --depth;
    Advance();
  } while (depth > 0);
}

DecodeError JsonReader::TypeError(std::string_view where, std::string_view type) const {
  std::string value(KindName(Peek()));
  if (Peek() == Token::kNumber) value = fmt::format("number {}", Text());
  return DecodeError{fmt::format("json: cannot unmarshal {} into {} of type {}", value, where, type)};
}

std::size_t JsonReader::MatchKey(std::span<const std::string_view> keys, std::string_view key) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return i;
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (EqualFoldAscii(keys[i], key)) return i;
  }
  return keys.size();
}

}  // namespace platform::payload

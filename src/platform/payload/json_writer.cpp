#include "platform/payload/json_writer.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/payload/utf8.h"

namespace platform::payload {

namespace {
constexpr char kHex[] = "0123456789abcdef";

// Characters that a plain string run must stop at.
bool NeedsAttention(unsigned char c, bool escapeHTML) {
  return c < 0x20 || c == '"' || c == '\\' || c >= 0x80 || (escapeHTML && (c == '<' || c == '>' || c == '&'));
}
}  // namespace

void JsonWriter::Int(std::int64_t v) {
  Separate();
  fmt::format_int f(v);
  out_.append(f.data(), f.size());
}

void JsonWriter::Float(double v) {
  Separate();
  if (std::isnan(v) || std::isinf(v)) {
    Fail(fmt::format("json: unsupported value: {}", v));
    out_.append("null");
    return;
  }
  char buf[64];
  double abs = std::fabs(v);
  if (abs != 0 && (abs < 1e-6 || abs >= 1e21)) {
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, res.ptr - buf);
    // e-07 becomes e-7; positive exponents keep their two digits.
    std::size_t n = s.size();
    if (n >= 4 && s[n - 4] == 'e' && s[n - 3] == '-' && s[n - 2] == '0') {
      out_.append(s.substr(0, n - 2));
      out_.push_back(s[n - 1]);
      return;
    }
    out_.append(s);
    return;
  }
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  out_.append(buf, res.ptr);
}

void JsonWriter::RawNumber(std::string_view text) {
  Separate();
  out_.append(text);
}

void JsonWriter::String(std::string_view v) {
  Separate();
  Quoted(v);
}

void JsonWriter::Quoted(std::string_view v) {
  out_.push_back('"');
  std::size_t i = 0;
  while (i < v.size()) {
    std::size_t start = i;
    while (i < v.size() && !NeedsAttention(static_cast<unsigned char>(v[i]), escapeHTML_)) ++i;
    out_.append(v.substr(start, i - start));
    if (i >= v.size()) break;
    auto c = static_cast<unsigned char>(v[i]);
    if (c >= 0x80) {
      std::size_t n = ValidSequenceLength(v.substr(i));
      if (n == 0) {
        out_.append("\\ufffd");
        ++i;
        continue;
      }
      // U+2028 and U+2029 end lines in some readers: always escaped.
      if (n == 3 && c == 0xE2 && static_cast<unsigned char>(v[i + 1]) == 0x80 &&
          (static_cast<unsigned char>(v[i + 2]) == 0xA8 || static_cast<unsigned char>(v[i + 2]) == 0xA9)) {
        out_.append(static_cast<unsigned char>(v[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029");
      } else {
        out_.append(v.substr(i, n));
      }
      i += n;
      continue;
    }
    switch (c) {
      case '"':
        out_.append("\\\"");
        break;
      case '\\':
        out_.append("\\\\");
        break;
      case '\n':
        out_.append("\\n");
        break;
      case '\r':
        out_.append("\\r");
        break;
      case '\t':
        out_.append("\\t");
        break;
      default:
        out_.append("\\u00");
        out_.push_back(kHex[c >> 4]);
        out_.push_back(kHex[c & 0xF]);
    }
    ++i;
  }
  out_.push_back('"');
}

void JsonWriter::BeginObject() {
  Separate();
  out_.push_back('{');
  needComma_ = false;
}

void JsonWriter::EndObject() {
  out_.push_back('}');
  needComma_ = true;
}

void JsonWriter::BeginArray() {
  Separate();
  out_.push_back('[');
  needComma_ = false;
}

void JsonWriter::EndArray() {
  out_.push_back(']');
  needComma_ = true;
}

void JsonWriter::Key(std::string_view key) {
  Separate();
  Quoted(key);
  out_.push_back(':');
  needComma_ = false;
}

void JsonWriter::Fail(std::string reason) {
  if (error_.empty()) error_ = std::move(reason);
}

}  // namespace platform::payload

/*
 * Appends JSON tokens to one output string, putting a comma before each value, key or opening
 * bracket once needComma_ says a sibling came before. Begin and Key clear the flag so a first
 * member, or the value after a colon, gets none; End sets it. Nothing checks that Begin and End
 * pair up.
 */
#include "platform/payload/json_writer.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/values/float_text.h"
#include "platform/values/json_text.h"

namespace platform::payload {

void JsonWriter::Int(std::int64_t v) {
  Separate();
  fmt::format_int f(v);
  out_.append(f.data(), f.size());
}

void JsonWriter::Float(double v) {
  Separate();
  if (std::isnan(v) || std::isinf(v)) {
    Fail(fmt::format("json: unsupported value: {}", v));
    // Null keeps the output well-formed; only Failed() shows the value was lost.
    out_.append("null");
    return;
  }
  out_.append(values::JSONFloat(v));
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
  values::AppendJSONString(out_, v, escapeHTML_);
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

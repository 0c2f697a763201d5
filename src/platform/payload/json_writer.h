#pragma once
// Writing payload records as compact JSON.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::payload {

class JsonWriter {
 public:
  // With escapeHTML, the characters <, > and & are written as \u003c, \u003e and \u0026
  // (the form of MarshalBinary and result texts); request bodies are written without.
  explicit JsonWriter(bool escapeHTML = true) : escapeHTML_(escapeHTML) {}

  void Null() { Separate(), out_.append("null"); }
  void Bool(bool v) { Separate(), out_.append(v ? "true" : "false"); }
  void Int(std::int64_t v);
  // Shortest form that reads back to the same number; NaN and infinities fail the writing.
  void Float(double v);
  // A number already in JSON form (kept as received).
  void RawNumber(std::string_view text);
  // A string; invalid UTF-8 is written as \ufffd.
  void String(std::string_view v);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);

  // Marks the output as failed; the first reason is kept.
  void Fail(std::string reason);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  const std::string& Out() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void Separate() {
    if (needComma_) out_.push_back(',');
    needComma_ = true;
  }
  void Quoted(std::string_view v);

  bool escapeHTML_;
  bool needComma_ = false;
  std::string out_;
  std::string error_;
};

}  // namespace platform::payload

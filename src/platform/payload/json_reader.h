#pragma once
// Reading JSON into payload records: the text is parsed once into a flat tape of tokens,
// which the records' readers then walk from front to back.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::payload {

// Nesting deeper than this fails to decode instead of exhausting the stack.
inline constexpr int kMaxDepth = 1000;

enum class Token : std::uint8_t {
  kNull,
  kFalse,
  kTrue,
  kNumber,
  kString,
  kKey,
  kBeginObject,
  kEndObject,
  kBeginArray,
  kEndArray,
  kEnd,  // past the last token
};

// A failure to decode: bad syntax, too deep, or a value of the wrong kind for its field.
struct DecodeError {
  std::string text;
};

// The end of input before any value: not a failure where a payload may be empty.
inline constexpr std::string_view kEndOfInput = "EOF";

using ReadStatus = std::expected<void, DecodeError>;

class JsonReader {
 public:
  // Parses text. With allowTrailing, whatever follows the first value is ignored (as a stream
  // decoder would leave it unread); otherwise it is a syntax error. Invalid UTF-8, and escaped
  // surrogates that are not half of a pair, are replaced by U+FFFD before parsing. A text holding nothing but white space fails with kEndOfInput.
  static std::expected<JsonReader, DecodeError> Parse(std::string_view text, bool allowTrailing = false);

  Token Peek() const { return pos_ < entries_.size() ? entries_[pos_].kind : Token::kEnd; }
  // The text of the current string, key or number.
  std::string_view Text() const;
  void Advance() { ++pos_; }
  // Skips the current value, with everything nested in it.
  void SkipValue();

  // The error for a value of the wrong kind: where names the field ("Health.status").
  DecodeError TypeError(std::string_view where, std::string_view type) const;

  // Walks the object at the current position. For each member the key is matched against keys
  // (exactly, else without regard to case) and onMember(index) reads the value; index is
  // keys.size() for a key the record does not have, whose value is skipped.
  // A null in place of the object leaves the target untouched.
  template <class OnMember>
  ReadStatus ReadObject(std::string_view where, std::span<const std::string_view> keys, OnMember&& onMember);

  // Finds key among keys: exact match first, then ASCII case-insensitive. keys.size() when none.
  static std::size_t MatchKey(std::span<const std::string_view> keys, std::string_view key);

 private:
  struct Entry {
    Token kind;
    std::uint32_t offset;
    std::uint32_t length;
  };
  friend class TapeBuilder;
  std::string arena_;
  std::vector<Entry> entries_;
  std::size_t pos_ = 0;
};

template <class OnMember>
ReadStatus JsonReader::ReadObject(std::string_view where, std::span<const std::string_view> keys,
                                  OnMember&& onMember) {
  if (Peek() == Token::kNull) {
    Advance();
    return {};
  }
  if (Peek() != Token::kBeginObject) return std::unexpected(TypeError(where, "object"));
  Advance();
  while (Peek() == Token::kKey) {
    std::size_t index = MatchKey(keys, Text());
    Advance();
    if (index >= keys.size()) {
      SkipValue();
      continue;
    }
    if (ReadStatus st = onMember(index); !st) return st;
  }
  Advance();  // the end of the object
  return {};
}

}  // namespace platform::payload

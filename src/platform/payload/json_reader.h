#pragma once
// Reading JSON into payload records: the text's syntax is checked in one pass, and the records'
// readers then walk its tokens from front to back. The reader points into the text: the
// text must outlive it.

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
  // decoder would leave it unread); otherwise it is a syntax error. Inside strings, each byte that
  // begins no valid UTF-8 sequence, and each escaped surrogate that is not half of a pair, reads as
  // U+FFFD. A text holding nothing but white space fails with kEndOfInput.
  static std::expected<JsonReader, DecodeError> Parse(std::string_view text, bool allowTrailing = false);

  Token Peek() const { return kind_; }
  // The text of the current string, key or number.
  std::string_view Text() const;
  // The elements of the array, or the members of the object, that starts at the current position.
  std::size_t Count() const { return count_; }
  void Advance() {
    if (kind_ != Token::kEnd) Load();
  }
  // Lets the reader give back the memory of the text it has read, page by page as it moves on, for
  // a large text that nothing reads after it (an answer's body once it is decoded). The text must
  // be writable memory owned by the caller; what was given back reads as zeros.
  void DiscardReadText();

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
  // hint is tried first: members mostly come in the order of the record's keys.
  static std::size_t MatchKey(std::span<const std::string_view> keys, std::string_view key,
                              std::size_t hint = 0);

 private:
  // Reads the token that starts at at_ (after white space and separators) into the current one.
  void Load();

  friend class SyntaxCheck;
  std::string_view text_;              // checked before the first token is read
  std::vector<std::uint32_t> counts_;  // members or elements of each object and array, in text order
  std::size_t nextCount_ = 0;
  std::vector<char> open_;  // the containers around the current token, innermost last: 1 for an object
  bool expectKey_ = false;  // a string here is the key of a member
  bool complete_ = false;   // the first value has been read to its end
  bool plain_ = false;      // no string of the text needs decoding: each ends at its next quote
  bool discard_ = false;    // give back the text behind the reader
  std::size_t kept_ = 0;    // the text from here on has not been given back

  // The current token.
  Token kind_ = Token::kEnd;
  std::size_t at_ = 0;  // the first byte after it
  std::size_t count_ = 0;
  std::string_view raw_;  // the text of a string, key or number, unless decoded_
  bool decoded_ = false;
  std::string decodedText_;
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
  std::size_t next = 0;
  while (Peek() == Token::kKey) {
    const std::size_t index = MatchKey(keys, Text(), next);
    Advance();
    if (index >= keys.size()) {
      SkipValue();
      continue;
    }
    next = index + 1;
    if (ReadStatus st = onMember(index); !st) return st;
  }
  Advance();  // the end of the object
  return {};
}

}  // namespace platform::payload

#include "platform/payload/json_reader.h"

#include <fmt/format.h>

#include <cstring>

#include "platform/payload/json_scan.h"
#include "platform/payload/page_release.h"

namespace platform::payload {

namespace {
using scan::IsDigit;

// Where the number that starts at i ends; its syntax was checked. Only the grammar ends it: a first
// value may be followed at once by text that is left unread ("1-2" is the number 1).
std::size_t NumberEnd(std::string_view s, std::size_t i) {
  auto digits = [&s](std::size_t k) {
    while (k < s.size() && IsDigit(s[k])) ++k;
    return k;
  };
  if (s[i] == '-') ++i;
  i = s[i] == '0' ? i + 1 : digits(i);
  if (i < s.size() && s[i] == '.') i = digits(i + 1);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    i = digits(i);
  }
  return i;
}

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

char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualFoldAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}
}  // namespace

std::string_view JsonReader::Text() const {
  if (kind_ != Token::kString && kind_ != Token::kKey && kind_ != Token::kNumber) return {};
  return decoded_ ? std::string_view(decodedText_) : raw_;
}

namespace {
// Smaller texts are not worth it; larger ones are given back in steps of this much.
constexpr std::size_t kDiscardStep = std::size_t{1} << 20;
}  // namespace

void JsonReader::DiscardReadText() {
  if (text_.size() < 4 * kDiscardStep) return;
  discard_ = true;
  // The first and last pages are never given back: the memory's allocator may keep its own
  // records beside the text.
  kept_ = 64 * 1024;
}

void JsonReader::Load() {
  if (complete_) {
    kind_ = Token::kEnd;
    return;
  }
  // The token that was current is done with: the text before at_ is not read again.
  if (discard_ && at_ >= kept_ + kDiscardStep && at_ + kDiscardStep < text_.size()) {
    ReleasePages(text_.data() + kept_, text_.data() + at_);
    kept_ = at_;
  }
  // The text was checked: separators carry nothing more, and a token starts after them.
  while (at_ < text_.size() && (scan::IsSpace(text_[at_]) || text_[at_] == ',' || text_[at_] == ':')) ++at_;
  count_ = 0;
  decoded_ = false;
  raw_ = {};
  const char c = text_[at_];
  switch (c) {
    case '{':
    case '[':
      kind_ = c == '{' ? Token::kBeginObject : Token::kBeginArray;
      count_ = counts_[nextCount_++];
      open_.push_back(c == '{' ? 1 : 0);
      expectKey_ = c == '{';
      ++at_;
      return;
    case '}':
    case ']':
      kind_ = c == '}' ? Token::kEndObject : Token::kEndArray;
      open_.pop_back();
      ++at_;
      break;
    case '"': {
      const std::size_t start = ++at_;
      bool decode = false;
      if (plain_) {
        const void* quote = std::memchr(text_.data() + at_, '"', text_.size() - at_);
        at_ = static_cast<std::size_t>(static_cast<const char*>(quote) - text_.data());
      } else {
        scan::String(text_, at_, decode);
      }
      const std::string_view raw = text_.substr(start, at_ - start);
      ++at_;
      if (decode) {
        decodedText_.clear();
        scan::Decode(raw, decodedText_);
        decoded_ = true;
      } else {
        raw_ = raw;
      }
      if (expectKey_) {
        kind_ = Token::kKey;
        expectKey_ = false;
        return;
      }
      kind_ = Token::kString;
      break;
    }
    case 't':
      kind_ = Token::kTrue;
      at_ += 4;
      break;
    case 'f':
      kind_ = Token::kFalse;
      at_ += 5;
      break;
    case 'n':
      kind_ = Token::kNull;
      at_ += 4;
      break;
    default: {
      const std::size_t start = at_;
      at_ = NumberEnd(text_, at_);
      kind_ = Token::kNumber;
      raw_ = text_.substr(start, at_ - start);
      break;
    }
  }
  // A value has ended here.
  expectKey_ = !open_.empty() && open_.back() != 0;
  complete_ = open_.empty();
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

std::size_t JsonReader::MatchKey(std::span<const std::string_view> keys, std::string_view key,
                                 std::size_t hint) {
  if (hint < keys.size() && keys[hint] == key) return hint;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return i;
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (EqualFoldAscii(keys[i], key)) return i;
  }
  return keys.size();
}

}  // namespace platform::payload

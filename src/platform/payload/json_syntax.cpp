// The syntax check behind JsonReader::Parse: one pass over the text that checks it against
// RFC 8259, bounds its nesting and counts the members or elements of each object and array, so
// that the reader can size what it fills. The reader then walks the checked text.

#include <fmt/format.h>

#include <cstdint>

#include "platform/payload/json_reader.h"
#include "platform/payload/json_scan.h"

namespace platform::payload {

namespace {

using scan::IsDigit;

// A character as the syntax errors quote it.
std::string Quoted(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (c == '\'') return "'\\''";
  if (u < 0x20 || u >= 0x7F) return fmt::format("'\\x{:02x}'", u);
  return fmt::format("'{}'", c);
}

}  // namespace

class SyntaxCheck {
 public:
  SyntaxCheck(std::string_view text, std::vector<std::uint32_t>& counts) : s_(text), counts_(counts) {}

  // Checks the first value of the text; with allowTrailing whatever follows it is left unread,
  // otherwise only white space may follow.
  bool Run(bool allowTrailing) {
    if (!Values()) return false;
    if (allowTrailing) return true;
    SkipSpace();
    if (i_ < s_.size()) return Fail("after top-level value");
    return true;
  }

  std::string error;
  bool plain = true;  // no string holds an escape or a byte that begins no valid UTF-8 sequence

 private:
  struct Open {
    std::uint32_t index;  // of the container's count
    bool object;
  };

  // Reads values until the top-level one is complete. Open containers are kept on a stack of their
  // own, so the depth of the text never becomes the depth of the call stack.
  bool Values() {
    for (;;) {
      // A value is expected here.
      SkipSpace();
      if (i_ >= s_.size()) return End();
      const char c = s_[i_];
      if (c == '{' || c == '[') {
        const bool object = c == '{';
        if (open_.size() >= static_cast<std::size_t>(kMaxDepth)) {
          return Set(fmt::format("invalid JSON: nesting deeper than {} levels", kMaxDepth));
        }
        open_.push_back({static_cast<std::uint32_t>(counts_.size()), object});
        counts_.push_back(0);
        ++i_;
        SkipSpace();
        if (i_ < s_.size() && s_[i_] == (object ? '}' : ']')) {
          Close();
        } else if (object) {
          if (!Key()) return false;
          continue;
        } else {
          continue;
        }
      } else if (c == '"') {
        if (!String()) return false;
      } else if (c == '-' || IsDigit(c)) {
        if (!Number()) return false;
      } else if (c == 't') {
        if (!Literal("true")) return false;
      } else if (c == 'f') {
        if (!Literal("false")) return false;
      } else if (c == 'n') {
        if (!Literal("null")) return false;
      } else {
        return Fail("looking for beginning of value");
      }
      // A value is complete: what may follow depends on the container it is in.
      for (;;) {
        if (open_.empty()) return true;
        ++counts_[open_.back().index];
        SkipSpace();
        if (i_ >= s_.size()) return End();
        const bool object = open_.back().object;
        const char next = s_[i_];
        if (next == ',') {
          ++i_;
          if (object && !Key()) return false;
          break;
        }
        if (next != (object ? '}' : ']'))
          return Fail(object ? "after object key:value pair" : "after array element");
        Close();
      }
    }
  }

  // The key of a member and the colon after it.
  bool Key() {
    SkipSpace();
    if (i_ >= s_.size()) return End();
    if (s_[i_] != '"') return Fail("looking for beginning of object key string");
    if (!String()) return false;
    SkipSpace();
    if (i_ >= s_.size()) return End();
    if (s_[i_] != ':') return Fail("after object key");
    ++i_;
    return true;
  }

  void Close() {
    open_.pop_back();
    ++i_;
  }

  bool String() {
    ++i_;  // the opening quote
    bool decode = false;
    const scan::StringFault fault = scan::String(s_, i_, decode);
    if (decode) plain = false;
    switch (fault) {
      case scan::StringFault::kNone:
        break;
      case scan::StringFault::kEnd:
        return End();
      case scan::StringFault::kControl:
        return Fail("in string literal");
      case scan::StringFault::kEscape:
        return Fail("in string escape code");
      case scan::StringFault::kHexEscape:
        return Fail("in \\u hexadecimal character escape");
    }
    ++i_;  // the closing quote
    return true;
  }

  bool Number() {
    if (s_[i_] == '-') ++i_;
    if (i_ >= s_.size()) return End();
    if (s_[i_] == '0') {
      ++i_;
    } else if (IsDigit(s_[i_])) {
      while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
    } else {
      return Fail("in numeric literal");
    }
    if (i_ < s_.size() && s_[i_] == '.' && !Digits("after decimal point in numeric literal")) return false;
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      if (i_ + 1 < s_.size() && (s_[i_ + 1] == '+' || s_[i_ + 1] == '-')) ++i_;
      if (!Digits("in exponent of numeric literal")) return false;
    }
    return true;
  }

  // One or more digits after the character at i_.
  bool Digits(std::string_view where) {
    if (++i_ >= s_.size()) return End();
    if (!IsDigit(s_[i_])) return Fail(where);
    while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
    return true;
  }

  bool Literal(std::string_view word) {
    for (std::size_t k = 1; k < word.size(); ++k) {
      if (i_ + k >= s_.size()) return End();
      if (s_[i_ + k] != word[k]) {
        i_ += k;
        return Fail(fmt::format("in literal {} (expecting {})", word, Quoted(word[k])));
      }
    }
    i_ += word.size();
    return true;
  }

  void SkipSpace() {
    while (i_ < s_.size() && scan::IsSpace(s_[i_])) ++i_;
  }

  bool End() { return Set("invalid JSON: unexpected end of JSON input"); }
  bool Fail(std::string_view context) {
    return Set(fmt::format("invalid JSON: invalid character {} {}", Quoted(s_[i_]), context));
  }
  bool Set(std::string text) {
    error = std::move(text);
    return false;
  }

  std::string_view s_;
  std::vector<std::uint32_t>& counts_;
  std::size_t i_ = 0;
  std::vector<Open> open_;
};

std::expected<JsonReader, DecodeError> JsonReader::Parse(std::string_view text, bool allowTrailing) {
  std::size_t first = 0;
  while (first < text.size() && scan::IsSpace(text[first])) ++first;
  if (first == text.size()) return std::unexpected(DecodeError{std::string(kEndOfInput)});
  if (text.size() > 0xFFFFFFF0u) return std::unexpected(DecodeError{"invalid JSON: text too large"});

  JsonReader reader;
  reader.text_ = text;
  SyntaxCheck check(text, reader.counts_);
  if (!check.Run(allowTrailing)) return std::unexpected(DecodeError{std::move(check.error)});
  reader.plain_ = check.plain;
  reader.Load();
  return reader;
}

}  // namespace platform::payload

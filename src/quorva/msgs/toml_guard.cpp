#include "quorva/msgs/toml_guard.h"

#include <fmt/format.h>

namespace quorva::msgs {

namespace {

bool NonASCII(char c) {
  return static_cast<unsigned char>(c) >= 0x80;
}
bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Follows the document as the parser reads it, far enough to know where a quote opens a string: at
// the start of a key or of a value. Inside a bare value (a number, a date, a boolean) the parser
// reads ahead up to the next white space or delimiter, so a quote there opens nothing.
class Scan {
 public:
  explicit Scan(std::string_view doc) : doc_(doc) {}

  std::expected<void, std::string> Run() {
    if (doc_.starts_with("\xEF\xBB\xBF")) i_ = 3;  // the parser skips a byte-order mark
    while (i_ < doc_.size()) {
      if (auto refused = Step(); !refused) return refused;
    }
    return {};
  }

 private:
  enum class In { kNothing, kComment, kBasic, kLiteral, kMultiBasic, kMultiLiteral };
  // Where the parser is outside strings: a key, the start of a value, a bare value, past a value.
  enum class At { kKey, kValue, kBare, kPast };

  std::unexpected<std::string> Refuse(std::string_view where) const {
    return std::unexpected(fmt::format("line {}: a non-ASCII character {}", line_, where));
  }

  std::size_t QuoteRun(char quote) const {
    std::size_t n = 0;
    while (i_ + n < doc_.size() && doc_[i_ + n] == quote) ++n;
    return n;
  }

  // Moves past the current byte, counting lines.
  void Next() {
    if (doc_[i_++] == '\n') ++line_;
  }

  // A string opens at a quote that starts a key or a value: three quotes open a multi-line one, two
  // are an empty string.
  void Open(char quote) {
    afterString_ = at_ == At::kKey ? At::kKey : At::kPast;
    std::size_t n = QuoteRun(quote);
    if (n >= 3) {
      in_ = quote == '"' ? In::kMultiBasic : In::kMultiLiteral;
      i_ += 3;
    } else if (n == 2) {
      at_ = afterString_;
      i_ += 2;
    } else {
      in_ = quote == '"' ? In::kBasic : In::kLiteral;
      ++i_;
    }
  }

  void Close() {
    in_ = In::kNothing;
    at_ = afterString_;
  }

  // A comma or a closing bracket past a value, or that ends a bare value.
  void Delimiter(char c) {
    if (c == ',') {
      if (!open_.empty()) at_ = open_.back() == '[' ? At::kValue : At::kKey;
      return;
    }
    if (!open_.empty() && open_.back() == (c == ']' ? '[' : '{')) open_.pop_back();
    at_ = At::kPast;
  }

  void Outside(char c) {
    if (c == '\n') {
      if (open_.empty())
        at_ = At::kKey;
      else if (at_ == At::kBare)
        at_ = At::kPast;
      return;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      if (at_ == At::kBare) at_ = At::kPast;
      return;
    }
    if (c == '#') {
      in_ = In::kComment;
      if (at_ == At::kBare) at_ = At::kPast;
      return;
    }
    switch (at_) {
      case At::kKey:
        if (c == '=')
          at_ = At::kValue;
        else if (c == '}' && !open_.empty())
          Delimiter(c);
        break;
      case At::kValue:
        if (c == '[' || c == '{') {
          open_.push_back(c);
          at_ = c == '[' ? At::kValue : At::kKey;
        } else if (c == ']' || c == '}') {
          Delimiter(c);
        } else {
          at_ = At::kBare;
        }
        break;
      case At::kBare:
      case At::kPast:
        if (c == ',' || c == ']' || c == '}') Delimiter(c);
        break;
    }
  }

  // A backslash in a multi-line basic string: the parser tests what follows it for white space,
  // and after a line-ending backslash every character up to the next one that is not.
  std::expected<void, std::string> MultiLineEscape() {
    ++i_;
    if (i_ >= doc_.size()) return {};
    if (NonASCII(doc_[i_])) return Refuse("after a backslash in a multi-line string");
    if (!Blank(doc_[i_])) {
      ++i_;  // the escaped character
      return {};
    }
    while (i_ < doc_.size() && Blank(doc_[i_])) Next();
    if (i_ < doc_.size() && NonASCII(doc_[i_]))
      return Refuse("at the start of a line continued by a backslash");
    return {};
  }

  std::expected<void, std::string> Step() {
    const char c = doc_[i_];
    switch (in_) {
      case In::kNothing:
        if (NonASCII(c)) return Refuse("outside a string");
        if ((c == '"' || c == '\'') && (at_ == At::kKey || at_ == At::kValue)) {
          Open(c);
          return {};
        }
        Outside(c);
        break;
      case In::kComment:
        if (c == '\n') {
          in_ = In::kNothing;
          Outside(c);
        }
        break;
      case In::kBasic:
        if (c == '\\' && i_ + 1 < doc_.size() && doc_[i_ + 1] != '\n') {
          i_ += 2;
          return {};
        }
        if (c == '"' || c == '\n') Close();
        break;
      case In::kLiteral:
        if (c == '\'' || c == '\n') Close();
        break;
      case In::kMultiBasic:
        if (c == '\\') return MultiLineEscape();
        [[fallthrough]];
      case In::kMultiLiteral:
        if (c == (in_ == In::kMultiBasic ? '"' : '\'')) {
          if (std::size_t n = QuoteRun(c); n >= 3) {
            i_ += n;  // the closing quotes and up to two that belong to the text
            Close();
            return {};
          }
        }
        break;
    }
    Next();
    return {};
  }

  std::string_view doc_;
  std::size_t i_ = 0;
  std::size_t line_ = 1;
  In in_ = In::kNothing;
  At at_ = At::kKey;
  At afterString_ = At::kKey;
  std::string open_;  // the arrays ([) and inline tables ({) open, innermost last
};

}  // namespace

std::expected<void, std::string> CheckTomlCharacters(std::string_view document) {
  return Scan(document).Run();
}

}  // namespace quorva::msgs

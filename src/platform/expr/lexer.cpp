/*
 * Splits expression text into tokens in one left-to-right pass, skipping blanks, tabs and line
 * breaks between them. Each token records its 0-based start offset, which messages show counted
 * from 1. The list always ends with a Tok::End token placed at the text's length. The first
 * malformed number, unterminated text or unknown character stops the scan with a message.
 */
#include "platform/expr/lexer.h"

#include <cerrno>
#include <cstdlib>

namespace platform::expr {

namespace {

bool IsIdentStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || IsDigit(c);
}

// The token that the character is on its own, or Tok::End when it is none.
Tok SingleCharToken(char c) {
  switch (c) {
    case '+':
      return Tok::Plus;
    case '-':
      return Tok::Minus;
    case '*':
      return Tok::Star;
    case '/':
      return Tok::Slash;
    case '%':
      return Tok::Percent;
    case '(':
      return Tok::LParen;
    case ')':
      return Tok::RParen;
    case ',':
      return Tok::Comma;
    default:
      return Tok::End;
  }
}

// Positions in messages count from 1.
std::string At(size_t pos) {
  return " at position " + std::to_string(pos + 1);
}

}  // namespace

std::expected<std::vector<Token>, std::string> Tokenize(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  while (true) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    Token t;
    t.pos = i;
    // End takes the position just past the last non-blank character.
    if (i >= s.size()) {
      out.push_back(t);
      return out;
    }
    char c = s[i];
    // two peeks at the character after the current one; op stores a token of len characters as
    // written and moves past it.
    auto two = [&](char next) { return i + 1 < s.size() && s[i + 1] == next; };
    auto op = [&](Tok kind, size_t len) {
      t.kind = kind;
      t.text = std::string(s.substr(i, len));
      i += len;
    };
    if (IsIdentStart(c)) {
      size_t start = i;
      while (i < s.size() && IsIdentChar(s[i])) ++i;
      t.text = std::string(s.substr(start, i - start));
      // The words true, false and in are reserved and are never names.
      t.kind = t.text == "true"    ? Tok::True
               : t.text == "false" ? Tok::False
               : t.text == "in"    ? Tok::In
                                   : Tok::Ident;
    } else if (IsDigit(c)) {
      size_t start = i;
      bool isFloat = false;
      while (i < s.size() && IsDigit(s[i])) ++i;
      // A dot belongs to the number only when a digit follows it, so "1." ends the number before
      // the dot.
      if (i + 1 < s.size() && s[i] == '.' && IsDigit(s[i + 1])) {
        isFloat = true;
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
      }
      // An exponent is taken only when digits follow it; otherwise the e stays and is caught
      // below.
      if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
          isFloat = true;
          i = j;
          while (i < s.size() && IsDigit(s[i])) ++i;
        }
      }
      // A letter, digit or underscore right after a number is an error that quotes the number and
      // that one character: "12ab" reports "12a", and "1e" reports "1e".
      if (i < s.size() && IsIdentChar(s[i]))
        return std::unexpected("malformed number \"" + std::string(s.substr(start, i - start + 1)) + "\"" +
                               At(start));
      t.text = std::string(s.substr(start, i - start));
      // Numbers never carry a sign here; a leading minus is its own token, which the parser folds
      // in.
      if (!isFloat) {
        // errno is cleared first because strtoll only sets it on failure.
        errno = 0;
        long long v = std::strtoll(t.text.c_str(), nullptr, 10);
        if (errno == ERANGE) {
          isFloat = true;  // too large for a whole number: read as a floating-point number
        } else {
          t.kind = Tok::Int;
          t.i = v;
        }
      }
      if (isFloat) {
        t.kind = Tok::Float;
        t.f = std::strtod(t.text.c_str(), nullptr);
      }
    } else if (c == '"' || c == '\'') {
      // The opening quote must also close the literal, so a double-quoted text may hold an
      // unescaped ', and the reverse.
      size_t start = i++;
      bool closed = false;
      while (i < s.size()) {
        char d = s[i++];
        if (d == c) {
          closed = true;
          break;
        }
        // A backslash as the last character is kept, and the literal then ends unclosed.
        if (d == '\\' && i < s.size()) {
          char e = s[i++];
          switch (e) {
            case 'n':
              t.text += '\n';
              break;
            case 't':
              t.text += '\t';
              break;
            case 'r':
              t.text += '\r';
              break;
            case '"':
            case '\'':
            case '\\':
              t.text += e;
              break;
            // Any other escape is kept whole, so that "\d" reaches a regular expression as written.
            default:
              t.text += '\\';
              t.text += e;
              break;
          }
          continue;
        }
        t.text += d;
      }
      if (!closed) return std::unexpected("unterminated text literal" + At(start));
      t.kind = Tok::String;
    } else if (c == '=' && two('=')) {
      // Two-character operators are tested before their one-character prefixes, so "==" is never
      // read as two "=".
      op(Tok::Eq, 2);
    } else if (c == '=' && two('~')) {
      op(Tok::Match, 2);
    } else if (c == '=') {
      op(Tok::Eq, 1);
    } else if (c == '!' && two('=')) {
      op(Tok::Ne, 2);
    } else if (c == '!' && two('~')) {
      op(Tok::NotMatch, 2);
    } else if (c == '!') {
      op(Tok::Not, 1);
    } else if (c == '<' && two('=')) {
      op(Tok::Le, 2);
    } else if (c == '<') {
      op(Tok::Lt, 1);
    } else if (c == '>' && two('=')) {
      op(Tok::Ge, 2);
    } else if (c == '>') {
      op(Tok::Gt, 1);
    } else if (c == '&' && two('&')) {
      op(Tok::And, 2);
    } else if (c == '|' && two('|')) {
      op(Tok::Or, 2);
    } else if (const Tok single = SingleCharToken(c); single != Tok::End) {
      op(single, 1);
    } else {
      size_t len = 1;
      unsigned char u = static_cast<unsigned char>(c);
      // A UTF-8 lead byte gives the character's length, so the message shows the whole character
      // rather than one byte of it.
      if (u >= 0xC0) len = u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : 2;
      return std::unexpected("unexpected character \"" + std::string(s.substr(i, len)) + "\"" + At(i));
    }
    out.push_back(std::move(t));
  }
}

// Text literals are not echoed in messages; names and numbers show as written.
std::string Describe(const Token& t) {
  switch (t.kind) {
    case Tok::End:
      return "end of expression";
    case Tok::Ident:
      return "name " + t.text;
    case Tok::String:
      return "text literal";
    case Tok::Int:
    case Tok::Float:
      return "number " + t.text;
    default:
      return "\"" + t.text + "\"";
  }
}

}  // namespace platform::expr

#pragma once
// Tokens of filter expressions.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace platform::expr {

enum class Tok {
  End,
  Ident,
  Int,
  Float,
  String,
  True,
  False,
  In,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  Match,
  NotMatch,
  And,
  Or,
  Not,
  Plus,
  Minus,
  Star,
  Slash,
  Percent,
  LParen,
  RParen,
  Comma,
};

struct Token {
  Tok kind = Tok::End;
  std::string text;  // identifier name, string contents, or the token as written
  int64_t i = 0;
  double f = 0;
  size_t pos = 0;  // offset in the expression, from 0
};

// Splits an expression into tokens, ending with Tok::End. A single "=" is read as "==".
std::expected<std::vector<Token>, std::string> Tokenize(std::string_view text);

// How a token reads in messages: "==", "identifier Size", "end of expression".
std::string Describe(const Token& t);

}  // namespace platform::expr

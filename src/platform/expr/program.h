#pragma once
// The parsed form of an expression: nodes in one array, children by index.

#include <re2/re2.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/values/value.h"

namespace platform::expr {

enum class Op {
  Literal,
  Variable,
  ListLiteral,
  Not,
  Negate,
  And,
  Or,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  Match,
  NotMatch,
  In,
  Arithmetic,
  Add,
  Sub,
  Mul,
  Div,
  Mod,
};

struct Node {
  Op op = Op::Literal;
  values::Value literal;             // Literal
  std::string name;                  // Variable
  std::vector<int> children;         // operands, in order
  std::vector<Op> steps;             // Arithmetic: the operator between children i and i + 1, left to right
  std::shared_ptr<const RE2> regex;  // Match/NotMatch with a literal pattern, compiled once
  int depth = 1;
};

struct Program {
  std::vector<Node> nodes;
  int root = -1;
  std::vector<std::string> variables;
};

}  // namespace platform::expr

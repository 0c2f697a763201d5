/*
 * Builds an expression's node table by recursive descent over its tokens, one function per
 * precedence level from ParseOr down to ParsePrimary. Each node goes through Add after its
 * children, so a child's index is always smaller than its parent's, and the root is the last node
 * added. Two limits apply to deep input: Add refuses nodes deeper than kMaxDepth, and the Guard
 * counter bounds the recursion itself, which parentheses deepen without adding nodes.
 * Expression::Parse ties tokenizing, parsing and the finished Program together.
 */
#include <utility>

#include "platform/expr/expression.h"
#include "platform/expr/lexer.h"
#include "platform/expr/program.h"

namespace platform::expr {

namespace {

using values::Value;

class Parser {
 public:
  Parser(std::vector<Token> tokens, Program& program) : toks_(std::move(tokens)), prog_(program) {}

  // Any token left after a whole expression is an error, and a stray ")" is reported as
  // unbalanced.
  std::expected<int, std::string> Run() {
    auto root = ParseOr();
    if (!root) return root;
    if (Cur().kind != Tok::End) {
      if (Cur().kind == Tok::RParen) return Fail("unbalanced parenthesis");
      return Fail("unexpected " + Describe(Cur()));
    }
    return root;
  }

 private:
  const Token& Cur() const { return toks_[pos_]; }
  bool Accept(Tok k) {
    if (Cur().kind != k) return false;
    ++pos_;
    return true;
  }
  // Messages point at the current token, counted from 1.
  std::unexpected<std::string> Fail(const std::string& what) const {
    return std::unexpected(what + " at position " + std::to_string(Cur().pos + 1));
  }

  // A node's depth is one more than its deepest child; the new node's index is returned.
  std::expected<int, std::string> Add(Node n) {
    for (int c : n.children) n.depth = std::max(n.depth, prog_.nodes[static_cast<size_t>(c)].depth + 1);
    if (n.depth > Expression::kMaxDepth) return Fail("expression nested too deeply");
    prog_.nodes.push_back(std::move(n));
    return static_cast<int>(prog_.nodes.size() - 1);
  }

  // a || b || c and a && b && c become one node each, so long chains add no depth.
  std::expected<int, std::string> ParseOr() { return ParseChain(Tok::Or, Op::Or, &Parser::ParseAnd); }
  std::expected<int, std::string> ParseAnd() { return ParseChain(Tok::And, Op::And, &Parser::ParseCompare); }

  std::expected<int, std::string> ParseChain(Tok tok, Op op,
                                             std::expected<int, std::string> (Parser::*next)()) {
    // Without the operator after the first operand, that operand itself is returned and no node is
    // made.
    auto first = (this->*next)();
    if (!first || Cur().kind != tok) return first;
    Node n;
    n.op = op;
    n.children.push_back(*first);
    while (Accept(tok)) {
      auto rhs = (this->*next)();
      if (!rhs) return rhs;
      n.children.push_back(*rhs);
    }
    return Add(std::move(n));
  }

  static bool CompareOp(Tok t, Op& op) {
    switch (t) {
      case Tok::Eq:
        op = Op::Eq;
        return true;
      case Tok::Ne:
        op = Op::Ne;
        return true;
      case Tok::Lt:
        op = Op::Lt;
        return true;
      case Tok::Le:
        op = Op::Le;
        return true;
      case Tok::Gt:
        op = Op::Gt;
        return true;
      case Tok::Ge:
        op = Op::Ge;
        return true;
      case Tok::Match:
        op = Op::Match;
        return true;
      case Tok::NotMatch:
        op = Op::NotMatch;
        return true;
      case Tok::In:
        op = Op::In;
        return true;
      default:
        return false;
    }
  }

  std::expected<int, std::string> ParseCompare() {
    auto lhs = ParseSum();
    if (!lhs) return lhs;
    Op op;
    // Comparisons group to the left: a == b == c compares the boolean a == b with c.
    while (CompareOp(Cur().kind, op)) {
      ++pos_;
      // After in, "(" starts a list literal, so x in (y) is a one-item list; otherwise the right
      // side is a sum, such as a name whose value is a list.
      auto rhs = op == Op::In && Cur().kind == Tok::LParen ? ParseListLiteral() : ParseSum();
      if (!rhs) return rhs;
      Node n;
      n.op = op;
      n.children = {*lhs, *rhs};
      // A literal text pattern is compiled here once, so a bad one fails at parse time, and the
      // node keeps it for every evaluation.
      if (op == Op::Match || op == Op::NotMatch) {
        const Node& pattern = prog_.nodes[static_cast<size_t>(*rhs)];
        if (pattern.op == Op::Literal && pattern.literal.kind() == values::Kind::Text) {
          RE2::Options options;
          options.set_log_errors(false);
          auto re = std::make_shared<const RE2>(pattern.literal.AsText(), options);
          // The position reported is that of the token after the pattern.
          if (!re->ok()) return Fail("invalid regular expression: " + re->error());
          n.regex = std::move(re);
        }
      }
      lhs = Add(std::move(n));
      if (!lhs) return lhs;
    }
    return lhs;
  }

  static bool SumOp(Tok t, Op& op) {
    switch (t) {
      case Tok::Plus:
        op = Op::Add;
        return true;
      case Tok::Minus:
        op = Op::Sub;
        return true;
      default:
        return false;
    }
  }

  static bool ProductOp(Tok t, Op& op) {
    switch (t) {
      case Tok::Star:
        op = Op::Mul;
        return true;
      case Tok::Slash:
        op = Op::Div;
        return true;
      case Tok::Percent:
        op = Op::Mod;
        return true;
      default:
        return false;
    }
  }

  // a + b - c and a * b / c become one node each, worked out left to right, so long sums add no depth.
  std::expected<int, std::string> ParseSum() {
    return ParseArithmetic(&Parser::SumOp, &Parser::ParseProduct);
  }
  std::expected<int, std::string> ParseProduct() {
    return ParseArithmetic(&Parser::ProductOp, &Parser::ParseUnary);
  }

  std::expected<int, std::string> ParseArithmetic(bool (*isOp)(Tok, Op&),
                                                  std::expected<int, std::string> (Parser::*next)()) {
    auto first = (this->*next)();
    Op op;
    if (!first || !isOp(Cur().kind, op)) return first;
    Node n;
    n.op = Op::Arithmetic;
    n.children.push_back(*first);
    // children has one more entry than steps: a - b + c gives children a, b, c and steps Sub, Add.
    while (isOp(Cur().kind, op)) {
      ++pos_;
      auto rhs = (this->*next)();
      if (!rhs) return rhs;
      n.children.push_back(*rhs);
      n.steps.push_back(op);
    }
    return Add(std::move(n));
  }

  // ( item, item, ... ) after `in`
  std::expected<int, std::string> ParseListLiteral() {
    Guard guard(*this);
    if (depth_ > Expression::kMaxDepth) return Fail("expression nested too deeply");
    // Consumes the "(" that ParseCompare saw.
    Accept(Tok::LParen);
    Node n;
    n.op = Op::ListLiteral;
    // "()" is an empty list; each item is a full expression, so (a || b, 1) is allowed.
    if (!Accept(Tok::RParen)) {
      while (true) {
        auto item = ParseOr();
        if (!item) return item;
        n.children.push_back(*item);
        if (Accept(Tok::RParen)) break;
        // A trailing comma fails on the next item: (1,) reports an unexpected ")".
        if (!Accept(Tok::Comma)) {
          if (Cur().kind == Tok::End) return Fail("missing closing parenthesis");
          return Fail("expected \",\" or \")\" but found " + Describe(Cur()));
        }
      }
    }
    return Add(std::move(n));
  }

  // Raises the recursion depth for its scope and lowers it again on every return path.
  struct Guard {
    explicit Guard(Parser& p) : p(p) { ++p.depth_; }
    ~Guard() { --p.depth_; }
    Parser& p;
  };

  std::expected<int, std::string> ParseUnary() {
    Guard guard(*this);
    // Every parenthesis, unary operator and list literal passes through a guard, which bounds
    // recursion that node depth misses.
    if (depth_ > Expression::kMaxDepth) return Fail("expression nested too deeply");
    if (Accept(Tok::Not)) return Unary(Op::Not);
    if (Accept(Tok::Minus)) return Unary(Op::Negate);
    return ParsePrimary();
  }

  std::expected<int, std::string> Unary(Op op) {
    auto operand = ParseUnary();
    if (!operand) return operand;
    // inner points into prog_.nodes and is read only before the Add below, which can move the
    // nodes.
    const Node& inner = prog_.nodes[static_cast<size_t>(*operand)];
    // Fold the sign of a number literal into the literal.
    if (op == Op::Negate && inner.op == Op::Literal) {
      // -5 becomes a single literal -5 with no Negate node; INT64_MIN is left alone because its
      // negation does not fit, and ! is never folded.
      if (inner.literal.kind() == values::Kind::Int && inner.literal.AsInt() != INT64_MIN) {
        prog_.nodes[static_cast<size_t>(*operand)].literal = Value::Int(-inner.literal.AsInt());
        return operand;
      }
      if (inner.literal.kind() == values::Kind::Float) {
        prog_.nodes[static_cast<size_t>(*operand)].literal = Value::Float(-inner.literal.AsFloat());
        return operand;
      }
    }
    Node n;
    n.op = op;
    n.children = {*operand};
    return Add(std::move(n));
  }

  // Consumes the current token and adds a leaf holding v.
  std::expected<int, std::string> Literal(Value v) {
    ++pos_;
    Node n;
    n.literal = std::move(v);
    return Add(std::move(n));
  }

  std::expected<int, std::string> ParsePrimary() {
    const Token& t = Cur();
    switch (t.kind) {
      case Tok::Int:
        return Literal(Value::Int(t.i));
      case Tok::Float:
        return Literal(Value::Float(t.f));
      case Tok::String:
        return Literal(Value::Text(t.text));
      case Tok::True:
        return Literal(Value::Bool(true));
      case Tok::False:
        return Literal(Value::Bool(false));
      case Tok::Ident: {
        // A name followed by "(" is refused as a function call; the lookahead stays in range
        // because the last token is always End, never Ident.
        if (toks_[pos_ + 1].kind == Tok::LParen) return Fail("unknown function \"" + t.text + "\"");
        Node n;
        n.op = Op::Variable;
        n.name = t.text;
        // Each occurrence is recorded in order of appearance, which is what Variables returns.
        prog_.variables.push_back(t.text);
        ++pos_;
        return Add(std::move(n));
      }
      case Tok::LParen: {
        ++pos_;
        auto inner = ParseOr();
        if (!inner) return inner;
        if (!Accept(Tok::RParen)) {
          if (Cur().kind == Tok::End) return Fail("missing closing parenthesis");
          return Fail("expected \")\" but found " + Describe(Cur()));
        }
        // Parentheses add no node; the inner expression's index is returned directly.
        return inner;
      }
      case Tok::End:
        return Fail("unexpected end of expression");
      default:
        return Fail("unexpected " + Describe(t));
    }
  }

  std::vector<Token> toks_;
  // Index of the current token in toks_.
  size_t pos_ = 0;
  // Current recursion depth, kept by Guard.
  int depth_ = 0;
  Program& prog_;
};

}  // namespace

std::expected<Expression, Error> Expression::Parse(std::string_view text) {
  auto tokens = Tokenize(text);
  if (!tokens) return std::unexpected(Error{tokens.error()});
  // The program is held through a shared pointer, so copies of the Expression use the same nodes
  // and compiled patterns.
  auto program = std::make_shared<Program>();
  Parser parser(std::move(*tokens), *program);
  auto root = parser.Run();
  if (!root) return std::unexpected(Error{root.error()});
  program->root = *root;
  Expression e;
  e.program_ = std::move(program);
  return e;
}

const std::vector<std::string>& Expression::Variables() const {
  return program_->variables;
}

}  // namespace platform::expr

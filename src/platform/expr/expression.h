#pragma once
// Boolean filter expressions over named values.
//
//   Status == "ACTIVE" && (Memory >= 4 || ProcType =~ '^sha') && !Bootable
//   "net1" in Networks        Status in ("ACTIVE", "SHUTOFF")        CreationDate > "2024-05-01T00:00:00Z"
//
//   VlanID % 100 == 0        Memory * 1024 >= 8192 - Reserved        Name + "-x" == Label
//
// Operators, loosest first: ||, &&, the comparisons == != < <= > >= =~ !~ and in, then + and -,
// then * / and %, then ! and unary -. Literals: "..." and '...' texts, whole numbers,
// floating-point numbers, true, false. A single "=" is read as "==". No functions.
//
// Arithmetic works on numbers, and + also joins two texts. Whole numbers stay whole where the result
// is whole (a quotient that is not, and a result too large for a whole number, become floating-point);
// with a floating-point operand the result is floating-point; % keeps the sign of the left operand.
// Division or remainder by zero, and arithmetic on any other kinds, or a text with a number, are
// evaluation errors; arithmetic with null gives null, so a missing value compares as null does.
//
// Whole and floating-point numbers compare by value; a date-time
// compares with a date-time or with a text read as a date-time; null is equal only to null and is
// neither smaller nor larger than anything; lists, maps and records support == != and in. Regular
// expressions match anywhere in the text, in linear time. Comparing a text with a number, using a
// name that has no value, or giving && || ! something other than a boolean is an evaluation error.

#include <expected>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/value.h"

namespace platform::expr {

struct Error {
  std::string message;
};

// The values an expression is evaluated against, by name.
using Parameters = std::map<std::string, values::Value, std::less<>>;

struct Program;

class Expression {
 public:
  // Parses the text once. Nesting deeper than kMaxDepth fails, as does any text that is no
  // expression or that calls a function.
  static std::expected<Expression, Error> Parse(std::string_view text);

  // The names the expression uses, in order of appearance, repeats kept.
  const std::vector<std::string>& Variables() const;

  // The value of the expression: a boolean for a filter, though a name alone gives its value.
  std::expected<values::Value, Error> Evaluate(const Parameters& parameters) const;
  // The same against a map value (names as keys).
  std::expected<values::Value, Error> Evaluate(const values::Value& parameterMap) const;

  static constexpr int kMaxDepth = 200;

 private:
  Expression() = default;
  std::shared_ptr<const Program> program_;
};

}  // namespace platform::expr

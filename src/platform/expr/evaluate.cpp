/*
 * Evaluates a parsed expression program by walking its node table from the root, and fetches named
 * values through a lookup callback. Evaluator::Eval dispatches on each node's op. Comparisons go
 * through Compare, which relies on CompareNumbers and LooseEqual. Arithmetic chains go through
 * Chain and Arithmetic, which keep whole numbers whole through WholeResult and otherwise fall back
 * to FloatResult. Failures come back as an Error inside the expected result, and Shown renders the
 * offending values for the message. The two public Evaluate overloads differ only in how a name is
 * looked up.
 */
#include <cmath>
#include <functional>
#include <optional>

#include "platform/expr/expression.h"
#include "platform/expr/program.h"
#include "platform/values/sprintf.h"

namespace platform::expr {

namespace {

using values::Kind;
using values::Value;

using Result = std::expected<Value, Error>;
using Lookup = std::function<const Value*(std::string_view)>;

std::unexpected<Error> Fail(std::string message) {
  return std::unexpected(Error{std::move(message)});
}

// Operator spellings for error messages; Negate and Sub both read "-".
const char* OpText(Op op) {
  switch (op) {
    case Op::Eq:
      return "==";
    case Op::Ne:
      return "!=";
    case Op::Lt:
      return "<";
    case Op::Le:
      return "<=";
    case Op::Gt:
      return ">";
    case Op::Ge:
      return ">=";
    case Op::Match:
      return "=~";
    case Op::NotMatch:
      return "!~";
    case Op::In:
      return "in";
    case Op::And:
      return "&&";
    case Op::Or:
      return "||";
    case Op::Not:
      return "!";
    case Op::Negate:
      return "-";
    case Op::Add:
      return "+";
    case Op::Sub:
      return "-";
    case Op::Mul:
      return "*";
    case Op::Div:
      return "/";
    case Op::Mod:
      return "%";
    default:
      return "?";
  }
}

// A value in a message is its type name and its value, cut to 61 characters plus "..." when longer
// than 64; a text is quoted with %q after the cut.
std::string Shown(const Value& v) {
  // A text is quoted as it is (quoting escapes its control characters), so nothing is escaped twice.
  std::string text = v.kind() == Kind::Text ? v.AsText() : values::Sprintf("%v", v);
  if (text.size() > 64) text = text.substr(0, 61) + "...";
  return values::TypeName(v) + " " + (v.kind() == Kind::Text ? values::Sprintf("%q", text) : text);
}

bool IsNumber(const Value& v) {
  return v.kind() == Kind::Int || v.kind() == Kind::Float;
}

// -1, 0, 1, or 2 when unordered (NaN).
int CompareNumbers(const Value& a, const Value& b) {
  // Both whole: compared exactly, and the bool from > supplies 1 or 0.
  if (a.kind() == Kind::Int && b.kind() == Kind::Int)
    return a.AsInt() < b.AsInt() ? -1 : a.AsInt() > b.AsInt();
  if (a.kind() == Kind::Float && b.kind() == Kind::Float) {
    double x = a.AsFloat(), y = b.AsFloat();
    if (std::isnan(x) || std::isnan(y)) return 2;
    return x < y ? -1 : x > y;
  }
  // A whole number against a floating-point one, compared exactly.
  bool swapped = a.kind() == Kind::Float;
  // i always holds the whole operand and d the floating one; r is i against d, negated at the end
  // when a was the floating one.
  int64_t i = swapped ? b.AsInt() : a.AsInt();
  double d = swapped ? a.AsFloat() : b.AsFloat();
  int r;
  if (std::isnan(d)) return 2;
  // At 2^63 and above every int64 is smaller, and below -2^63 every int64 is larger, so these
  // cases skip the conversion, which would be undefined out of range.
  if (d >= 9223372036854775808.0)
    r = -1;
  else if (d < -9223372036854775808.0)
    r = 1;
  else {
    // In range, whole parts decide first and the dropped fraction breaks ties: i=3, d=3.5 gives
    // t=3, equal whole parts, d>t, so r=-1; i=-3, d=-3.5 gives d<t, so r=1.
    double t = std::trunc(d);
    int64_t ti = static_cast<int64_t>(t);
    if (i != ti)
      r = i < ti ? -1 : 1;
    else
      r = d > t ? -1 : (d < t ? 1 : 0);
  }
  return swapped ? -r : r;
}

// Callers pass only a date-time or a text; the text is read by values::ParseDateTime, and its
// message becomes the error.
std::expected<values::DateTime, Error> AsDateTime(const Value& v) {
  if (v.kind() == Kind::DateTime) return v.AsDateTime();
  auto dt = values::ParseDateTime(v.AsText());
  if (!dt) return Fail(dt.error());
  return *dt;
}

// Equality that never fails: values of kinds that cannot be compared are different.
bool LooseEqual(const Value& a, const Value& b) {
  // Mixed kinds are equal by exact value, so 2 equals 2.0; NaN yields 2 and is therefore unequal
  // to everything, itself included.
  if (IsNumber(a) && IsNumber(b)) return CompareNumbers(a, b) == 0;
  bool aTime = a.kind() == Kind::DateTime, bTime = b.kind() == Kind::DateTime;
  // A text that does not read as a date-time makes the two unequal instead of failing.
  if ((aTime && (bTime || b.kind() == Kind::Text)) || (bTime && a.kind() == Kind::Text)) {
    auto x = AsDateTime(a), y = AsDateTime(b);
    return x && y && *x == *y;
  }
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::List: {
      const auto &x = a.AsList(), &y = b.AsList();
      if (x.size() != y.size()) return false;
      for (size_t i = 0; i < x.size(); ++i)
        if (!LooseEqual(x[i], y[i])) return false;
      return true;
    }
    case Kind::Map: {
      const auto &x = a.AsMap(), &y = b.AsMap();
      if (x.size() != y.size()) return false;
      // Entries are paired by position; keys must match exactly, values loosely.
      for (size_t i = 0; i < x.size(); ++i)
        if (x[i].first != y[i].first || !LooseEqual(x[i].second, y[i].second)) return false;
      return true;
    }
    case Kind::Record: {
      const auto &x = a.AsRecord(), &y = b.AsRecord();
      if (x.values.size() != y.values.size()) return false;
      // Records compare their values by position only.
      for (size_t i = 0; i < x.values.size(); ++i)
        if (!LooseEqual(x.values[i], y.values[i])) return false;
      return true;
    }
    default:
      // Texts, booleans and the remaining kinds use the value's own ==.
      return a == b;
  }
}

// c becomes -1, 0 or 1 for a against b, and the final switch turns it into the boolean for op.
Result Compare(Op op, const Value& a, const Value& b) {
  bool ordering = op != Op::Eq && op != Op::Ne;
  // null: equal only to null, never ordered
  if (a.IsNull() || b.IsNull()) {
    bool same = a.IsNull() && b.IsNull();
    if (op == Op::Eq) return Value::Bool(same);
    if (op == Op::Ne) return Value::Bool(!same);
    // Ordering with null is always false: null < 1 and null >= 1 both give false.
    return Value::Bool(false);
  }
  int c = 0;
  auto mismatch = [&] {
    return Fail("cannot compare " + Shown(a) + " with " + Shown(b) + " using " + OpText(op));
  };
  if (IsNumber(a) && IsNumber(b)) {
    c = CompareNumbers(a, b);
    // A NaN operand is unordered, so only != is true; x == x is false when x is NaN.
    if (c == 2) return Value::Bool(op == Op::Ne);
  } else if ((a.kind() == Kind::DateTime && (b.kind() == Kind::DateTime || b.kind() == Kind::Text)) ||
             (b.kind() == Kind::DateTime && a.kind() == Kind::Text)) {
    // An unreadable text fails the comparison here, whereas LooseEqual treats it as unequal.
    auto x = AsDateTime(a);
    if (!x) return std::unexpected(x.error());
    auto y = AsDateTime(b);
    if (!y) return std::unexpected(y.error());
    c = *x < *y ? -1 : (*y < *x ? 1 : 0);
  } else if (a.kind() == Kind::Text && b.kind() == Kind::Text) {
    // Texts order by their bytes, as std::string::compare does.
    int r = a.AsText().compare(b.AsText());
    c = r < 0 ? -1 : r > 0;
  } else if (a.kind() != b.kind()) {
    // Different kinds, such as a text and a number, are an error even for == and !=.
    return mismatch();
  } else if (ordering) {
    return mismatch();  // booleans, lists, maps and records have no order
  } else {
    // Same kind without an order: only == and != reach here.
    c = LooseEqual(a, b) ? 0 : 1;
  }
  switch (op) {
    case Op::Eq:
      return Value::Bool(c == 0);
    case Op::Ne:
      return Value::Bool(c != 0);
    case Op::Lt:
      return Value::Bool(c < 0);
    case Op::Le:
      return Value::Bool(c <= 0);
    case Op::Gt:
      return Value::Bool(c > 0);
    default:
      // Op::Ge; Match, NotMatch and In are handled by the evaluator and never reach Compare.
      return Value::Bool(c >= 0);
  }
}

double AsDouble(const Value& v) {
  return v.kind() == Kind::Int ? static_cast<double>(v.AsInt()) : v.AsFloat();
}

// a op b on whole numbers, when the result is a whole number that fits (b is not 0).
std::optional<int64_t> WholeResult(Op op, int64_t a, int64_t b) {
  // nullopt means the whole-number result would overflow or is not whole; the caller then redoes
  // the step in floating point.
  int64_t r = 0;
  switch (op) {
    case Op::Add:
      return __builtin_add_overflow(a, b, &r) ? std::nullopt : std::optional(r);
    case Op::Sub:
      return __builtin_sub_overflow(a, b, &r) ? std::nullopt : std::optional(r);
    case Op::Mul:
      return __builtin_mul_overflow(a, b, &r) ? std::nullopt : std::optional(r);
    case Op::Div:
      // INT64_MIN / -1 would overflow, and its negation does not fit either, so that case goes to
      // floating point.
      if (b == -1) return a == INT64_MIN ? std::nullopt : std::optional(-a);
      // Only an exact quotient stays whole: 8 / 2 gives 4, while 7 / 2 gives nullopt and becomes
      // 3.5.
      return a % b == 0 ? std::optional(a / b) : std::nullopt;
    default:
      // Mod: anything % -1 is 0, returned directly because INT64_MIN % -1 would overflow;
      // otherwise % keeps the sign of a, so -7 % 3 is -1.
      return b == -1 ? 0 : a % b;
  }
}

double FloatResult(Op op, double a, double b) {
  switch (op) {
    case Op::Add:
      return a + b;
    case Op::Sub:
      return a - b;
    case Op::Mul:
      return a * b;
    case Op::Div:
      return a / b;
    default:
      // std::fmod also keeps the sign of a, matching the whole-number case.
      return std::fmod(a, b);
  }
}

Result Arithmetic(Op op, const Value& a, const Value& b) {
  // Null on either side gives null, which a surrounding comparison then treats by the null rules.
  if (a.IsNull() || b.IsNull()) return Value();
  if (op == Op::Add && a.kind() == Kind::Text && b.kind() == Kind::Text)
    return Value::Text(a.AsText() + b.AsText());
  if (!IsNumber(a) || !IsNumber(b)) {
    return Fail(std::string("operator ") + OpText(op) + " needs " +
                (op == Op::Add ? "two numbers or two texts" : "numbers") + ", not " + Shown(a) + " and " +
                Shown(b));
  }
  // Checked before any division; AsDouble covers 0 and 0.0 alike, so 5 % 0.0 is an error rather
  // than NaN.
  if ((op == Op::Div || op == Op::Mod) && AsDouble(b) == 0) return Fail("division by zero");
  if (a.kind() == Kind::Int && b.kind() == Kind::Int) {
    // When WholeResult declines, the operands are redone as doubles; INT64_MAX + 1, for example,
    // becomes a floating-point 2^63.
    if (auto whole = WholeResult(op, a.AsInt(), b.AsInt())) return Value::Int(*whole);
  }
  return Value::Float(FloatResult(op, AsDouble(a), AsDouble(b)));
}

// Recurses over node indexes and holds references to the program and the lookup, so it lives only
// as long as the Run call that makes it.
class Evaluator {
 public:
  Evaluator(const Program& p, const Lookup& lookup) : p_(p), lookup_(lookup) {}

  Result Eval(int index) {
    const Node& n = p_.nodes[static_cast<size_t>(index)];
    switch (n.op) {
      case Op::Literal:
        return n.literal;
      case Op::Variable: {
        const Value* v = lookup_(n.name);
        if (!v) return Fail("no value for \"" + n.name + "\"");
        return *v;
      }
      case Op::ListLiteral: {
        values::List items;
        items.reserve(n.children.size());
        // Items are evaluated in order, and the first failing item ends the list with its error.
        for (int c : n.children) {
          auto v = Eval(c);
          if (!v) return v;
          items.push_back(std::move(*v));
        }
        return Value::MakeList(std::move(items));
      }
      case Op::Not: {
        auto v = Boolean(n.children[0], n.op);
        if (!v) return std::unexpected(v.error());
        return Value::Bool(!*v);
      }
      case Op::Negate: {
        auto v = Eval(n.children[0]);
        // Errors and null pass through unchanged, so negating null gives null.
        if (!v || v->IsNull()) return v;
        if (v->kind() == Kind::Int && v->AsInt() != INT64_MIN) return Value::Int(-v->AsInt());
        // INT64_MIN has no whole negation, so its negation becomes floating point.
        if (v->kind() == Kind::Int) return Value::Float(-static_cast<double>(v->AsInt()));
        if (v->kind() == Kind::Float) return Value::Float(-v->AsFloat());
        return Fail("operator - needs a number, not " + Shown(*v));
      }
      case Op::And:
      case Op::Or: {
        // || stops at the first true and && at the first false; later operands are not evaluated,
        // so their errors go unreported. With no stop, || gives false and && gives true.
        bool stopOn = n.op == Op::Or;
        for (int c : n.children) {
          auto v = Boolean(c, n.op);
          if (!v) return std::unexpected(v.error());
          if (*v == stopOn) return Value::Bool(stopOn);
        }
        return Value::Bool(!stopOn);
      }
      case Op::Arithmetic:
        return Chain(n);
      case Op::Match:
      case Op::NotMatch:
        return Match(n);
      case Op::In:
        return In(n);
      default: {
        // Comparisons: both operands are evaluated, left first, before Compare sees them.
        auto a = Eval(n.children[0]);
        if (!a) return a;
        auto b = Eval(n.children[1]);
        if (!b) return b;
        return Compare(n.op, *a, *b);
      }
    }
  }

 private:
  // Evaluates a node that must give a boolean; op is named in the error when it does not.
  std::expected<bool, Error> Boolean(int index, Op op) {
    auto v = Eval(index);
    if (!v) return std::unexpected(v.error());
    if (v->kind() != Kind::Bool)
      return Fail(std::string("operator ") + OpText(op) + " needs booleans, not " + Shown(*v));
    return v->AsBool();
  }

  // Left to right; a run of texts joined by + is put together once, so long runs take linear time.
  Result Chain(const Node& n) {
    auto acc = Eval(n.children[0]);
    std::string joined;
    bool joining = false;
    // The loop ends early when Arithmetic fails, leaving that error in acc.
    for (size_t i = 0; acc && i < n.steps.size(); ++i) {
      auto rhs = Eval(n.children[i + 1]);
      if (!rhs) return rhs;
      // "a" + "b" + "c" appends into joined without building "ab" as a value; a later step of
      // another kind first turns joined back into acc.
      if (n.steps[i] == Op::Add && acc->kind() == Kind::Text && rhs->kind() == Kind::Text) {
        // joined is assigned, not appended to, when a run starts, because the previous run may
        // have moved it out.
        if (!joining) joined = acc->AsText();
        joining = true;
        joined += rhs->AsText();
        continue;
      }
      if (joining) acc = Value::Text(std::move(joined));
      joining = false;
      acc = Arithmetic(n.steps[i], *acc, *rhs);
    }
    // A run of texts still open at the end is the result.
    if (acc && joining) return Value::Text(std::move(joined));
    return acc;
  }

  // True when the pattern matches somewhere in the text, and flipped for !~.
  Result Match(const Node& n) {
    bool negate = n.op == Op::NotMatch;
    auto text = Eval(n.children[0]);
    if (!text) return text;
    // A null text matches nothing: =~ gives false and !~ gives true.
    if (text->IsNull()) return Value::Bool(negate);
    if (text->kind() != Kind::Text)
      return Fail(std::string("operator ") + OpText(n.op) + " needs a text, not " + Shown(*text));
    // The parser compiles a literal text pattern once; any other pattern is evaluated and compiled
    // on every evaluation.
    std::shared_ptr<const RE2> re = n.regex;
    if (!re) {
      auto pattern = Eval(n.children[1]);
      if (!pattern) return pattern;
      if (pattern->kind() != Kind::Text)
        return Fail(std::string("operator ") + OpText(n.op) + " needs a text pattern, not " +
                    Shown(*pattern));
      RE2::Options options;
      // A bad pattern is reported in the returned message instead of being logged by RE2.
      options.set_log_errors(false);
      re = std::make_shared<const RE2>(pattern->AsText(), options);
      if (!re->ok()) return Fail("invalid regular expression: " + re->error());
    }
    return Value::Bool(RE2::PartialMatch(text->AsText(), *re) != negate);
  }

  Result In(const Node& n) {
    auto item = Eval(n.children[0]);
    if (!item) return item;
    auto list = Eval(n.children[1]);
    if (!list) return list;
    // The list is checked before the item, so a right side that is not a list is an error even
    // when the item is null.
    if (list->IsNull()) return Value::Bool(false);
    if (list->kind() != Kind::List) return Fail("operator in needs a list on its right, not " + Shown(*list));
    if (item->IsNull()) return Value::Bool(false);
    // Elements match through LooseEqual, so 2 in (2.0) is true and elements of other kinds never
    // cause an error.
    for (const Value& e : list->AsList())
      if (LooseEqual(*item, e)) return Value::Bool(true);
    return Value::Bool(false);
  }

  const Program& p_;
  const Lookup& lookup_;
};

Result Run(const Program& p, const Lookup& lookup) {
  Evaluator e(p, lookup);
  return e.Eval(p.root);
}

}  // namespace

std::expected<Value, Error> Expression::Evaluate(const Parameters& parameters) const {
  // Parameters uses std::less<>, so the string_view name finds its entry without building a
  // string.
  Lookup lookup = [&](std::string_view name) -> const Value* {
    auto it = parameters.find(name);
    return it == parameters.end() ? nullptr : &it->second;
  };
  return Run(*program_, lookup);
}

std::expected<Value, Error> Expression::Evaluate(const Value& parameterMap) const {
  // A null result from Entry is reported as a name with no value.
  Lookup lookup = [&](std::string_view name) { return parameterMap.Entry(name); };
  return Run(*program_, lookup);
}

}  // namespace platform::expr

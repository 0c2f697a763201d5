/*
 * Exercises the expression language from parsing through evaluation. Each test parses a text with
 * Expression::Parse and then evaluates the result against named values, usually the fixed bindings
 * built by Record. The Table test only sorts each outcome into true, false, evaluation error or
 * parse error. Arithmetic instead compares the printed type and value returned by ValueOf, so
 * between them they pin down both the boolean rules and the exact values and error texts. The
 * remaining tests cover the variable list a parsed expression reports, evaluation against a map
 * value, and whether oversized or deeply nested input is refused or finishes in bounded time.
 */
#include "platform/expr/expression.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/values/schema.h"
#include "platform/values/sprintf.h"

namespace pv = platform::values;
using platform::expr::Expression;
using platform::expr::Parameters;
using pv::Value;

namespace {

// A one-field record type whose ToValue turns it into a record value, so the bindings can hold a
// record and a list of records.
struct License {
  bool IBMi = false;
  Value ToValue() const {
    // The schema named "License" maps the field IBMi to the member, and Make reads *this through
    // that mapping.
    return pv::RecordSchema<License>("License").Field("IBMi", &License::IBMi).Make(*this);
  }
};

// Builds the bindings most cases evaluate against, fresh on each call; there is one value of each
// kind an operator may meet: text, int, float, written number, bool, list, date-time, absent value
// and record.
Parameters Record() {
  // The +02:00 offset makes this instant 11:00 UTC, which is why the table expects CreationDate ==
  // "2024-05-20T11:00:00Z" to be true.
  auto created = pv::ParseDateTime("2024-05-20T13:00:00.000+02:00");
  // PlacementGroup is bound to a default-constructed Value, which the absent-value cases rely on;
  // Pairs nests an empty list inside a list to test deep equality; Records holds one License
  // record so that Licenses in Records finds it.
  return {
      {"Status", Value::Text("ACTIVE")},
      {"ServerName", Value::Text("web-01")},
      {"Memory", Value::Float(4.5)},
      {"Processors", Value::Int(2)},
      {"Measured", Value::WrittenNumber("1.5e3", 1500)},  // a number kept as the service wrote it
      {"Bootable", Value::Bool(true)},
      {"Networks", Value::MakeList({Value::Text("n1"), Value::Text("n2")})},
      {"CreationDate", Value::Time(*created)},
      {"PlacementGroup", Value()},
      {"Licenses", License{true}.ToValue()},
      {"Pairs", Value::MakeList({Value::MakeList({Value::Text("a")}), Value::MakeList({})})},
      {"Records", Value::MakeList({License{true}.ToValue()})},
  };
}

// The four outcomes Outcome sorts an expression into.
enum Want { True, False, EvalError, ParseError };

struct Case {
  const char* expr;
  Want want;
};

// Gives each outcome a word so a mismatch prints readably; the default branch covers ParseError.
const char* Name(Want w) {
  switch (w) {
    case True:
      return "true";
    case False:
      return "false";
    case EvalError:
      return "evaluation error";
    default:
      return "parse error";
  }
}

// Parses, then evaluates, stopping at the first failure; detail receives the error message or the
// printed value, and the Table test appends it to its failure output.
Want Outcome(const char* text, const Parameters& params, std::string* detail) {
  auto e = Expression::Parse(text);
  if (!e) {
    *detail = e.error().message;
    return ParseError;
  }
  auto v = e->Evaluate(params);
  if (!v) {
    *detail = v.error().message;
    return EvalError;
  }
  *detail = pv::Sprintf("%v", *v);
  // A value that evaluates but is not a boolean, such as a bare Status or Processors, counts as an
  // evaluation error here, while detail still holds its printed value.
  if (v->kind() != pv::Kind::Bool) return EvalError;
  return v->AsBool() ? True : False;
}

// Each case states only which of the four outcomes it expects; exact values and messages are
// checked by the tests further down.
TEST(Expression, Table) {
  const Case cases[] = {
      // texts and numbers
      {"Status == \"ACTIVE\"", True},
      {"Status == 'ACTIVE'", True},
      {"Status = \"ACTIVE\"", True},
      {"Status != \"ACTIVE\"", False},
      {"ServerName < \"x\"", True},
      {"Processors == 2", True},
      {"Processors == 2.0", True},
      {"Processors < 2.5", True},
      {"Memory > 4", True},
      {"Memory >= 4.5 && Memory <= 4.5", True},
      {"Processors > -1", True},
      {"-Processors < 0", True},
      {"Processors == 99999999999999999999", False},
      {"Memory < 1e300", True},
      {"Measured == 1500", True},
      {"Measured == 1.5e3", True},
      {"Measured > 1499.5 && Measured < 1500.5", True},
      {"Measured in (1500)", True},
      {"Measured > Memory", True},
      // booleans and logic
      {"Bootable", True},
      {"!Bootable", False},
      {"Bootable == true", True},
      {"Bootable && Status == \"ACTIVE\" || false", True},
      {"false || Processors == 2 && Bootable", True},
      {"(false || Processors == 2) && !Bootable", False},
      {"true", True},
      {"1 == 1", True},
      // lists
      {"\"n2\" in Networks", True},
      {"\"n3\" in Networks", False},
      {"Status in (\"SHUTOFF\", \"ACTIVE\")", True},
      {"Processors in (1, 3)", False},
      {"Processors in (2.0)", True},
      {"Networks == Networks", True},
      {"Pairs == Pairs", True},
      {"Licenses in Records", True},
      {"Licenses == Licenses", True},
      // regular expressions: unanchored
      {"ServerName =~ \"eb-\"", True},
      {"ServerName =~ \"^web-[0-9]+$\"", True},
      {"ServerName !~ \"^db\"", True},
      {"ServerName =~ \"(a+)+$\"", False},
      // escapes of text literals: unknown ones reach the pattern as written
      {R"(ServerName =~ "^web-\d+$")", True},
      {R"(ServerName =~ '^web-\d+$')", True},
      {R"(ServerName =~ "^web-\\d+$")", True},
      {R"(ServerName =~ "^web\-\d\d$")", True},
      {R"(ServerName == "web\-01")", False},
      {R"("it's" == 'it\'s')", True},
      {R"('say "hi"' == "say \"hi\"")", True},
      {R"("a\\b" =~ "^a\\\\b$")", True},
      {"\"a\\tb\\n\" == 'a\tb\n'", True},
      // date-times, against each other and against text literals
      {"CreationDate == \"2024-05-20T11:00:00Z\"", True},
      {"CreationDate > \"2024-05-20T10:59:59Z\"", True},
      {"CreationDate < \"2024-05-20 10:00:00\"", False},
      {"\"2024-01-01T00:00\" < CreationDate", True},
      {"CreationDate == CreationDate", True},
      // absent values
      {"PlacementGroup == \"x\"", False},
      {"PlacementGroup != \"x\"", True},
      {"PlacementGroup < 3", False},
      {"PlacementGroup >= 3", False},
      {"PlacementGroup == PlacementGroup", True},
      {"PlacementGroup =~ \"x\"", False},
      {"PlacementGroup !~ \"x\"", True},
      {"\"x\" in PlacementGroup", False},
      // evaluation errors
      {"Status == 3", EvalError},
      {"Processors > \"2\"", EvalError},
      {"Unknown == 1", EvalError},
      {"status == \"ACTIVE\"", EvalError},
      {"Status", EvalError},
      {"Processors", EvalError},
      {"Status && true", EvalError},
      {"!Status", EvalError},
      {"PlacementGroup && true", EvalError},
      {"Bootable < true", EvalError},
      {"Networks < Networks", EvalError},
      {"Networks == \"n1\"", EvalError},
      {"CreationDate > \"yesterday\"", EvalError},
      {"Processors =~ \"2\"", EvalError},
      {"\"n1\" in Status", EvalError},
      {"-Status == 1", EvalError},
      // parse errors
      {"(", ParseError},
      {"(Status == \"x\"", ParseError},
      {"Status == \"x\")", ParseError},
      {"", ParseError},
      {"Status ==", ParseError},
      {"== 1", ParseError},
      {"Status == \"x", ParseError},
      {"len(Networks) > 1", ParseError},
      {"Status === 'x'", ParseError},
      {"a & b", ParseError},
      {"Size > 0x1F", ParseError},
      {"Status == #", ParseError},
      {"ServerName =~ \"(\"", ParseError},
      {"Status in (\"a\" \"b\")", ParseError},
      {"Status in (\"a\",", ParseError},
  };
  // Built once and shared by every case, since Outcome only reads the bindings.
  Parameters params = Record();
  for (const auto& c : cases) {
    std::string detail;
    Want got = Outcome(c.expr, params, &detail);
    // Comparing names rather than enum values makes a failure print words, followed by the
    // expression and its detail so the failing case can be found.
    EXPECT_EQ(Name(got), std::string(Name(c.want))) << c.expr << "  [" << detail << "]";
  }
}

// The value of an expression that parses and evaluates, printed with its type, or the error text.
std::string ValueOf(const std::string& text, const Parameters& params = Record()) {
  auto e = Expression::Parse(text);
  if (!e) return "parse error: " + e.error().message;
  auto v = e->Evaluate(params);
  if (!v) return "error: " + v.error().message;
  // Joins the type name and the %v print with a space; for example, Processors + 3 with Processors
  // bound to 2 gives "int64 5", and an absent result prints as "<nil> <nil>".
  return pv::TypeName(*v) + " " + pv::Sprintf("%v", *v);
}

// Pins the exact type of each result. 9 / 3 stays int64 while 7 / 2 becomes float64 3.5, and int64
// overflow such as 9223372036854775807 + 1 gives a float64 rather than wrapping around.
TEST(Expression, Arithmetic) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // each operator on whole numbers, and on floating-point ones
      {"Processors + 3", "int64 5"},
      {"Processors - 3", "int64 -1"},
      {"Processors * 3", "int64 6"},
      {"9 / 3", "int64 3"},
      {"7 / 2", "float64 3.5"},
      {"7 % 3", "int64 1"},
      {"-7 % 3", "int64 -1"},
      {"7 % -3", "int64 1"},
      {"Memory + 1", "float64 5.5"},
      {"Memory - 0.5", "float64 4"},
      {"Memory * 2", "float64 9"},
      {"Memory / 2", "float64 2.25"},
      {"Memory % 2", "float64 0.5"},
      {"-Memory % 2", "float64 -0.5"},
      // texts join with +
      {R"(ServerName + "-" + Status)", "string web-01-ACTIVE"},
      {R"("" + "")", "string "},
      // precedence: * / % above + -, both above the comparisons, unary minus above all of them
      {"1 + 2 * 3", "int64 7"},
      {"(1 + 2) * 3", "int64 9"},
      {"10 - 4 - 3", "int64 3"},
      {"12 / 2 / 3", "int64 2"},
      {"2 * 3 % 4", "int64 2"},
      {"10 - 2 * 3 + 1", "int64 5"},
      {"-2 * -3", "int64 6"},
      {"Processors - -1", "int64 3"},
      {"1 + 1 == 2", "bool true"},
      {"Processors * 2 > Memory && 7 % 2 == 1", "bool false"},
      {"1 + 2 in (3, 4)", "bool true"},
      {"Status in (\"AC\" + \"TIVE\")", "bool true"},
      // beyond whole numbers
      {"9223372036854775807 + 1", "float64 9.223372036854776e+18"},
      {"-9223372036854775807 - 2", "float64 -9.223372036854776e+18"},
      {"4294967296 * 4294967296", "float64 1.8446744073709552e+19"},
      {"(-9223372036854775807 - 1) / -1", "float64 9.223372036854776e+18"},
      {"(-9223372036854775807 - 1) % -1", "int64 0"},
      // an absent value stays absent, and compares as null does
      {"PlacementGroup + 1", "<nil> <nil>"},
      {"-PlacementGroup", "<nil> <nil>"},
      {"PlacementGroup * 2 > 1", "bool false"},
      // errors
      {"1 / 0", "error: division by zero"},
      {"1 % 0", "error: division by zero"},
      {"Memory / 0.0", "error: division by zero"},
      {"Memory % (Processors - 2)", "error: division by zero"},
      {R"(Status + 1)",
       R"(error: operator + needs two numbers or two texts, not string "ACTIVE" and int64 1)"},
      {R"(1 + "a")", R"(error: operator + needs two numbers or two texts, not int64 1 and string "a")"},
      {R"(Status - "A")", R"(error: operator - needs numbers, not string "ACTIVE" and string "A")"},
      {R"(Status * 2)", R"(error: operator * needs numbers, not string "ACTIVE" and int64 2)"},
      {"Bootable + 1", "error: operator + needs two numbers or two texts, not bool true and int64 1"},
      {"Networks + Networks",
       "error: operator + needs two numbers or two texts, not []string [n1 n2] and []string [n1 n2]"},
      {"CreationDate + 1",
       "error: operator + needs two numbers or two texts, not DateTime 2024-05-20T13:00:00.000+02:00 and "
       "int64 1"},
      {"1 + Nope", "error: no value for \"Nope\""},
      // what does not parse
      {"1 +", "parse error: unexpected end of expression at position 4"},
      {"* 2", "parse error: unexpected \"*\" at position 1"},
      {"1 ** 2", "parse error: unexpected \"*\" at position 4"},
      {"1 // 2", "parse error: unexpected \"/\" at position 4"},
      {"Processors +", "parse error: unexpected end of expression at position 13"},
  };
  // Each case evaluates against a fresh Record, the default argument of ValueOf.
  for (const auto& [text, want] : cases) EXPECT_EQ(ValueOf(text), want) << text;
}

// Variables lists each name in the order it appears, keeping repeats, so Status appears twice; the
// literals 'a', 'b' and 'x' add nothing.
TEST(Expression, VariablesInOrderWithRepeats) {
  auto e = Expression::Parse("Status == 'a' || (Memory > 2 && Status != \"b\") || 'x' in Networks");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Variables(), (std::vector<std::string>{"Status", "Memory", "Status", "Networks"}));
  // An expression made only of literals has an empty variable list.
  EXPECT_TRUE(Expression::Parse("true && 1 == 1")->Variables().empty());
}

// Positions count from 1 and an end-of-input error points one past the last character, so "("
// fails at position 2 and "(a" at 3.
TEST(Expression, ErrorTextsSayWhatIsWrong) {
  EXPECT_EQ(Expression::Parse("(").error().message, "unexpected end of expression at position 2");
  EXPECT_EQ(Expression::Parse("(a").error().message, "missing closing parenthesis at position 3");
  EXPECT_EQ(Expression::Parse("a)").error().message, "unbalanced parenthesis at position 2");
  EXPECT_EQ(Expression::Parse("f(1)").error().message, "unknown function \"f\" at position 1");
  auto e = Expression::Parse("Status == 3");
  // A type mismatch names the operator and both operands with their types and values.
  EXPECT_EQ(e->Evaluate(Record()).error().message, "cannot compare string \"ACTIVE\" with int64 3 using ==");
  EXPECT_EQ(Expression::Parse("Nope")->Evaluate(Record()).error().message, "no value for \"Nope\"");
}

// Evaluate also accepts a map Value, looking names up among its keys; 'db' matches "db1" because
// =~ is unanchored.
TEST(Expression, EvaluatesAgainstAMapValue) {
  auto e = Expression::Parse("Size > 10 && Name =~ 'db'");
  ASSERT_TRUE(e);
  Value params = Value::MakeMap(pv::Map{{"Size", Value::Int(20)}, {"Name", Value::Text("db1")}});
  auto v = e->Evaluate(params);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->AsBool());
}

TEST(Expression, HostileInputIsRefusedQuickly) {
  // deep nesting of every kind
  for (std::string open : {"(", "!", "-"}) {
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += open;
    deep += "true";
    EXPECT_FALSE(Expression::Parse(deep)) << open;
  }
  // 150 levels still parse, so the depth limit lies above 150 and at or below 20000.
  std::string nested = std::string(150, '(') + "true" + std::string(150, ')');
  EXPECT_TRUE(Expression::Parse(nested));
  std::string chain = "1";
  for (int i = 0; i < 300; ++i) chain += " == 1";
  // A chain of 300 == comparisons is refused, while the far longer chains of + - * and of && below
  // must parse.
  EXPECT_FALSE(Expression::Parse(chain));

  // long chains of && and || and of arithmetic stay flat; long runs of joined texts stay fast
  std::string sum = "0";
  // Each repeat nets zero: 1 * 1 binds first to give 1, then + 1 - 1 cancels, so the whole sum
  // stays int64 0.
  for (int i = 0; i < 20000; ++i) sum += " + 1 - 1 * 1";
  ASSERT_TRUE(Expression::Parse(sum));
  EXPECT_EQ(ValueOf(sum), "int64 0");
  std::string joined = "ServerName";
  for (int i = 0; i < 50000; ++i) joined += "+'x'";
  auto j = Expression::Parse(joined);
  ASSERT_TRUE(j);
  auto joinedValue = j->Evaluate(Record());
  ASSERT_TRUE(joinedValue);
  // ServerName is "web-01", 6 characters, plus one x for each of the 50000 joins.
  EXPECT_EQ(joinedValue->AsText().size(), 6u + 50000u);

  std::string wide = "true";
  for (int i = 0; i < 20000; ++i) wide += " && true";
  auto w = Expression::Parse(wide);
  ASSERT_TRUE(w);
  // Only literals appear, so empty bindings are enough.
  EXPECT_TRUE(w->Evaluate(Parameters{})->AsBool());

  // huge literals
  std::string digits(5000, '9');
  // 5000 nines exceed any int64, yet the literal still parses and Processors, bound to 2, compares
  // below it.
  auto big = Expression::Parse("Processors < " + digits);
  ASSERT_TRUE(big);
  EXPECT_TRUE(big->Evaluate(Record())->AsBool());
  // A text literal of 1 << 20, that is 1048576, characters must parse and compare.
  auto text = Expression::Parse("Status == \"" + std::string(1 << 20, 'x') + "\"");
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->Evaluate(Record())->AsBool());

  // a pattern that backtracking engines take exponential time on
  auto start = std::chrono::steady_clock::now();
  // Timing starts before the parse, so parsing plus matching 100000 a's with no final b must
  // together stay under two seconds.
  auto re = Expression::Parse("ServerName =~ \"^(a|a)*(a|a)*(a|a)*(a|a)*b$\"");
  ASSERT_TRUE(re);
  Parameters p{{"ServerName", Value::Text(std::string(100000, 'a'))}};
  EXPECT_FALSE(re->Evaluate(p)->AsBool());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  // a pattern built from a bound text is compiled at evaluation time
  auto dyn = Expression::Parse("ServerName =~ Pattern");
  Parameters q{{"ServerName", Value::Text("abc")}, {"Pattern", Value::Text("[")}};
  // The parse sees only a name; the pattern "[" cannot compile, so the failure surfaces from
  // Evaluate instead.
  EXPECT_FALSE(dyn->Evaluate(q));
}

}  // namespace

// The JSON syntax check and the reader that walks the checked text: what is accepted, what is
// refused and with which error, and the tokens the reader gives.

#include "platform/payload/json_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::payload::JsonReader;
using platform::payload::Token;

const std::string kFFFD = "\xEF\xBF\xBD";

// Puts depth copies of open, then inner, then depth copies of close. For example, Nested(2, '[',
// "1", ']') gives "[[1]]". The nesting cases and the bound test build their inputs this way.
std::string Nested(int depth, char open, std::string_view inner, char close) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// Gives the error text, or an empty string when Parse succeeds, so a table can write "accepted" as
// an empty expectation. allowTrailing defaults to false, which makes any text after the first
// value an error.
std::string ParseError(std::string_view text, bool allowTrailing = false) {
  auto r = JsonReader::Parse(text, allowTrailing);
  return r ? std::string() : r.error().text;
}

// Each case pairs an input with the exact message expected. Refusals read "invalid JSON: invalid
// character 'c' <where>", with unprintable bytes written as \xNN. Empty or all-blank input gives
// the bare "EOF". Input cut short after something has begun gives the end-of-input message.
TEST(JsonSyntax, AcceptsAndRefuses) {
  const std::string end = "invalid JSON: unexpected end of JSON input";
  // The bound is 1000 open containers. Nested(1001, ...).substr(0, 1001) is 1001 open brackets
  // with no closers, yet it expects this message and not the end-of-input one, so the check fires
  // as the 1001st container opens. Nested(999, '[', "{\"a\":1}") is exactly 1000 levels counting
  // the object, and adding [] inside it makes 1001.
  const std::string deep = "invalid JSON: nesting deeper than 1000 levels";
  struct Case {
    std::string text;
    std::string error;  // empty: accepted
  };
  // Only space, tab, CR and LF count as white space: form feed, vertical tab, a non-breaking space
  // and a byte order mark are all refused. Inside strings, raw control bytes below 0x20 are
  // refused, but DEL and bytes outside ASCII are accepted, even ones that form no valid UTF-8.
  // Outside strings, such bytes are refused. Numbers follow the strict grammar, so a leading zero,
  // a plus sign, a bare dot or a missing fraction digit fails.
  const std::vector<Case> cases = {
      // Values and white space.
      {"0", ""},
      {"-0", ""},
      {"-12.5e+3", ""},
      {"1E-2", ""},
      {"1e400", ""},
      {"-123456789012345678901234567890", ""},
      {"true", ""},
      {"\"\"", ""},
      {" \t\r\n{ \"a\" : [ 1 , null ] , \"b\":{}}\r\n ", ""},
      {"[[],{},[[]]]", ""},
      {"\"\x7F\"", ""},
      {std::string("\"\\u0000\""), ""},
      {"", "EOF"},
      {" \t\r\n", "EOF"},
      {"\f1", R"(invalid JSON: invalid character '\x0c' looking for beginning of value)"},
      {"\v1", R"(invalid JSON: invalid character '\x0b' looking for beginning of value)"},
      {"\xC2\xA0"
       "1",
       R"(invalid JSON: invalid character '\xc2' looking for beginning of value)"},
      // Cut short at each kind of place.
      {"[", end},
      {"[1", end},
      {"[1,", end},
      {"{", end},
      {"{\"a\"", end},
      {"{\"a\":", end},
      {"{\"a\":1", end},
      {"{\"a\":1,", end},
      {"\"abc", end},
      {"\"\\", end},
      {"\"\\u12", end},
      {"t", end},
      {"fals", end},
      {"-", end},
      {"1.", end},
      {"1e", end},
      {"1e+", end},
      {"1E-", end},
      // Literals.
      {"True", "invalid JSON: invalid character 'T' looking for beginning of value"},
      {"trUe", "invalid JSON: invalid character 'U' in literal true (expecting 'u')"},
      {"trux", "invalid JSON: invalid character 'x' in literal true (expecting 'e')"},
      {"nul1", "invalid JSON: invalid character '1' in literal null (expecting 'l')"},
      {"[fAlse]", "invalid JSON: invalid character 'A' in literal false (expecting 'a')"},
      {"undefined", "invalid JSON: invalid character 'u' looking for beginning of value"},
      {"NaN", "invalid JSON: invalid character 'N' looking for beginning of value"},
      // Numbers.
      {"01", "invalid JSON: invalid character '1' after top-level value"},
      {"[-01]", "invalid JSON: invalid character '1' after array element"},
      {"+1", "invalid JSON: invalid character '+' looking for beginning of value"},
      {".5", "invalid JSON: invalid character '.' looking for beginning of value"},
      {"-a", "invalid JSON: invalid character 'a' in numeric literal"},
      {"-.5", "invalid JSON: invalid character '.' in numeric literal"},
      {"1.e3", "invalid JSON: invalid character 'e' after decimal point in numeric literal"},
      {"[1.]", "invalid JSON: invalid character ']' after decimal point in numeric literal"},
      {"1ex", "invalid JSON: invalid character 'x' in exponent of numeric literal"},
      {"1e+-2", "invalid JSON: invalid character '-' in exponent of numeric literal"},
      {"1.5.3", "invalid JSON: invalid character '.' after top-level value"},
      {"0x10", "invalid JSON: invalid character 'x' after top-level value"},
      // Strings.
      {"\"a\x01\"", R"(invalid JSON: invalid character '\x01' in string literal)"},
      {"\"a\tb\"", R"(invalid JSON: invalid character '\x09' in string literal)"},
      {"\"a\nb\"", R"(invalid JSON: invalid character '\x0a' in string literal)"},
      {std::string("\"a\0b\"", 5), R"(invalid JSON: invalid character '\x00' in string literal)"},
      {"\"\\x\"", "invalid JSON: invalid character 'x' in string escape code"},
      {"\"\\'\"", R"(invalid JSON: invalid character '\'' in string escape code)"},
      {"\"\\U0041\"", "invalid JSON: invalid character 'U' in string escape code"},
      {std::string("\"\\\0\"", 4), R"(invalid JSON: invalid character '\x00' in string escape code)"},
      {"\"\\u12g4\"", R"(invalid JSON: invalid character 'g' in \u hexadecimal character escape)"},
      {"\"\\u\"", R"(invalid JSON: invalid character '"' in \u hexadecimal character escape)"},
      {"'a'", R"(invalid JSON: invalid character '\'' looking for beginning of value)"},
      // Objects and arrays.
      {"[1,]", "invalid JSON: invalid character ']' looking for beginning of value"},
      {"[,1]", "invalid JSON: invalid character ',' looking for beginning of value"},
      {"[1 2]", "invalid JSON: invalid character '2' after array element"},
      {"[1}", "invalid JSON: invalid character '}' after array element"},
      {"{\"a\":1,}", "invalid JSON: invalid character '}' looking for beginning of object key string"},
      {"{,}", "invalid JSON: invalid character ',' looking for beginning of object key string"},
      {"{1:2}", "invalid JSON: invalid character '1' looking for beginning of object key string"},
      {"{\"a\" 1}", "invalid JSON: invalid character '1' after object key"},
      {"{\"a\"}", "invalid JSON: invalid character '}' after object key"},
      {"{\"a\":}", "invalid JSON: invalid character '}' looking for beginning of value"},
      {"{\"a\":1 \"b\":2}", R"(invalid JSON: invalid character '"' after object key:value pair)"},
      {"{\"a\":1]", "invalid JSON: invalid character ']' after object key:value pair"},
      // What follows the value.
      {"[1]]", "invalid JSON: invalid character ']' after top-level value"},
      {"1 2", "invalid JSON: invalid character '2' after top-level value"},
      {"{} x", "invalid JSON: invalid character 'x' after top-level value"},
      {"\"a\"\"b\"", R"(invalid JSON: invalid character '"' after top-level value)"},
      {"null\\", R"(invalid JSON: invalid character '\' after top-level value)"},
      // Bytes outside ASCII: kept or replaced inside strings, refused outside them.
      {"\"\xF0\x9F\x98\x80\"", ""},
      {"\"\xFF\xC0\xAF\xED\xA0\x80\"", ""},
      {"\xFF", R"(invalid JSON: invalid character '\xff' looking for beginning of value)"},
      {"\xEF\xBB\xBF{}", R"(invalid JSON: invalid character '\xef' looking for beginning of value)"},
      {"[1]\xC3\xA9", R"(invalid JSON: invalid character '\xc3' after top-level value)"},
      {"{\"a\":1\xA0}", R"(invalid JSON: invalid character '\xa0' after object key:value pair)"},
      // Nesting.
      {Nested(1000, '[', "", ']'), ""},
      {Nested(1001, '[', "", ']'), deep},
      {Nested(1001, '[', "", ']').substr(0, 1001), deep},
      {Nested(999, '[', "{\"a\":1}", ']'), ""},
      {Nested(999, '[', "{\"a\":[]}", ']'), deep},
      {Nested(2000, '[', "1", ']'), deep},
  };
  // Only the first 40 bytes are printed on failure, so the nested cases, thousands of brackets
  // long, don't flood the output.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseError(c.text), c.error) << c.text.substr(0, 40);
  }
}

// With allowTrailing true, Parse still checks the first value in full but never reads what follows
// it, even bytes that would be invalid. The reader reaches kEnd right after that value.
TEST(JsonSyntax, TrailingTextAfterTheFirstValueIsLeftUnreadWhenAllowed) {
  // Each text is one whole value followed by something that strict mode refuses.
  for (std::string text : {"{} x", "[1]]", "1 2", "\"a\"\"b\"", "null\\", "true false", "{}\xFF", "0 ["}) {
    auto r = JsonReader::Parse(text, true);
    // gtest evaluates the streamed message only when the assertion fails, so r.error() is read
    // only on a failed result.
    ASSERT_TRUE(r) << text << ": " << r.error().text;
    while (r->Peek() != Token::kEnd) r->Advance();
    // Advance at kEnd is allowed and leaves the reader at kEnd.
    r->Advance();  // past the end stays there
    EXPECT_EQ(r->Peek(), Token::kEnd) << text;
  }
  // The first value must still be whole.
  EXPECT_EQ(ParseError("[1 x", true), "invalid JSON: invalid character 'x' after array element");
  // A first value cut short is still the end-of-input error when trailing text is allowed.
  EXPECT_EQ(ParseError("{\"a\":", true), "invalid JSON: unexpected end of JSON input");
  // Blank input still gives the bare "EOF" in lenient mode.
  EXPECT_EQ(ParseError(" \n", true), "EOF");
}

// With text after the first value allowed, a number ends where its grammar ends it, also when
// number characters follow ("1-2" is the number 1).
TEST(JsonSyntax, ANumberFirstValueEndsWhereTheCheckEndedIt) {
  struct Case {
    std::string text, want;
  };
  // The number token's text stops at the first character the grammar can't take. "0123" stops
  // after "0" because a leading zero can't be followed by digits, and "12e5e5" stops after the
  // first exponent. The next Peek is kEnd at once, so the rest is never read as a second value.
  for (const auto& c : std::vector<Case>{{"1-2", "1"},
                                         {"1.5.3", "1.5"},
                                         {"12e5e5", "12e5"},
                                         {"0123", "0"},
                                         {"-1+1", "-1"},
                                         {"0.5-", "0.5"}}) {
    auto r = JsonReader::Parse(c.text, true);
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(r->Peek(), Token::kNumber) << c.text;
    EXPECT_EQ(r->Text(), c.want) << c.text;
    r->Advance();
    EXPECT_EQ(r->Peek(), Token::kEnd) << c.text;
  }
}

// One token as Walk records it. text stays empty for tokens with no text, and count stays 0 except
// for the two begin tokens.
struct Step {
  Token kind;
  std::string text;       // of a string, key or number
  std::size_t count = 0;  // of an object or array
};

// Records every token from the reader's current position up to, but not including, kEnd, with one
// Advance per token. It asks Count only on kBeginObject and kBeginArray, and leaves r at kEnd.
std::vector<Step> Walk(JsonReader& r) {
  std::vector<Step> steps;
  for (; r.Peek() != Token::kEnd; r.Advance()) {
    const Token t = r.Peek();
    const bool container = t == Token::kBeginObject || t == Token::kBeginArray;
    // Text is copied because the view it returns only has to hold until the next Advance, as
    // DecodedTextHoldsUntilTheNextToken checks.
    steps.push_back({t, std::string(r.Text()), container ? r.Count() : 0});
  }
  return steps;
}

// This and PrintTo let EXPECT_EQ compare vectors of Step and print them on failure. gtest finds
// both by argument-dependent lookup in this namespace.
bool operator==(const Step& a, const Step& b) {
  return a.kind == b.kind && a.text == b.text && a.count == b.count;
}

// The token kind prints as its integer value.
void PrintTo(const Step& s, std::ostream* os) {
  *os << static_cast<int>(s.kind) << " \"" << s.text << "\" " << s.count;
}

// Count is the number of pairs in an object or elements in an array. The top object has 7 keys
// (id, n, o, e, m, plain and the empty key), "n" has 4 numbers, and the empty {} and [] give 0.
TEST(JsonReader, WalksTheTokensOfADocument) {
  const std::string text = R"({"id":"a\u00e9\n","n":[-0,1E+2,0.50e-1,12345678901234567890123],"o":{},"e":[],)"
                           R"("m":{"k\"ey":[true,false,null,[{}]]},"plain":"x y","":""})";
  auto r = JsonReader::Parse(text);
  ASSERT_TRUE(r) << r.error().text;
  const std::vector<Step> want = {
      {Token::kBeginObject, "", 7}, {Token::kKey, "id"},         {Token::kString, "a\xC3\xA9\n"},
      {Token::kKey, "n"},           {Token::kBeginArray, "", 4}, {Token::kNumber, "-0"},
      {Token::kNumber, "1E+2"},     {Token::kNumber, "0.50e-1"}, {Token::kNumber, "12345678901234567890123"},
      {Token::kEndArray, ""},       {Token::kKey, "o"},          {Token::kBeginObject, "", 0},
      {Token::kEndObject, ""},      {Token::kKey, "e"},          {Token::kBeginArray, "", 0},
      {Token::kEndArray, ""},       {Token::kKey, "m"},          {Token::kBeginObject, "", 1},
      {Token::kKey, "k\"ey"},       {Token::kBeginArray, "", 4}, {Token::kTrue, ""},
      {Token::kFalse, ""},          {Token::kNull, ""},          {Token::kBeginArray, "", 1},
      {Token::kBeginObject, "", 0}, {Token::kEndObject, ""},     {Token::kEndArray, ""},
      {Token::kEndArray, ""},       {Token::kEndObject, ""},     {Token::kKey, "plain"},
      {Token::kString, "x y"},      {Token::kKey, ""},           {Token::kString, ""},
      {Token::kEndObject, ""},
  };
  EXPECT_EQ(Walk(*r), want);
}

// A scalar document gives exactly one token, and the white space around a number is not part of
// its text.
TEST(JsonReader, ScalarsAtTheTopLevel) {
  struct Case {
    std::string text;
    Token kind;
    std::string want;
  };
  for (const auto& c : std::vector<Case>{{" -0 ", Token::kNumber, "-0"},
                                         {"1E+2\n", Token::kNumber, "1E+2"},
                                         {"null", Token::kNull, ""},
                                         {"\"s\"", Token::kString, "s"}}) {
    auto r = JsonReader::Parse(c.text);
    ASSERT_TRUE(r) << c.text;
    // Step's count defaults to 0, which matches the scalars.
    EXPECT_EQ(Walk(*r), (std::vector<Step>{{c.kind, c.want}})) << c.text;
  }
}

// Each raw body is tried alone as a string and also as both key and element in {raw:[raw]}. This
// holds key decoding and string decoding to the same results.
TEST(JsonReader, DecodesStrings) {
  struct Case {
    std::string raw;  // between the quotes
    std::string want;
  };
  // A high surrogate escape not followed by a low one becomes one replacement, and the next
  // character is kept. In raw bytes, each byte that starts no valid sequence is replaced on its
  // own. So the four-byte sequence cut after three bytes gives three replacements, and the four
  // bytes past U+10FFFF give four.
  const std::vector<Case> cases = {
      {R"(\"\\\/\b\f\n\r\t)", "\"\\/\b\f\n\r\t"},
      {R"(\u0041\u00e9\u20AC)", "A\xC3\xA9\xE2\x82\xAC"},
      {R"(\u0000)", std::string(1, '\0')},
      {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
      {R"(\ud83dx)", kFFFD + "x"},
      {"\xF0\x9F\x98\x80 \xC3\xA9", "\xF0\x9F\x98\x80 \xC3\xA9"},
      // Each byte that begins no valid sequence: a stray continuation byte, a cut sequence, an
      // overlong form, a surrogate, a code point past U+10FFFF.
      {"a\x80z", "a" + kFFFD + "z"},
      {"a\xF0\x9F\x98z", "a" + kFFFD + kFFFD + kFFFD + "z"},
      {"\xC0\xAF", kFFFD + kFFFD},
      {"\xE0\x80\xAF", kFFFD + kFFFD + kFFFD},
      {"\xED\xA0\x80", kFFFD + kFFFD + kFFFD},
      {"\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD},
      {"\xFF\xFE", kFFFD + kFFFD},
      {"\xC3", kFFFD},
      // Replaced bytes beside escapes and long plain runs.
      {"\xFF\\n" + std::string(20, 'x') + "\xC3\xA9\xC3",
       kFFFD + "\n" + std::string(20, 'x') + "\xC3\xA9" + kFFFD},
  };
  for (const auto& c : cases) {
    // In the second text the key appears before the string, so the loop below checks the key on
    // its way to the array element.
    for (const std::string& text : {"\"" + c.raw + "\"", "{\"" + c.raw + "\":[\"" + c.raw + "\"]}"}) {
      auto r = JsonReader::Parse(text);
      ASSERT_TRUE(r) << text << ": " << r.error().text;
      // Advances to the first kString, checking each key passed. For the bare string the first
      // token is already kString, so the body never runs.
      while (r->Peek() != Token::kString && r->Peek() != Token::kEnd) {
        if (r->Peek() == Token::kKey) {
          EXPECT_EQ(r->Text(), c.want) << text;
        }
        r->Advance();
      }
      ASSERT_EQ(r->Peek(), Token::kString) << text;
      EXPECT_EQ(r->Text(), c.want) << text;
    }
  }
}

// Text returns a view of the current token. Whether the string needed decoding or not, and whether
// short or long enough to leave the inline buffer, calling Text and Peek again must not disturb a
// view already taken. Only Advance may end it.
TEST(JsonReader, DecodedTextHoldsUntilTheNextToken) {
  // Decoded and plain strings one after another: each reads right while it is current.
  auto r =
      JsonReader::Parse(R"(["\u0061", "b", "\n\u00e9 long enough to leave the inline buffer", "\t", "x"])");
  ASSERT_TRUE(r);
  // Moves past the opening bracket to the first element.
  r->Advance();
  for (std::string_view want : {"a", "b", "\n\xC3\xA9 long enough to leave the inline buffer", "\t", "x"}) {
    ASSERT_EQ(r->Peek(), Token::kString);
    const std::string_view text = r->Text();
    EXPECT_EQ(r->Text(), want);
    EXPECT_EQ(r->Peek(), Token::kString);
    EXPECT_EQ(text, want);  // unchanged by Peek and Text
    r->Advance();
  }
  // After the five strings, the next token is the closing bracket.
  EXPECT_EQ(r->Peek(), Token::kEndArray);
}

// Parse hands the reader back inside a result, which is then moved and copied. The decoded text of
// the current token must move with the reader rather than point into the old object. The cases
// cover a short escape, a lone low surrogate escape, a replaced raw byte, and a 41-byte decoded
// text longer than the inline buffer.
TEST(JsonReader, ADecodedFirstTokenSurvivesTheMoveOutOfParse) {
  // Short texts live in the string's inline buffer, which moves with the reader.
  struct Case {
    std::string text, want;
  };
  const std::vector<Case> cases = {
      {R"("\n")", "\n"},
      {R"("\u00e9")", "\xC3\xA9"},
      {R"("\udc00")", kFFFD},
      {"\"\xFF\"", kFFFD},
      {"\"" + std::string(40, 'x') + "\\t\"", std::string(40, 'x') + "\t"},
  };
  for (const auto& c : cases) {
    auto parsed = JsonReader::Parse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->Text(), c.want) << c.text;
    JsonReader moved = std::move(*parsed);
    EXPECT_EQ(moved.Text(), c.want) << c.text;
    // A copy walks on its own: advancing it to kEnd leaves the moved reader on its string with the
    // same text.
    JsonReader copied = moved;
    copied.Advance();
    EXPECT_EQ(copied.Peek(), Token::kEnd);
    EXPECT_EQ(moved.Text(), c.want) << c.text;  // the copy walks on its own
  }
}

// With the reader on the first token of a value, SkipValue moves past that whole value, nested
// containers included. The next Peek is then the following key, or the closing brace after the
// last pair.
TEST(JsonReader, SkipValueLeavesTheNextSibling) {
  auto r = JsonReader::Parse(R"({"a":{"b":[1,{"c":"\u0064"}],"e":[]},"f":"\u0067","h":[[],[1]],"i":2})");
  ASSERT_TRUE(r);
  // Moves past the opening brace to the first key.
  r->Advance();
  std::vector<std::string> keys, after;
  while (r->Peek() == Token::kKey) {
    keys.emplace_back(r->Text());
    // Moves onto the value's first token, where SkipValue must start.
    r->Advance();
    r->SkipValue();
    // "}" records that no key followed the skipped value.
    after.push_back(r->Peek() == Token::kKey ? std::string(r->Text()) : "}");
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "f", "h", "i"}));
  EXPECT_EQ(after, (std::vector<std::string>{"f", "h", "i", "}"}));
  EXPECT_EQ(r->Peek(), Token::kEndObject);
  r->Advance();
  EXPECT_EQ(r->Peek(), Token::kEnd);
}

// Nested(1000, '[', "1,2", ']') sits exactly at the depth bound. Each of the outer 999 arrays
// holds one array, and the innermost holds the two numbers. So Count is 1 for 999 arrays and 2 for
// the last.
TEST(JsonReader, CountsAtTheNestingBound) {
  const std::string text = Nested(1000, '[', "1,2", ']');
  auto r = JsonReader::Parse(text);
  ASSERT_TRUE(r);
  std::size_t opened = 0, ones = 0;
  // The loop stops on the first token that is not kBeginArray, which is the number 1; ones adds
  // the bool as 0 or 1.
  for (; r->Peek() == Token::kBeginArray; r->Advance(), ++opened) ones += r->Count() == 1;
  EXPECT_EQ(opened, 1000u);
  EXPECT_EQ(ones, 999u);
  // One Advance from "1" reaches "2", because the comma gives no token of its own.
  r->Advance();  // past 1, to 2
  EXPECT_EQ(r->Text(), "2");
}

}  // namespace

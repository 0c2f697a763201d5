/*
 * Tests YAMLText, which writes one text as a YAML scalar, and EncodeYAML, which writes a whole
 * value. The cases show three quoting forms. Texts that a reader would take as a boolean, null,
 * number, timestamp or merge key, and texts that need escapes, get double quotes. Texts whose
 * characters have YAML meaning get single quotes, with inner single quotes doubled. Most
 * multi-line texts become block literals. Number and date forms are matched by pattern alone, so
 * impossible dates and integers of any length are quoted too.
 */
#include "quorva/util/renderer/yaml.h"

#include <gtest/gtest.h>

#include "records.h"

namespace quorva::util::renderer {
namespace {

using platform::values::From;
using platform::values::Value;

TEST(YAML, TextQuoting) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A dash, colon, question mark or hash needs quotes only when a space or the text's end follows
  // it, or for the hash at the start or after a space. So "- x", "a:", "? x" and "a #b" are
  // quoted, while "-x", "a:b", "?x" and "a#b" stay plain.
  const Case cases[] = {
      {"plain text", "plain text"},
      {"", "\"\""},
      // would read as something else
      {"yes", "\"yes\""},
      {"No", "\"No\""},
      {"on", "\"on\""},
      {"y", "\"y\""},
      {"true", "\"true\""},
      {"null", "\"null\""},
      {"~", "\"~\""},
      {"12", "\"12\""},
      {"-3", "\"-3\""},
      {"1.5", "\"1.5\""},
      {"1e+06", "\"1e+06\""},
      {".5", "\".5\""},
      {"0x1F", "\"0x1F\""},
      {"0o17", "\"0o17\""},
      {"0755", "\"0755\""},
      {"1_000", "\"1_000\""},
      {"+inf", "\"+inf\""},
      {".inf", "\".inf\""},
      {".NaN", "\".NaN\""},
      {"1:20", "\"1:20\""},
      {"190:20:30.15", "\"190:20:30.15\""},
      {"2024-05-20", "\"2024-05-20\""},
      {"2024-05-20T13:00:00.000Z", "\"2024-05-20T13:00:00.000Z\""},
      {"<<", "\"<<\""},
      // by their pattern alone, whatever the values: dates that do not exist, integers of any size
      {"2024-05-89", "\"2024-05-89\""},
      {"2024-13-01", "\"2024-13-01\""},
      {"2024-13-01 25:00:00", "\"2024-13-01 25:00:00\""},
      {"2024-1-1t99:99:99.5 Z", "\"2024-1-1t99:99:99.5 Z\""},
      {"0x1Fbbbbbbbbbbbbbbbbbbbbbbbb", "\"0x1Fbbbbbbbbbbbbbbbbbbbbbbbb\""},
      {"0xFFFFFFFFFFFFFFFFFF", "\"0xFFFFFFFFFFFFFFFFFF\""},
      {"-0b1010101010101010101010101010101010101010101010101010101010101010",
       "\"-0b1010101010101010101010101010101010101010101010101010101010101010\""},
      {"077777777777777777777777", "\"077777777777777777777777\""},
      {"123456789012345678901234567890", "\"123456789012345678901234567890\""},
      {"0b_", "\"0b_\""},
      {"0x_", "\"0x_\""},
      {"0_", "\"0_\""},
      {"1_", "\"1_\""},
      {"+0o7", "\"+0o7\""},
      {".", "\".\""},
      {"._", "\"._\""},
      {"-1._e+5", "\"-1._e+5\""},
      // look like numbers but are not
      {"1.2.3", "1.2.3"},
      {"10.0.0.1", "10.0.0.1"},
      {"0x", "0x"},
      {"0b", "0b"},
      {"0xg", "0xg"},
      {"12abc", "12abc"},
      {"1:60", "1:60"},
      {"inf", "inf"},
      {"v1.0", "v1.0"},
      {"2024-05-89dt", "2024-05-89dt"},
      {"2024-05", "2024-05"},
      {"20240-05-01", "20240-05-01"},
      {"1.5e", "1.5e"},
      // need quotes for their characters
      {"- x", "'- x'"},
      {"-", "'-'"},
      {"-x", "-x"},
      {"--- a", "'--- a'"},
      {"---x", "---x"},
      {"a: b", "'a: b'"},
      {"a:", "'a:'"},
      {"a:b", "a:b"},
      {"http://h/p", "http://h/p"},
      {"#tag", "'#tag'"},
      {"a #b", "'a #b'"},
      {"a#b", "a#b"},
      {"it's", "it's"},
      {"'q'", "'''q'''"},
      {"\"q\"", "'\"q\"'"},
      {"[x]", "'[x]'"},
      {"a, b", "a, b"},
      {"{x}", "'{x}'"},
      {"*ref", "'*ref'"},
      {"&a", "'&a'"},
      {"!t", "'!t'"},
      {"|", "'|'"},
      {">", "'>'"},
      {"%p", "'%p'"},
      {"@x", "'@x'"},
      {"`x", "'`x'"},
      {"? x", "'? x'"},
      {"?x", "?x"},
      {" lead", "' lead'"},
      {"trail ", "'trail '"},
      // only escapes carry these
      {"tab\there", "\"tab\\there\""},
      {"cr\r", "\"cr\\r\""},
      {"bell\x07", "\"bell\\a\""},
      {"bad\xff", "bad\xef\xbf\xbd"},
      {"caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xf0\x9f\x98\x80"},
      {"\xc2\x85", "\"\\N\""},
  };
  // Streaming c.in names the failing case in the failure message.
  for (const auto& c : cases) EXPECT_EQ(YAMLText(c.in), c.out) << c.in;
}

TEST(YAML, MultiLineTexts) {
  // The chomping mark follows the trailing newlines: none gives |-, one gives |, more give |+, and
  // each line is indented two spaces.
  EXPECT_EQ(YAMLText("a\nb"), "|-\n  a\n  b");
  EXPECT_EQ(YAMLText("a\nb\n"), "|\n  a\n  b");
  // With |+ the blank line is kept unindented, and the output holds one trailing newline fewer
  // than the text.
  EXPECT_EQ(YAMLText("a\n\nb\n\n"), "|+\n  a\n\n  b\n");
  // The second argument sets the indent, here 4; a first line that starts with a space makes the
  // header carry an indentation indicator.
  EXPECT_EQ(YAMLText(" a\nb", 4), "|2-\n     a\n    b");
  // A space before a line break or at the end, or a text that is a lone newline, falls back to a
  // double-quoted scalar with \n escapes.
  EXPECT_EQ(YAMLText("a \nb"), "\"a \\nb\"");
  EXPECT_EQ(YAMLText("a\nb "), "\"a\\nb \"");
  EXPECT_EQ(YAMLText("\n"), "\"\\n\"");
  // A true third argument forces the double-quoted form even for a text that could be a block.
  EXPECT_EQ(YAMLText("a\nb", 2, true), "\"a\\nb\"");

  Value v = Value::MakeMap(platform::values::Map{
      {"desc", Value::Text("line one\nline: two\n")},
      {"items", Value::MakeList({Value::Text("x\ny"), Value::Text("z")})},
  });
  // Inside a block "line: two" needs no quotes, and the block under a list item is indented two
  // spaces, as one under a key is.
  EXPECT_EQ(EncodeYAML(v), "desc: |\n  line one\n  line: two\nitems:\n- |-\n  x\n  y\n- z\n");
}

TEST(YAML, Nesting) {
  using renderer_test::Config;
  Value inner = Value::MakeList({Value::MakeList({Value::Text("a"), Value::Text("b")}), Value::MakeList({})});
  Value rec = From(Config{"a", "b", "c", "d"});
  Value v = Value::MakeMap(platform::values::Map{
      {"lists", inner},
      {"records", Value::MakeList({rec, Value::MakeMap(platform::values::Map{})})},
      {"deep", Value::MakeMap(platform::values::Map{{"r", rec}, {"l", Value::MakeList({Value::Int(1)})}})},
      {"yes", Value::Bool(true)},
  });
  // Keys come out sorted whatever order the map was built in, list items sit at their key's
  // indent, and an empty list and map print as [] and {}. The key "yes" is quoted just as the text
  // would be.
  EXPECT_EQ(EncodeYAML(v),
            "deep:\n"
            "  l:\n"
            "  - 1\n"
            "  r:\n"
            "    accountID: a\n"
            "    cloudID: b\n"
            "    cloudName: c\n"
            "    region: d\n"
            "lists:\n"
            "- - a\n"
            "  - b\n"
            "- []\n"
            "records:\n"
            "- accountID: a\n"
            "  cloudID: b\n"
            "  cloudName: c\n"
            "  region: d\n"
            "- {}\n"
            "\"yes\": true\n");
}

}  // namespace
}  // namespace quorva::util::renderer

/*
 * Tests the Formatter on records, lists, maps and bare values in the four format names it accepts:
 * table, csv, json and yaml. Each check goes through Format, which loads one value into a fresh
 * Formatter, formats it, and turns a failure into an "ERROR: " string, so output and errors are
 * compared the same way. The expectations pin exact bytes: column padding, CSV quoting, JSON
 * indentation and escapes, YAML quoting, float notation per format, and how absent, empty and
 * never-filled values differ.
 */
#include "quorva/util/renderer/formatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "records.h"

namespace quorva::util::renderer {
namespace {

using namespace renderer_test;
using platform::values::From;
using platform::values::Value;

// Returns either the text or the prefixed error, so a test can assert an exact failure message
// with EXPECT_EQ.
std::string Format(const Value& object, std::string_view format) {
  Formatter f;
  f.LoadObject(object);
  auto text = f.FormatObject(format);
  return text ? *text : "ERROR: " + text.error().Text();
}

// Positional fields, in the order the table columns show them: account, cloud ID, cloud name,
// region.
Config SampleConfig() {
  return {"acc1", "c-123", "my cloud", "us-east"};
}

// Each format takes the column name from its own tag. Table columns are padded to the wider of
// title and cells plus two: AccountID is nine wide, so acc1 gets seven spaces to reach eleven.
TEST(Formatter, ConfigRecordInEveryFormat) {
  Value cfg = From(SampleConfig());
  EXPECT_EQ(Format(cfg, "table"),
            "AccountID  CloudID  CloudName  Region   \n"
            "acc1       c-123    my cloud   us-east  \n");
  EXPECT_EQ(Format(cfg, "csv"), "account_id,cloud_id,cloud_name,region\nacc1,c-123,my cloud,us-east\n");
  EXPECT_EQ(Format(cfg, "json"),
            "{\n  \"accountID\": \"acc1\",\n  \"cloudID\": \"c-123\",\n  \"cloudName\": \"my cloud\",\n"
            "  \"region\": \"us-east\"\n}");
  EXPECT_EQ(Format(cfg, "yaml"), "accountID: acc1\ncloudID: c-123\ncloudName: my cloud\nregion: us-east\n");

  Config comma = SampleConfig();
  comma.CloudName = "east, primary";
  // Only the cell holding a comma is quoted.
  EXPECT_EQ(Format(From(comma), "csv"),
            "account_id,cloud_id,cloud_name,region\nacc1,c-123,\"east, primary\",us-east\n");
}

TEST(Formatter, FormatNamesAreExact) {
  Value cfg = From(SampleConfig());
  // Names match exactly: other case, a leading blank and the empty name all fail, and the name is
  // echoed back.
  for (const char* name : {"JSON", "Yaml", "text", "", " json"})
    EXPECT_EQ(Format(cfg, name), std::string("ERROR: unsupported format=") + name);
}

TEST(Formatter, ListsOfRecords) {
  std::vector<std::shared_ptr<Config>> list{
      std::make_shared<Config>(SampleConfig()),
      std::make_shared<Config>(Config{"a2", "c2", "n\xc3\xa9\xc3\xa9", "eu"})};
  Value v = From(list);
  // Padding counts characters, not bytes: the five-byte name pads as three wide, taking eight
  // spaces to reach the eleven-column width.
  EXPECT_EQ(Format(v, "table"),
            "AccountID  CloudID  CloudName  Region   \n"
            "acc1       c-123    my cloud   us-east  \n"
            "a2         c2       n\xc3\xa9\xc3\xa9        eu       \n");
  EXPECT_EQ(Format(v, "yaml"),
            "- accountID: acc1\n  cloudID: c-123\n  cloudName: my cloud\n  region: us-east\n"
            "- accountID: a2\n  cloudID: c2\n  cloudName: n\xc3\xa9\xc3\xa9\n  region: eu\n");
  EXPECT_EQ(
      Format(From(std::vector<Config>{SampleConfig()}), "json"),
      "[\n  {\n    \"accountID\": \"acc1\",\n    \"cloudID\": \"c-123\",\n    \"cloudName\": \"my cloud\",\n"
      "    \"region\": \"us-east\"\n  }\n]");
}

// Table, CSV and YAML show an empty list and an absent one alike; only JSON tells them apart, as
// [] against null.
TEST(Formatter, EmptyAndNeverFilledLists) {
  Value empty = From(std::vector<Config>{});
  Value never = From(std::optional<std::vector<Config>>{});
  struct Case {
    const Value& v;
    const char* format;
    const char* want;
  };
  const Case cases[] = {
      {empty, "table", ""}, {empty, "csv", ""}, {empty, "json", "[]"},   {empty, "yaml", "[]\n"},
      {never, "table", ""}, {never, "csv", ""}, {never, "json", "null"}, {never, "yaml", "[]\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.format), c.want) << c.format;

  Pool p{"p1", 2, std::nullopt, {}, "cl"};
  // JSON writes the absent members as null but leaves out the empty labels map; YAML and CSV show
  // both as empty containers.
  EXPECT_EQ(Format(From(p), "json"),
            "{\n  \"name\": \"p1\",\n  \"size\": 2,\n  \"members\": null,\n  \"cloudID\": \"cl\"\n}");
  EXPECT_EQ(Format(From(p), "yaml"), "name: p1\nsize: 2\nmembers: []\nlabels: {}\ncloudID: cl\n");
  EXPECT_EQ(Format(From(p), "csv"), "name,size,members,labels,cloud_id\np1,2,[],{},cl\n");
  // Once members holds an empty list, JSON writes [] instead of null.
  p.Members = std::vector<std::string>{};
  EXPECT_NE(Format(From(p), "json").find("\"members\": []"), std::string::npos);
}

TEST(Formatter, DashTitleLeavesOnlyTheTable) {
  Pool p{"p1", 1e6, std::vector<std::string>{"a", "b"}, {{"z", "1"}, {"a", "x y"}}, "cloud-9"};
  Value v = From(p);
  // The cloud ID has no table column, although CSV, YAML and JSON write it; labels print sorted by
  // key.
  EXPECT_EQ(Format(v, "table"),
            "Name  Size   Members  Labels          \n"
            "p1    1e+06  [a b]    {a: x y, z: 1}  \n");
  EXPECT_EQ(Format(v, "csv"),
            "name,size,members,labels,cloud_id\np1,1e+06,[a b],\"{a: x y, z: 1}\",cloud-9\n");
  EXPECT_EQ(Format(v, "yaml"),
            "name: p1\nsize: 1e+06\nmembers:\n- a\n- b\nlabels:\n  a: x y\n  z: \"1\"\ncloudID: cloud-9\n");
  EXPECT_EQ(Format(v, "json"),
            "{\n  \"name\": \"p1\",\n  \"size\": 1000000,\n  \"members\": [\n    \"a\",\n    \"b\"\n  ],\n"
            "  \"labels\": {\n    \"a\": \"x y\",\n    \"z\": \"1\"\n  },\n  \"cloudID\": \"cloud-9\"\n}");
}

// Cells and YAML switch to exponent form for 0.00001 and from 1e6 up, while JSON keeps plain
// digits for 0.00001 and 2.5e7 and uses an exponent only for 1e-7 and 1e21.
TEST(Formatter, FloatsAtTheExponentBounds) {
  struct Case {
    double f;
    const char* cell;
    const char* json;
  };
  const Case cases[] = {
      {0.0001, "0.0001", "0.0001"},
      {0.00001, "1e-05", "0.00001"},
      {1e-7, "1e-07", "1e-7"},
      {999999, "999999", "999999"},
      {1e6, "1e+06", "1000000"},
      {2.5e7, "2.5e+07", "25000000"},
      {1e21, "1e+21", "1e+21"},
      {0.25, "0.25", "0.25"},
      {2, "2", "2"},
      {-1.5e-300, "-1.5e-300", "-1.5e-300"},
  };
  for (const auto& c : cases) {
    Value v = From(Pool{"p", c.f, std::nullopt, {}, ""});
    // Each search includes the neighbouring delimiters, so only the whole size value matches.
    EXPECT_NE(Format(v, "csv").find(std::string("\np,") + c.cell + ","), std::string::npos) << c.f;
    EXPECT_NE(Format(v, "yaml").find(std::string("size: ") + c.cell + "\n"), std::string::npos) << c.f;
    EXPECT_NE(Format(v, "json").find(std::string("\"size\": ") + c.json + ",\n"), std::string::npos) << c.f;
  }
  Value inf = From(Pool{"p", std::numeric_limits<double>::infinity(), std::nullopt, {}, ""});
  // JSON cannot hold infinity, so the whole format fails, while YAML and the table still print the
  // value.
  EXPECT_EQ(Format(inf, "json"), "ERROR: json: unsupported value: +Inf");
  EXPECT_NE(Format(inf, "yaml").find("size: .inf\n"), std::string::npos);
  EXPECT_NE(Format(inf, "table").find("+Inf"), std::string::npos);
}

TEST(Formatter, JSONEscapesAndNesting) {
  Disk d{"<ssd> & \"fast\"\n\x01\xff", 5, std::make_shared<Config>(SampleConfig())};
  EXPECT_EQ(
      Format(From(d), "json"),
      "{\n  \"diskType\": \"\\u003cssd\\u003e \\u0026 \\\"fast\\\"\\n\\u0001\\ufffd\",\n  \"sizeGB\": 5,\n"
      "  \"owner\": {\n    \"accountID\": \"acc1\",\n    \"cloudID\": \"c-123\",\n    \"cloudName\": \"my "
      "cloud\",\n"
      "    \"region\": \"us-east\"\n  }\n}");
  // The empty disk type is left out, while the unset size and owner are written as null.
  EXPECT_EQ(Format(From(Disk{}), "json"), "{\n  \"sizeGB\": null,\n  \"owner\": null\n}");
}

TEST(Formatter, PayloadModelInYAMLUsesLowerCaseFieldNames) {
  Disk d{"ssd", 5, std::make_shared<Config>(SampleConfig())};
  // This record's YAML keys are its lower-cased field names, while the nested Config keeps its
  // camelCase keys.
  EXPECT_EQ(Format(From(d), "yaml"),
            "disktype: ssd\nsizegb: 5\nowner:\n  accountID: acc1\n  cloudID: c-123\n  cloudName: my cloud\n"
            "  region: us-east\n");
  // YAML writes the empty disk type as "" where JSON left it out.
  EXPECT_EQ(Format(From(Disk{}), "yaml"), "disktype: \"\"\nsizegb: null\nowner: null\n");
  // tables fall back on the json name
  EXPECT_EQ(Format(From(Disk{}), "csv"), "diskType,sizeGB,owner\n,,\n");
}

TEST(Formatter, CellTexts) {
  // The parsed time keeps its +02:00 offset and is shown with milliseconds in the cell.
  auto dt = platform::values::ParseDateTime("2024-05-20T13:00:00.5+02:00");
  Value nested = Value::MakeMap(platform::values::Map{{"k", Value::Int(1)}});
  // The a- to f- prefixes fix the column order, since map columns come out sorted by key.
  Value v = Value::MakeMap(platform::values::Map{
      {"a-list", Value::MakeList({Value::Text("x"), Value::Float(1e-5), Value::Bool(true)})},
      {"b-record", From(SampleConfig())},
      {"c-nested", Value::MakeList({nested})},
      {"d-null", Value()},
      {"e-time", Value::Time(*dt)},
      {"f-empty-map", Value::NilMap()},
  });
  // Cell forms, traced: a list as items in brackets separated by blanks, a record as its values in
  // braces, a nested map as map[k:1], null as an empty cell, and an empty map as {}.
  EXPECT_EQ(Format(v, "csv"),
            "a-list,b-record,c-nested,d-null,e-time,f-empty-map\n"
            "[x 1e-05 true],{acc1 c-123 my cloud us-east},[map[k:1]],,2024-05-20T13:00:00.500+02:00,{}\n");
}

TEST(Formatter, MapCellsAndOpenFields) {
  Event e{{{"a", "1"}, {"a b", "2"}},
          Value::MakeMap(platform::values::Map{{"k", Value::Text("v")}, {"j", Value::Int(2)}})};
  // entries sorted as texts: "a b: 2" comes before "a: 1"; a map in an open field takes the nested form
  EXPECT_EQ(Format(From(e), "table"), "labels          metadata      \n{a b: 2, a: 1}  map[j:2 k:v]  \n");
  // A plain text in the open field prints as itself, and only the labels cell is quoted because it
  // holds a comma.
  e.Metadata = Value::Text("plain");
  EXPECT_EQ(Format(From(e), "csv"), "labels,metadata\n\"{a b: 2, a: 1}\",plain\n");
}

TEST(Formatter, CSVQuotesOnlyWhatNeedsIt) {
  // Quotes and commas force quoting, with inner quotes doubled; a backslash, apostrophe, colon or
  // leading dash does not.
  Config c{"say \"hi\"", "a\\b", "a,b", "it's: -x"};
  EXPECT_EQ(Format(From(c), "csv"),
            "account_id,cloud_id,cloud_name,region\n\"say \"\"hi\"\"\",a\\b,\"a,b\",it's: -x\n");
}

// Control characters in a cell (C0, DEL, C1) and bytes that are not UTF-8 show escaped in tables and
// CSV: a text cannot repaint the terminal, move the cursor or start a row of its own.
TEST(Formatter, ControlCharactersInCellsShowEscaped) {
  struct Case {
    const char* text;
    const char* cell;
  };
  const Case cases[] = {
      {"a\x1b[31mRED\r\nX", "a\\x1b[31mRED\\r\\nX"},
      {"tab\there", "tab\\there"},
      {"bell\a back\b feed\f vt\v nul", "bell\\a back\\b feed\\f vt\\v nul"},
      {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
      {"c1 \xc2\x80 \xc2\x85 \xc2\x9b[2J \xc2\x9f", "c1 \\u0080 \\u0085 \\u009b[2J \\u009f"},
      {"stray \x9b[2J \xff", "stray \\x9b[2J \\xff"},
      {"caf\xc3\xa9 \xc2\xa0 \xe2\x80\xa8 \xf0\x9f\x98\x80",
       "caf\xc3\xa9 \xc2\xa0 \xe2\x80\xa8 \xf0\x9f\x98\x80"},
      {"back\\slash 'q'", "back\\slash 'q'"},
  };
  for (const Case& c : cases) {
    Config cfg{c.text, "c", "n", "r"};
    const std::string cell = c.cell;
    const std::string table = Format(From(cfg), "table");
    // Exactly two newlines show no escaped text started a row of its own.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 2) << table;
    // The escaped cell is followed directly by the two-space gap, so the column width is worked
    // out from the escaped text.
    EXPECT_EQ(table.substr(table.find('\n') + 1, cell.size() + 2), cell + "  ") << table;
    EXPECT_EQ(Format(From(cfg), "csv"), "account_id,cloud_id,cloud_name,region\n" + cell + ",c,n,r\n")
        << c.text;
  }
  // inside lists and maps, and in titles taken from map keys
  Value m = Value::MakeMap(platform::values::Map{
      {"k\x1b", Value::MakeList({Value::Text("a\nb")})},
      {"m", Value::MakeMap(platform::values::Map{{"x\ry", Value::Text("\x1b")}})},
  });
  // The escaped cells carry no raw newline, so CSV leaves them unquoted.
  EXPECT_EQ(Format(m, "csv"), "k\\x1b,m\n[a\\nb],{x\\ry: \\x1b}\n");
  // JSON and YAML escape as their grammars say
  Config esc{"a\x1b[31m\r\n", "\xc2\x9b", "c", "d"};
  EXPECT_NE(Format(From(esc), "json").find(R"("accountID": "a\u001b[31m\r\n")"), std::string::npos);
  // YAML quotes both values, writing ESC as \e and the C1 control as \x9B.
  EXPECT_NE(Format(From(esc), "yaml").find("accountID: \"a\\e[31m\\r\\n\"\ncloudID: \"\\x9B\"\n"),
            std::string::npos)
      << Format(From(esc), "yaml");
}

TEST(Formatter, UnsupportedShapesFailInTablesOnly) {
  Value texts = Value::MakeList({Value::Text("a")});
  // Rows need records or maps: a list of plain texts, or a null value, fails in tables and CSV,
  // while YAML still writes it.
  EXPECT_EQ(Format(texts, "table"), "ERROR: cannot write a list holding string as rows");
  EXPECT_EQ(Format(Value(), "csv"), "ERROR: cannot write <nil> as rows");
  EXPECT_EQ(Format(texts, "yaml"), "- a\n");
}

TEST(Formatter, OutcomeMapsAreOneRow) {
  Value m = From(
      std::map<std::string, std::string>{{"message", "Pool p scheduled for deletion."}, {"NameOrID", "p"}});
  // A map of texts makes one row, its keys sorted bytewise with upper case first, so NameOrID
  // comes before message.
  EXPECT_EQ(Format(m, "yaml"), "NameOrID: p\nmessage: Pool p scheduled for deletion.\n");
  EXPECT_EQ(Format(m, "table"),
            "NameOrID  message                         \np         Pool p scheduled for deletion.  \n");
  EXPECT_EQ(Format(m, "json"),
            "{\n  \"NameOrID\": \"p\",\n  \"message\": \"Pool p scheduled for deletion.\"\n}");
}

}  // namespace
}  // namespace quorva::util::renderer

/*
 * Checks how ToText, ToBool and ToTextList read an optional JSON value: scalars become text, only
 * true and certain truth words count as true, and arrays or white-space-separated strings become
 * lists. Null, objects, arrays where a scalar is wanted, and absent values give empty text, false
 * or an empty list.
 */
#include "quorva/userprefs/convert.h"

#include <gtest/gtest.h>

namespace quorva::userprefs {
namespace {

// Wraps the parsed value in an optional so the tables can put absent values beside present ones.
std::optional<Json> J(const char* text) {
  return Json::parse(text);
}

TEST(ToText, StringsNumbersAndBooleansReadAsText) {
  struct Case {
    std::optional<Json> value;
    const char* want;
  } cases[] = {
      {J(R"("abc")"), "abc"}, {J("42"), "42"},      {J("-3"), "-3"}, {J("1.5"), "1.5"},  {J("true"), "true"},
      {J("null"), ""},        {J("{\"a\":1}"), ""}, {J("[1]"), ""},  {std::nullopt, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.want) << (c.value ? c.value->dump() : "none");
}

// Case matters: "T", "True" and "TRUE" are true, but "tRUE" and "yes" are false, and so is the
// number 1.
TEST(ToBool, OnlyBooleansAndTruthWordsCount) {
  for (const char* on : {"\"1\"", "\"t\"", "\"T\"", "\"TRUE\"", "\"true\"", "\"True\"", "true"}) {
    EXPECT_TRUE(ToBool(J(on))) << on;
  }
  for (const char* off : {"\"0\"", "\"f\"", "\"FALSE\"", "\"false\"", "false", "\"\"", "\"yes\"", "\"tRUE\"",
                          "1", "0", "null", "{}", "[true]"}) {
    EXPECT_FALSE(ToBool(J(off))) << off;
  }
  EXPECT_FALSE(ToBool(std::nullopt));
}

TEST(ToTextList, ArraysAndWhiteSpaceSeparatedStrings) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ToTextList(J(R"(["error", "info"])")), (V{"error", "info"}));
  EXPECT_EQ(ToTextList(J(R"([1, true, "x"])")), (V{"1", "true", "x"}));
  EXPECT_EQ(ToTextList(J(R"("error warning")")), (V{"error", "warning"}));
  // Tabs, line breaks and leading or trailing blanks all separate words and never become empty
  // items.
  EXPECT_EQ(ToTextList(J(R"("  error\t\nwarning  ")")), (V{"error", "warning"}));
  EXPECT_EQ(ToTextList(J(R"("")")), V{});
  EXPECT_EQ(ToTextList(J("3")), V{});
  EXPECT_EQ(ToTextList(std::nullopt), V{});
}

}  // namespace
}  // namespace quorva::userprefs

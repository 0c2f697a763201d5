/*
 * Tests how ParseFlags reads command-line words into the flags of a FlagSet seen through a
 * FlagView. Parsing writes each value and a "given" mark into the Flag objects the set handed out,
 * and returns either the leftover positional words or an error text. Because parsing leaves that
 * state behind, every case builds a fresh Fixture or FlagSet. The cases cover long and short
 * forms, clustered shorthands, the "--" terminator, list values read as one CSV line, the exact
 * error texts, and FirstPositional, which finds the first word that no flag consumes.
 */
#include <gtest/gtest.h>

#include "platform/cli/flagset.h"
#include "platform/values/quote.h"

using namespace platform::cli;

namespace {

// The Flag references point into set, so set must be declared first. The view holds &set, so a
// copied Fixture would keep viewing the original set; each test therefore builds its Fixture in
// place.
struct Fixture {
  FlagSet set;
  // The arguments are the long name, the shorthand, the default and the usage text; error texts
  // name the flag as "-c, --count".
  Flag& name = set.String("name", "n", "", "a name");
  Flag& quiet = set.Bool("quiet", "q", false, "no questions");
  Flag& all = set.Bool("all", "a", false, "everything");
  Flag& count = set.Int("count", "c", 0, "how many");
  Flag& size = set.Float("size", "s", 0, "how big");
  Flag& tags = set.StringList("tag", "t", {}, "tags");
  FlagView view{{&set}};
};

// words is the input and positional is what ParseFlags should return. The other fields are the
// expected values of name, quiet, all and count afterwards.
struct ParseCase {
  std::vector<std::string> words;
  std::vector<std::string> positional;
  std::string name;
  bool quiet, all;
  long count;
};

}  // namespace

TEST(ParseFlags, AcceptsEveryGnuForm) {
  // In "-qanx", q and a are booleans that take no value, so the cluster goes on to n, which takes
  // the rest "x". In "-qc 7", c ends the cluster, so it takes the next word. "0x1F" reads as 31.
  // After "--", every word is positional. A lone "-" is positional too, but it can still be a
  // flag's value.
  const std::vector<ParseCase> cases = {
      {{"a", "--name", "x", "b"}, {"a", "b"}, "x", false, false, 0},
      {{"--name=x"}, {}, "x", false, false, 0},
      {{"-n", "x"}, {}, "x", false, false, 0},
      {{"-nx"}, {}, "x", false, false, 0},
      {{"-n=x"}, {}, "x", false, false, 0},
      {{"-qa"}, {}, "", true, true, 0},
      {{"-qanx", "w"}, {"w"}, "x", true, true, 0},
      {{"-qc", "7"}, {}, "", true, false, 7},
      {{"--count", "0x1F"}, {}, "", false, false, 31},
      {{"--quiet=false"}, {}, "", false, false, 0},
      {{"w1", "--", "--name", "-q"}, {"w1", "--name", "-q"}, "", false, false, 0},
      {{"-", "--name", "-"}, {"-"}, "-", false, false, 0},
  };
  for (const auto& c : cases) {
    Fixture f;
    auto r = ParseFlags(f.view, c.words);
    // ASSERT stops the case on a parse failure, because dereferencing r below needs a value.
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*r, c.positional) << c.words[0];
    EXPECT_EQ(f.name.String(), c.name) << c.words[0];
    EXPECT_EQ(f.quiet.Bool(), c.quiet) << c.words[0];
    EXPECT_EQ(f.all.Bool(), c.all) << c.words[0];
    EXPECT_EQ(f.count.Int(), c.count) << c.words[0];
  }
}

// Changed means the flag appeared on the command line, not that its value differs from the default
// false.
TEST(ParseFlags, GivenFalseStillCountsAsGiven) {
  Fixture f;
  ASSERT_TRUE(ParseFlags(f.view, {"--quiet=false"}));
  EXPECT_TRUE(f.quiet.Changed());
  EXPECT_FALSE(f.quiet.Bool());
  EXPECT_FALSE(f.all.Changed());
}

TEST(ParseFlags, ListsReplaceTheDefaultThenAppend) {
  FlagSet set;
  Flag& tags = set.StringList("tag", "t", {"d"}, "tags");
  // The first given value replaces the default {"d"} instead of adding to it. "a,b" splits into
  // two items, while the quoted "c,d" stays one item. DefValue still renders the original default
  // as "[d]".
  ASSERT_TRUE(ParseFlags(FlagView{{&set}}, {"--tag", "a,b", "-t", "\"c,d\""}));
  EXPECT_EQ(tags.StringList(), (std::vector<std::string>{"a", "b", "c,d"}));
  EXPECT_EQ(tags.DefValue(), "[d]");
}

TEST(ParseFlags, ListValuesAreReadAsOneCsvLine) {
  using Items = std::vector<std::string>;
  // An empty value gives no items, not one empty item. A trailing comma adds an empty item. Spaces
  // around fields are kept. A doubled quote inside a quoted field becomes one quote.
  const std::vector<std::pair<std::string, Items>> accepted = {
      {"", {}},
      {"a", {"a"}},
      {"a,b", {"a", "b"}},
      {"a,", {"a", ""}},
      {",", {"", ""}},
      {" a , b", {" a ", " b"}},
      {R"("a")", {"a"}},
      {R"("a,b",c)", {"a,b", "c"}},
      {R"("say ""hi""",x)", {R"(say "hi")", "x"}},
      {R"("")", {""}},
      {R"(a,"")", {"a", ""}},
  };
  for (const auto& [value, items] : accepted) {
    FlagSet set;
    Flag& list = set.StringList("spp", "s", {}, "pools");
    ASSERT_TRUE(ParseFlags(FlagView{{&set}}, {"--spp", value})) << value;
    EXPECT_EQ(list.StringList(), items) << value;
  }
  // Columns count characters of the value from 1. In x,"a,b the quote that opens the second field
  // is character 3. In a, "b the field starts with a space, so the quote at character 4 sits
  // inside an unquoted field.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {R"("a)", "quoted field not closed, opened at column 1"},
      {R"(x,"a,b)", "quoted field not closed, opened at column 3"},
      {R"("a"x)", "text after the closing quote at column 4"},
      {R"("a" ,b)", "text after the closing quote at column 4"},
      {R"(a"b)", "quote in unquoted field at column 2"},
      {R"(a, "b")", "quote in unquoted field at column 4"},
      {"a\nb", "line break at column 2"},
      {"\"a\nb\"", "line break at column 3"},
      {"a\r", "line break at column 2"},
  };
  for (const auto& [value, why] : refused) {
    FlagSet set;
    Flag& list = set.StringList("spp", "s", {"d"}, "pools");
    auto r = ParseFlags(FlagView{{&set}}, {"--spp", value});
    ASSERT_FALSE(r) << value;
    EXPECT_EQ(r.error(),
              "invalid argument " + platform::values::Quote(value) + " for \"-s, --spp\" flag: " + why);
    EXPECT_EQ(list.StringList(), Items{"d"});
  }
}

TEST(ParseFlags, WholeListValuesKeepTheirCommasAndQuotes) {
  FlagSet set;
  // Whole makes each given value a single item, so commas do not split it and an unclosed quote is
  // no error.
  Flag& volumes = set.StringList("volume", "v", {}, "volumes").Whole();
  ASSERT_TRUE(ParseFlags(FlagView{{&set}}, {"--volume", "a,b", "-v", R"("c)"}));
  EXPECT_EQ(volumes.StringList(), (std::vector<std::string>{"a,b", R"("c)"}));
}

TEST(ParseFlags, ReportsErrorsWithTheirTexts) {
  // In "-qx", q is accepted first and the error names only the unknown letter, as -x. Three
  // leading dashes are a syntax error rather than an unknown flag.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "unknown flag: --bogus"},
      {{"-x"}, "unknown shorthand flag: 'x' in -x"},
      {{"-qx"}, "unknown shorthand flag: 'x' in -x"},
      {{"--name"}, "flag needs an argument: --name"},
      {{"-n"}, "flag needs an argument: 'n' in -n"},
      {{"--count", "ten"},
       "invalid argument \"ten\" for \"-c, --count\" flag: strconv.ParseInt: parsing \"ten\": invalid "
       "syntax"},
      {{"--count=99999999999999999999"},
       "invalid argument \"99999999999999999999\" for \"-c, --count\" flag: strconv.ParseInt: parsing "
       "\"99999999999999999999\": value out of range"},
      {{"--size", "1.5x"},
       "invalid argument \"1.5x\" for \"-s, --size\" flag: strconv.ParseFloat: parsing \"1.5x\": invalid "
       "syntax"},
      {{"--quiet=maybe"},
       "invalid argument \"maybe\" for \"-q, --quiet\" flag: strconv.ParseBool: parsing \"maybe\": invalid "
       "syntax"},
      {{"---x"}, "bad flag syntax: ---x"},
  };
  for (const auto& [words, text] : cases) {
    Fixture f;
    auto r = ParseFlags(f.view, words);
    ASSERT_FALSE(r) << words[0];
    EXPECT_EQ(r.error(), text);
  }
}

// The result is an index into words, or -1 when nothing qualifies. In "-qn x list", n ends the
// cluster and consumes x, so list is at 2. After "--", the answer is -1 even though list follows.
TEST(FirstPositional, SkipsTheValuesOfFlags) {
  Fixture f;
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{"list"}, 0},       {{"-n", "x", "list"}, 2},  {{"--name", "x", "list"}, 2}, {{"--name=x", "list"}, 1},
      {{"-q", "list"}, 1}, {{"-qn", "x", "list"}, 2}, {{"-nx", "list"}, 1},         {{"--", "list"}, -1},
      {{"-q"}, -1},
  };
  for (const auto& [words, index] : cases) EXPECT_EQ(FirstPositional(f.view, words), index) << words[0];
}

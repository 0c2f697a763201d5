#include <gtest/gtest.h>

#include "platform/cli/flagset.h"

using namespace platform::cli;

namespace {

struct Fixture {
  FlagSet set;
  Flag& name = set.String("name", "n", "", "a name");
  Flag& quiet = set.Bool("quiet", "q", false, "no questions");
  Flag& all = set.Bool("all", "a", false, "everything");
  Flag& count = set.Int("count", "c", 0, "how many");
  Flag& size = set.Float("size", "s", 0, "how big");
  Flag& tags = set.StringList("tag", "t", {}, "tags");
  FlagView view{{&set}};
};

struct ParseCase {
  std::vector<std::string> words;
  std::vector<std::string> positional;
  std::string name;
  bool quiet, all;
  long count;
};

}  // namespace

TEST(ParseFlags, AcceptsEveryGnuForm) {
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
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*r, c.positional) << c.words[0];
    EXPECT_EQ(f.name.String(), c.name) << c.words[0];
    EXPECT_EQ(f.quiet.Bool(), c.quiet) << c.words[0];
    EXPECT_EQ(f.all.Bool(), c.all) << c.words[0];
    EXPECT_EQ(f.count.Int(), c.count) << c.words[0];
  }
}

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
  ASSERT_TRUE(ParseFlags(FlagView{{&set}}, {"--tag", "a,b", "-t", "\"c,d\""}));
  EXPECT_EQ(tags.StringList(), (std::vector<std::string>{"a", "b", "c,d"}));
  EXPECT_EQ(tags.DefValue(), "[d]");
}

TEST(ParseFlags, ReportsErrorsWithTheirTexts) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "unknown flag: --bogus"},
      {{"-x"}, "unknown shorthand flag: 'x' in -x"},
      {{"-qx"}, "unknown shorthand flag: 'x' in -x"},
      {{"--name"}, "flag needs an argument: --name"},
      {{"-n"}, "flag needs an argument: 'n' in -n"},
      {{"--count", "ten"},
       "invalid argument \"ten\" for \"-c, --count\" flag: strconv.ParseInt: parsing \"ten\": invalid syntax"},
      {{"--count=99999999999999999999"},
       "invalid argument \"99999999999999999999\" for \"-c, --count\" flag: strconv.ParseInt: parsing "
       "\"99999999999999999999\": value out of range"},
      {{"--size", "1.5x"},
       "invalid argument \"1.5x\" for \"-s, --size\" flag: strconv.ParseFloat: parsing \"1.5x\": invalid syntax"},
      {{"--quiet=maybe"},
       "invalid argument \"maybe\" for \"-q, --quiet\" flag: strconv.ParseBool: parsing \"maybe\": invalid syntax"},
      {{"---x"}, "bad flag syntax: ---x"},
  };
  for (const auto& [words, text] : cases) {
    Fixture f;
    auto r = ParseFlags(f.view, words);
    ASSERT_FALSE(r) << words[0];
    EXPECT_EQ(r.error(), text);
  }
}

TEST(FirstPositional, SkipsTheValuesOfFlags) {
  Fixture f;
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{"list"}, 0},
      {{"-n", "x", "list"}, 2},
      {{"--name", "x", "list"}, 2},
      {{"--name=x", "list"}, 1},
      {{"-q", "list"}, 1},
      {{"-qn", "x", "list"}, 2},
      {{"-nx", "list"}, 1},
      {{"--", "list"}, -1},
      {{"-q"}, -1},
  };
  for (const auto& [words, index] : cases) EXPECT_EQ(FirstPositional(f.view, words), index) << words[0];
}

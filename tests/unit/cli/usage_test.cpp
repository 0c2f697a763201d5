/*
 * Tests the help and usage texts of a command tree and the run path of Execute. UsageTree builds a
 * root "app" with two persistent flags. Under it sit a handler-less group, which holds a leaf and
 * a hidden command, and a handler-less topic. UsageString and HelpString render from that tree,
 * taking their headings from the root. RunTree gives the leaf an argument check, a required flag
 * and a recording handler, so each test reads Execute's order of steps from what was recorded, its
 * status and the two captured streams.
 */
#include <gtest/gtest.h>

#include "platform/cli/args.h"
#include "platform/cli/command.h"
#include "platform/cli/execute.h"
#include "unit/cli/tree_helpers.h"

using namespace platform::cli;

namespace {

using platform::cli::testing::Ok;

// root (two persistent flags) > group > leaf, plus a hidden command and a help topic.
struct UsageTree {
  // group and leaf point at nodes returned by Add and reached through root, so they are used only
  // while the UsageTree lives.
  std::unique_ptr<Command> root = std::make_unique<Command>("app");
  Command* group;
  Command* leaf;
  UsageTree() {
    root->shortText = "the app";
    root->run = Ok();
    root->PersistentFlags().String("format", "F", "", "Output format.\n Second line.");
    root->PersistentFlags().Bool("debug", "", false, "debug mode");
    auto g = std::make_unique<Command>("group");
    g->shortText = "a group";
    auto l = std::make_unique<Command>("leaf <Name>");
    l->shortText = "a leaf";
    l->longText = "A leaf command.  \n";
    l->aliases = {"lf"};
    l->example = "  app group leaf x";
    l->run = Ok();
    // The backticked word becomes the value name shown, "many" instead of "int", and loses its
    // backticks in the description.
    l->Flags().Int("count", "c", 3, "how `many` to make");
    l->Flags().String("mode", "", "fast", "the mode");
    l->Flags().Bool("secret", "", false, "hidden").Hidden();
    leaf = &g->Add(std::move(l));
    auto hiddenCmd = std::make_unique<Command>("zz-hidden");
    hiddenCmd->hidden = true;
    hiddenCmd->run = Ok();
    g->Add(std::move(hiddenCmd));
    group = &root->Add(std::move(g));
    auto topic = std::make_unique<Command>("topic");
    topic->shortText = "more to read";
    root->Add(std::move(topic));
  }
};

}  // namespace

// Sections come in this order: Usage, Aliases (name first), Examples, Flags, Global Flags. Flags
// are sorted and include the framework's help flag. String defaults are quoted, and the hidden
// secret flag is omitted. Each table is padded to its longest entry.
TEST(Usage, LeafHasEverySectionInOrder) {
  UsageTree t;
  EXPECT_EQ(t.leaf->UsageString(),
            "Usage:\n"
            "  app group leaf <Name> [flags]\n"
            "\n"
            "Aliases:\n"
            "  leaf, lf\n"
            "\n"
            "Examples:\n"
            "  app group leaf x\n"
            "\n"
            "Flags:\n"
            "  -c, --count many    how many to make (default 3)\n"
            "  -h, --help          help for leaf\n"
            "      --mode string   the mode (default \"fast\")\n"
            "\n"
            "Global Flags:\n"
            "      --debug           debug mode\n"
            "  -F, --format string   Output format.\n"
            "                         Second line.\n");
}

// The group has no handler, so its usage line ends in "[command]", and the hidden command is not
// listed. The topic has neither a handler nor children, so the root lists it under Additional help
// topics instead of Available Commands.
TEST(Usage, GroupListsVisibleSubCommandsAndTopics) {
  UsageTree t;
  EXPECT_EQ(t.group->UsageString(),
            "Usage:\n"
            "  app group [command]\n"
            "\n"
            "Available Commands:\n"
            "  leaf        a leaf\n"
            "\n"
            "Flags:\n"
            "  -h, --help   help for group\n"
            "\n"
            "Global Flags:\n"
            "      --debug           debug mode\n"
            "  -F, --format string   Output format.\n"
            "                         Second line.\n"
            "\n"
            "Use \"app group [command] --help\" for more information about a command.\n");
  std::string rootUsage = t.root->UsageString();
  EXPECT_NE(rootUsage.find("Additional help topics:\n  app topic   more to read\n"), std::string::npos)
      << rootUsage;
}

// The leaf shows its long text without trailing spaces; the group has none, so its short text is
// used. A blank line separates it from the usage.
TEST(Usage, HelpIsTrimmedLongTextThenUsage) {
  UsageTree t;
  EXPECT_EQ(t.leaf->HelpString(), "A leaf command.\n\n" + t.leaf->UsageString());
  EXPECT_EQ(t.group->HelpString(), "a group\n\n" + t.group->UsageString());
}

TEST(Usage, HeadingsAreInheritedFromTheRoot) {
  UsageTree t;
  t.root->SetUsageHeadings({.usage = "Uso:",
                            .aliases = "Alias:",
                            .availableCommands = "Comandos:",
                            .globalFlags = "Globales:",
                            .flags = "Opciones:"});
  // Headings set on the root reach the leaf's usage. The search for "Flags:" would also match
  // "Global Flags:", so it proves that both headings were replaced.
  std::string u = t.leaf->UsageString();
  for (const char* h : {"Uso:\n", "Alias:\n", "Opciones:\n", "Globales:\n"})
    EXPECT_NE(u.find(h), std::string::npos) << h;
  EXPECT_EQ(u.find("Flags:"), std::string::npos);
}

namespace {

// The callbacks capture this, so a Captured must outlive the Streams it returns.
struct Captured {
  std::string out, err;
  Streams io() {
    return {[this](const platform::values::OwnText& s) { out += s.text; },
            [this](const platform::values::OwnText& s) { err += s.text; }};
  }
};

}  // namespace

// Flags keep their values, so every run gets a tree of its own.
struct RunTree : UsageTree {
  // Records the pre-run and run calls in the order they happen.
  std::vector<std::string> seen;
  RunTree() {
    // The handler reads a[0] without checking, which relies on ExactArgs(1) having passed first.
    leaf->args = ExactArgs(1);
    leaf->Flags().String("must", "", "", "required").Required();
    leaf->run = [this](Command& c, const std::vector<std::string>& a) -> RunResult {
      seen.push_back("run " + a[0] + " " + c.LookupFlag("format")->String());
      return 0;
    };
  }
};

TEST(Execute, RunOrderAndStatuses) {
  int inits = 0;
  // inits counts the initializer calls. It stays 0 in the help-only run, so initializers run only
  // on the way to a handler.
  OnInitialize([&] { ++inits; });
  {
    RunTree t;
    Captured c;
    // -F json is given before the command words and still reaches the leaf.
    EXPECT_EQ(Execute(*t.root, {"-F", "json", "group", "leaf", "x", "--must", "m"}, c.io()), 0);
    EXPECT_EQ(t.seen, (std::vector<std::string>{"run x json"}));
    EXPECT_EQ(inits, 1);
  }
  {
    RunTree t;
    Captured c;
    EXPECT_EQ(Execute(*t.root, {"group", "leaf", "x"}, c.io()), 1);
    // A failure prints "Error: " and the text, then the leaf's usage and a blank line, and returns
    // status 1.
    EXPECT_EQ(c.err, "Error: required flag(s) \"must\" not set\n" + t.leaf->UsageString() + "\n");
  }
  {
    RunTree t;
    Captured c;
    EXPECT_EQ(Execute(*t.root, {"group", "leaf", "--must", "m"}, c.io()), 1);
    EXPECT_TRUE(c.err.starts_with("Error: accepts 1 arg(s), received 0\nUsage:")) << c.err;
  }
  {
    RunTree t;
    Captured c;
    inits = 0;
    // The alias lf resolves to leaf. --help prints the help to the output stream, returns 0, and
    // skips both the initializers and the handler.
    EXPECT_EQ(Execute(*t.root, {"group", "lf", "--help"}, c.io()), 0);
    EXPECT_EQ(c.out, t.leaf->HelpString());
    EXPECT_EQ(inits, 0);
    EXPECT_TRUE(t.seen.empty());
  }
}

// The pre-run step sees the checked words and may still make a flag required.
TEST(Execute, PreRunComesBetweenTheArgumentAndRequiredFlagChecks) {
  // The pre-run step marks mode required at run time. Because the required-flag check follows it,
  // the mark takes effect in the same run.
  auto withPreRun = [](RunTree& t) {
    t.leaf->preRun = [&t](Command& c, const std::vector<std::string>& a) {
      t.seen.push_back("pre " + a[0]);
      c.Flags().Lookup("mode")->Required();
    };
  };
  {
    RunTree t;
    withPreRun(t);
    Captured c;
    EXPECT_EQ(Execute(*t.root, {"group", "leaf", "--must", "m"}, c.io()), 1);  // argument count first
    EXPECT_TRUE(t.seen.empty());
  }
  {
    RunTree t;
    withPreRun(t);
    Captured c;
    EXPECT_EQ(Execute(*t.root, {"group", "leaf", "x", "--must", "m"}, c.io()), 1);
    EXPECT_EQ(t.seen, (std::vector<std::string>{"pre x"}));
    EXPECT_EQ(c.err, "Error: required flag(s) \"mode\" not set\n" + t.leaf->UsageString() + "\n");
  }
  {
    RunTree t;
    withPreRun(t);
    Captured c;
    EXPECT_EQ(Execute(*t.root, {"group", "leaf", "x", "--must", "m", "--mode", "slow"}, c.io()), 0);
    EXPECT_EQ(t.seen, (std::vector<std::string>{"pre x", "run x "}));
  }
}

TEST(Execute, UnknownCommandAtTheRootSuggests) {
  UsageTree t;
  Captured c;
  // "grup" is close to "group", so a suggestion is printed. "zzzzzz" is close to nothing, so the
  // suggestion block is left out.
  EXPECT_EQ(Execute(*t.root, {"grup"}, c.io()), 1);
  EXPECT_EQ(c.err,
            "Error: unknown command \"grup\" for \"app\"\n\nDid you mean this?\n\tgroup\n\n"
            "Run 'app --help' for usage.\n");
  Captured none;
  EXPECT_EQ(Execute(*t.root, {"zzzzzz"}, none.io()), 1);
  EXPECT_EQ(none.err, "Error: unknown command \"zzzzzz\" for \"app\"\nRun 'app --help' for usage.\n");
}

TEST(Execute, HelpCommandAndGroupsWithoutHandler) {
  UsageTree t;
  Captured c;
  EXPECT_EQ(Execute(*t.root, {"help", "group", "leaf"}, c.io()), 0);
  EXPECT_EQ(c.out, t.leaf->HelpString());
  // A group without a handler shows its help; a word that names nothing under it fails.
  Captured alone;
  EXPECT_EQ(Execute(*t.root, {"group"}, alone.io()), 0);
  EXPECT_EQ(alone.out, t.group->HelpString());
  Captured g;
  // Here the group's help goes to the output stream while the status is 1, and the error stream
  // stays empty.
  EXPECT_EQ(Execute(*t.root, {"group", "whatever"}, g.io()), 1);
  EXPECT_EQ(g.out, t.group->HelpString());
  EXPECT_EQ(g.err, "");
  Captured unknown;
  EXPECT_EQ(Execute(*t.root, {"help", "nope"}, unknown.io()), 1);
  // Unlike other errors, an unknown topic is followed by the root's usage with no extra blank line
  // and no "Error: " prefix.
  EXPECT_EQ(unknown.err, "Unknown help topic [`nope`]\n" + t.root->UsageString());
}

TEST(Execute, HandlerErrorIsPrintedWithUsage) {
  UsageTree t;
  t.leaf->run = [](Command&, const std::vector<std::string>&) -> RunResult {
    // A handler reports failure through std::unexpected; the text is printed the same way as the
    // framework's own errors.
    return std::unexpected(platform::values::OwnText{"boom"});
  };
  Captured c;
  EXPECT_EQ(Execute(*t.root, {"group", "leaf"}, c.io()), 1);
  EXPECT_EQ(c.err, "Error: boom\n" + t.leaf->UsageString() + "\n");
}

TEST(Args, FrameworkChecksHaveTheirTexts) {
  Command cmd("x");
  // The text before a tab is the accepted word, so "alpha\tfirst" accepts "alpha".
  cmd.validArgs = {"alpha\tfirst", "beta"};
  struct Case {
    ArgsFunc check;
    std::vector<std::string> words;
    std::string error;  // empty: passes
  };
  const std::vector<Case> cases = {
      {ExactArgs(1), {"a"}, ""},
      {ExactArgs(1), {}, "accepts 1 arg(s), received 0"},
      {MaximumNArgs(1), {"a", "b"}, "accepts at most 1 arg(s), received 2"},
      {NoArgs(), {"w"}, "unknown command \"w\" for \"x\""},
      {OnlyValidArgs(), {"alpha", "beta"}, ""},
      {OnlyValidArgs(), {"gamma"}, "invalid argument \"gamma\" for \"x\""},
  };
  for (const auto& c : cases) {
    auto r = c.check(cmd, c.words);
    // An empty expected text means the check must pass.
    EXPECT_EQ(r ? "" : r.error().text, c.error);
  }
}

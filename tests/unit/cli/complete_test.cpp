// The completion request: what a partly typed command line completes to, and the request
// command's output.

#include "platform/cli/complete.h"

#include <gtest/gtest.h>

#include "platform/cli/args.h"
#include "platform/cli/execute.h"
#include "platform/cli/scripts.h"
#include "unit/cli/tree_helpers.h"

using namespace platform::cli;

namespace {

using platform::cli::testing::Ok;
using platform::cli::testing::Silent;

// app > {volume > {create, delete}, shell [bash|zsh], secret (hidden), help}
struct CompletionTree {
  // Builds a small command tree and checks CompleteWords, which takes the words typed after the
  // program name, the last one partly typed, and returns candidate strings plus a directive for
  // the shell. A candidate may carry a description after a tab. CompletionTree records what the
  // delete command's completion function was called with, and each test builds a fresh tree, so
  // the recorded values come only from that test. The last tests check how the hidden completion
  // request prints its answer and that each shell's script names the program and the request.
  std::unique_ptr<Command> root = std::make_unique<Command>("app");
  // Set on each call of the delete command's completion function.
  std::vector<std::string> seenArgs;
  std::string seenWord;
  CompletionTree() {
    root->run = Ok();
    // The help has two lines, and flag-name completion shows only the first.
    root->PersistentFlags().String("format", "F", "", "Output format.\n Second line.");
    root->PersistentFlags().Bool("quiet", "q", false, "say less");
    auto volume = std::make_unique<Command>("volume");
    volume->shortText = "Manage volumes";
    volume->run = Ok();
    auto del = std::make_unique<Command>("delete <name>");
    del->shortText = "Delete a volume";
    del->run = Ok();
    // Captures this, so the tree must outlive any completion run; it ignores the word and returns
    // both names, the first with a description.
    del->validArgsFunction = [this](Command&, const std::vector<std::string>& args, std::string_view word) {
      seenArgs = args;
      seenWord = word;
      return Completions{{"vol-b\tsecond", "vol-a"}, kCompleteNoFiles};
    };
    // Values for --pool come from this function; --file has none.
    del->Flags().String("pool", "p", "", "the pool").Complete([](Command&, const auto&, std::string_view) {
      return Completions{{"gold", "silver"}, kCompleteNoFiles};
    });
    del->Flags().String("file", "f", "", "a file");
    del->Flags().Bool("force", "", false, "no questions");
    // Hidden flags are left out of flag-name completion.
    del->Flags().String("hush", "", "", "not shown").Hidden();
    volume->Add(std::move(del));
    auto create = std::make_unique<Command>("create");
    create->shortText = "Create a volume";
    create->run = Ok();
    volume->Add(std::move(create));
    root->Add(std::move(volume));
    auto shell = std::make_unique<Command>("shell");
    shell->shortText = "Pick a shell";
    shell->run = Ok();
    // Unlike the function's candidates, these fixed ones are filtered by the typed prefix.
    shell->validArgs = {"bash", "zsh\tthe Z shell"};
    root->Add(std::move(shell));
    auto secret = std::make_unique<Command>("secret");
    // A hidden command is not offered, but words after it still complete against it.
    secret->hidden = true;
    secret->run = Ok();
    root->Add(std::move(secret));
    // Execute attaches help and the request command.
    Execute(*root, {"--quiet"}, Silent());
  }
};

TEST(CompleteWords, Cases) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> candidates;
    int directive;
  };
  // Command names come sorted with help added and the hidden secret left out; flags before a
  // command, such as -q and --format json, are skipped along with their values. In -qp the letters
  // form a group in which q is a bool, so p is the flag still waiting for its value. After
  // --pool=s the flag part is repeated on each candidate, --force takes no value so the next word
  // is an argument again, and an unknown flag offers nothing but still turns off file names.
  const std::vector<Case> cases = {
      {{""},
       {"help\tHelp about any command", "shell\tPick a shell", "volume\tManage volumes"},
       kCompleteNoFiles},
      {{"vo"}, {"volume\tManage volumes"}, kCompleteNoFiles},
      {{"-q", "--format", "json", "volume", "c"}, {"create\tCreate a volume"}, kCompleteNoFiles},
      {{"help", "volume", "d"}, {"delete\tDelete a volume"}, kCompleteNoFiles},
      {{"shell", ""}, {"bash", "zsh\tthe Z shell"}, kCompleteNoFiles},
      {{"shell", "z"}, {"zsh\tthe Z shell"}, kCompleteNoFiles},
      // The function's candidates are passed on whole: the shell filters them.
      {{"volume", "delete", "x"}, {"vol-b\tsecond", "vol-a"}, kCompleteNoFiles},
      // Flag names: the command's own and the inherited ones, not hidden; the first line of help.
      {{"volume", "delete", "--"},
       {"--file\ta file", "--force\tno questions", "--format\tOutput format.", "--help\thelp for delete",
        "--pool\tthe pool", "--quiet\tsay less"},
       kCompleteNoFiles},
      {{"volume", "delete", "-p"}, {"-p\tthe pool"}, kCompleteNoFiles},
      // Flag values: after the flag, after its one-letter form, and after "=".
      {{"volume", "delete", "--pool", ""}, {"gold", "silver"}, kCompleteNoFiles},
      {{"volume", "delete", "-qp", ""}, {"gold", "silver"}, kCompleteNoFiles},
      {{"volume", "delete", "--pool=s"}, {"--pool=gold", "--pool=silver"}, kCompleteNoFiles},
      // A flag without completion leaves the shell its file names; a bool flag takes no value.
      {{"volume", "delete", "--file", ""}, {}, kCompleteDefault},
      {{"volume", "delete", "--force", ""}, {"vol-b\tsecond", "vol-a"}, kCompleteNoFiles},
      {{"volume", "delete", "--nosuch=x"}, {}, kCompleteNoFiles},
      // After "--" every word is an argument.
      {{"volume", "delete", "--", "-"}, {"vol-b\tsecond", "vol-a"}, kCompleteNoFiles},
      // A command with nothing to offer leaves the shell its file names.
      {{"volume", "create", ""}, {}, kCompleteDefault},
      {{"secret", ""}, {}, kCompleteDefault},
  };
  // One tree serves every case.
  CompletionTree t;
  for (const auto& c : cases) {
    Completions got = CompleteWords(*t.root, c.words);
    std::string label = c.words.empty() ? "" : c.words.back();
    for (const auto& w : c.words) label += " " + w;
    EXPECT_EQ(got.candidates, c.candidates) << label;
    EXPECT_EQ(got.directive, c.directive) << label;
  }
}

TEST(CompleteWords, TheFunctionGetsTheArgumentsSoFarAndTheWord) {
  CompletionTree t;
  // Flags and their values are not arguments: --format x and --force are dropped, leaving one and
  // two, and the last word tw is passed separately.
  CompleteWords(*t.root, {"volume", "--format", "x", "delete", "one", "--force", "two", "tw"});
  EXPECT_EQ(t.seenArgs, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(t.seenWord, "tw");
  // After -- the -a counts as an argument, and the empty last word is the one being completed.
  CompleteWords(*t.root, {"volume", "delete", "--", "-a", ""});
  EXPECT_EQ(t.seenArgs, (std::vector<std::string>{"-a"}));
}

TEST(CompletionRequest, IsHiddenAndPrintsCandidatesThenTheDirective) {
  CompletionTree t;
  Command* request = t.root->FindChild(kCompletionRequestName);
  ASSERT_NE(request, nullptr);
  // IsAvailable is false for the hidden request, so it is not listed among the commands.
  EXPECT_FALSE(request->IsAvailable());
  // Flag parsing is off, so the words after the request reach completion as they were typed.
  EXPECT_TRUE(request->disableFlagParsing);
  // Traced: the empty candidate is dropped, a newline inside a candidate becomes a space, and the
  // directive follows a colon on the last line, kCompleteNoFiles as 4 and kCompleteDefault as 0.
  EXPECT_EQ(FormatCompletions({{"a\tfirst", "", "b\nc"}, kCompleteNoFiles}), "a\tfirst\nb c\n:4\n");
  EXPECT_EQ(FormatCompletions({{}, kCompleteDefault}), ":0\n");
}

TEST(CompletionScripts, NameTheProgramAndTheRequest) {
  CompletionTree t;
  const std::vector<std::pair<std::string, std::string>> scripts = {
      {BashCompletionScript(*t.root), "complete -F _app app\n"},
      {ZshCompletionScript(*t.root), "#compdef app\n"},
      {FishCompletionScript(*t.root), "complete -c app -f -a '(__app)'\n"},
      {PowerShellCompletionScript(*t.root), "Register-ArgumentCompleter -Native -CommandName 'app'"},
  };
  for (const auto& [script, mark] : scripts) {
    EXPECT_NE(script.find(mark), std::string::npos) << script;
    EXPECT_NE(script.find(" __complete "), std::string::npos) << script;
    // Every placeholder must have been filled in.
    for (const char* placeholder : {"@PROGRAM@", "@FUNCTION@", "@REQUEST@"})
      EXPECT_EQ(script.find(placeholder), std::string::npos) << placeholder;
  }
  Command odd("my-app.v2");
  // @PROGRAM@ gets the name as written, while @FUNCTION@ gets the given prefix and the name with -
  // and . turned into _.
  EXPECT_EQ(FillScript("@FUNCTION@ @PROGRAM@", odd, "_"), "_my_app_v2 my-app.v2");
}

}  // namespace

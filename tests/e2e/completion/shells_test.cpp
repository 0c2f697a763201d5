// The four completion scripts: loaded and driven in real shells against the built binary, and
// against a stand-in program whose answer the test chooses. PowerShell is not available here: its
// script is checked for its structure only.

#include "e2e/completion/shells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;
using quorva::testing::shells::Bash;
using quorva::testing::shells::Fish;
using quorva::testing::shells::Lines;
using quorva::testing::shells::Offered;
using quorva::testing::shells::Zsh;
using ::testing::HasSubstr;

// BashWithPackage and BashAlone both run bash and differ only in the withPackage flag passed to
// Bash, that is, whether the bash-completion package's script is sourced before quorva's own.
enum class Shell { BashWithPackage, BashAlone, Fish, Zsh };

// Labels failure messages, so that an EXPECT inside a loop over kShells names the shell that
// produced a mismatch.
std::string Name(Shell s) {
  switch (s) {
    case Shell::BashWithPackage:
      return "bash";
    case Shell::BashAlone:
      return "bash without bash-completion";
    case Shell::Fish:
      return "fish";
    case Shell::Zsh:
      return "zsh";
  }
  // Reached only when s holds a value outside the four enumerators, because the switch returns for
  // each named one.
  return "";
}

// Each test gets its own Sandbox with a bin folder holding a quorva link to the built binary.
// PrepareShellEnvironment puts that folder first on PATH, so the scripts, which call quorva by
// name, reach the link or whatever StandIn later writes there.
class Shells : public ::testing::Test {
 protected:
  void SetUp() override {
    bin = sb.root() / "bin";
    fs::create_directories(bin);
    // A link rather than a copy, so StandIn can delete it and write a script under the same name
    // while the real binary stays where QUORVA_BINARY points.
    fs::create_symlink(QUORVA_BINARY, bin / "quorva");
    // The shells run in work, so file-name completion lists only what a test writes there. For
    // example, once work/notes.txt exists, "no" completes to notes.txt.
    sb.workDir = sb.root() / "work";
    fs::create_directories(sb.workDir);
    quorva::testing::shells::PrepareShellEnvironment(sb, bin);
  }

  // Runs the line in the chosen shell and reduces the output through Lines. Values come back
  // sorted, with anything after a tab dropped. A failed shell run adds a leading "!status N"
  // entry, so a crash shows as a mismatch rather than as an empty list.
  Offered Complete(Shell shell, const std::string& line) {
    switch (shell) {
      case Shell::BashWithPackage:
        return Lines(Bash(sb, line));
      case Shell::BashAlone:
        return Lines(Bash(sb, line, false));
      case Shell::Fish:
        return Lines(Fish(sb, line));
      case Shell::Zsh:
        return Lines(Zsh(sb, line));
    }
    return {};
  }

  // Puts a stand-in for the request in front of the real program: the script itself still comes
  // from the binary. The stand-in records its arguments, prints output and ends with status.
  void StandIn(const std::string& output, int status) {
    // The answer file is rewritten on every call, and the stub cats it on each request, so a later
    // StandIn call changes what every shell receives.
    std::ofstream(sb.root() / "answer") << output;
    const fs::path stub = bin / "quorva";
    // The old link or stub must be removed first: writing to the path while it is still a symlink
    // would write through it into the binary.
    fs::remove(stub);
    // For "completion" the stub execs the real binary, so the scripts under test are the real
    // ones. Any other call writes its arguments one per line to request, prints answer and exits
    // with status. For example, StandIn(":4\n", 0) makes each request print ":4" and exit 0.
    std::ofstream(stub) << "#!/bin/sh\n"
                           "if [ \"$1\" = completion ]; then exec '" QUORVA_BINARY
                           "' \"$@\"; fi\n"
                           "printf '%s\\n' \"$@\" > '" +
                               (sb.root() / "request").string() +
                               "'\n"
                               "cat '" +
                               (sb.root() / "answer").string() +
                               "'\n"
                               "exit " +
                               std::to_string(status) + "\n";
    // owner_all sets read, write and execute for the owner only; without the execute bit the
    // shells could not run the stub.
    fs::permissions(stub, fs::perms::owner_all);
  }
  // The arguments of the latest request, one per line; an empty current word shows as an empty
  // last line.
  std::string Request() const { return sb.ReadFile("request"); }

  Sandbox sb;
  fs::path bin;
};

// Each shell test loops over this list, so every case runs once per shell, four times in all.
const std::vector<Shell> kShells = {Shell::BashWithPackage, Shell::BashAlone, Shell::Fish, Shell::Zsh};

TEST_F(Shells, CommandWordsFlagsAndValidArguments) {
  struct Case {
    std::string line;
    Offered offered;
  };
  // Each line ends at the cursor. A trailing space makes the current word empty, so every value of
  // the next position is offered, as with "completion " giving all four shell names.
  const std::vector<Case> cases = {
      {"quorva comp", {"completion", "compute"}},
      {"quorva completion ", {"bash", "fish", "powershell", "zsh"}},
      {"quorva completion z", {"zsh"}},
      {"quorva config feature ", {"disable", "enable", "list"}},
      {"quorva -V debug tasks l", {"list"}},
      {"quorva docs --d", {"--dir"}},
  };
  // The "-V debug" case shows that a global flag earlier in the line is skipped when finding the
  // command, and that its debug output does not end up among the values.
  for (Shell shell : kShells) {
    for (const auto& c : cases)
      EXPECT_EQ(Complete(shell, c.line), c.offered) << Name(shell) << ": " << c.line;
  }
}

// After "--dir" the shells fall back to file names from work. After a position that takes no files
// they offer nothing, even though notes.txt matches "no".
TEST_F(Shells, FileNamesOnlyWhereTheCommandTakesThem) {
  sb.WriteFile("work/notes.txt", "");
  for (Shell shell : kShells) {
    EXPECT_EQ(Complete(shell, "quorva docs --dir no"), Offered{"notes.txt"}) << Name(shell);
    EXPECT_EQ(Complete(shell, "quorva no"), Offered{}) << Name(shell);
  }
}

// The stub answers only ":4" so that each shell finishes. The first request ends with an empty
// line for the empty word after the trailing space, and the second ends with the partial word
// "cl".
TEST_F(Shells, TheRequestCarriesTheWordsBeforeTheCursorAndTheCurrentWord) {
  StandIn(":4\n", 0);
  for (Shell shell : kShells) {
    // Removed so that a shell which never sends the request cannot pass by matching the file left
    // by the previous shell.
    fs::remove(sb.root() / "request");
    Complete(shell, "quorva compute --format json clouds ");
    EXPECT_EQ(Request(), "__complete\ncompute\n--format\njson\nclouds\n\n") << Name(shell);
    Complete(shell, "quorva compute cl");
    EXPECT_EQ(Request(), "__complete\ncompute\ncl\n") << Name(shell);
  }
}

// Per the case labels, a tab separates a value from its description, and the last line ":N" is the
// directive. ":0" lets the shell list file names and ":4" does not. A nonzero exit, ":1", or a
// missing directive line leaves every shell offering nothing.
TEST_F(Shells, AnswersOfTheRequest) {
  sb.WriteFile("work/notes.txt", "");
  struct Case {
    const char* what;
    std::string answer;
    int status;
    std::string line;
    Offered offered;
  };
  const std::vector<Case> cases = {
      {"values with descriptions", "c-1\tfirst one\nc-2\n:4\n", 0, "quorva x ", {"c-1", "c-2"}},
      {"the shell filters the values", "alpha\nbeta\n:4\n", 0, "quorva x al", {"alpha"}},
      {"no value and no files", ":4\n", 0, "quorva x ", {}},
      {"no value: file names", ":0\n", 0, "quorva x no", {"notes.txt"}},
      {"a failed request offers nothing", "alpha\n:0\n", 1, "quorva x ", {}},
      {"an error directive offers nothing", "alpha\n:1\n", 0, "quorva x ", {}},
      {"no directive line offers nothing", "alpha\n", 0, "quorva x ", {}},
  };
  // The stub is rewritten once per case and reused by all four shells, since each run reads answer
  // afresh.
  for (const auto& c : cases) {
    StandIn(c.answer, c.status);
    for (Shell shell : kShells)
      EXPECT_EQ(Complete(shell, c.line), c.offered) << Name(shell) << ": " << c.what;
  }
}

TEST_F(Shells, DescriptionsAndColons) {
  StandIn("c:1\tthe first: one\nc-2\tsecond\n:4\n", 0);
  // Fish is checked on its raw output rather than through Lines, because Lines would cut the
  // descriptions whose colons are under test.
  RunResult fish = Fish(sb, "quorva x ");
  EXPECT_THAT(fish.out, HasSubstr("c:1\tthe first: one\n"));
  EXPECT_THAT(fish.out, HasSubstr("c-2\tsecond\n"));
  // zsh takes "value:description": the colon inside the value reaches the shell as part of it.
  EXPECT_EQ(Lines(Zsh(sb, "quorva x c")), (Offered{"c-2", "c:1"}));
  // bash shows values only; with a colon typed it replaces just what follows the colon.
  EXPECT_EQ(Lines(Bash(sb, "quorva x ")), (Offered{"c-2", "c:1"}));
  // With "c:" typed, "c-2" no longer matches and is dropped, while "c:1" is offered as "1".
  EXPECT_EQ(Lines(Bash(sb, "quorva x c:")), Offered{"1"});
}

// The zsh script must register its function in two ways: when autoloaded as _quorva from a folder
// on fpath, and when sourced after compinit. $+_comps[quorva] prints 1 when compinit's table holds
// an entry for quorva.
TEST_F(Shells, ZshFindsTheFunctionBothWays) {
  const std::string viaFpath =
      "fpath=($1 $fpath); autoload -U compinit; compinit -u -D; print -r -- $+_comps[quorva] $_comps[quorva]";
  // Called only for its side effect of writing the script into zsh-functions; its completion
  // result is ignored.
  Zsh(sb, "");  // writes the script into its folder
  RunResult r = sb.RunProgram("/usr/bin/timeout", {quorva::testing::shells::kTimeLimit, "zsh", "-f", "-c",
                                                   viaFpath, "zsh", (sb.root() / "zsh-functions").string()});
  // "1 _quorva" means the entry exists and names the autoloaded function file.
  EXPECT_EQ(r.out, "1 _quorva\n") << r.err;
  const std::string viaSource =
      "autoload -U compinit; compinit -u -D; source <(quorva completion zsh); print -r -- $+_comps[quorva]";
  r = sb.RunProgram("/usr/bin/timeout", {quorva::testing::shells::kTimeLimit, "zsh", "-f", "-c", viaSource});
  EXPECT_EQ(r.out, "1\n") << r.err;
}

TEST_F(Shells, PowerShellScriptStructure) {
  // No PowerShell on this system: the script is only checked for what it must hold.
  const std::string script = sb.Run({"completion", "powershell"}).out;
  // The fragments follow the request's steps in order: registration, the parameters, the
  // __complete call with stderr discarded, the exit-status check, the ":N" directive pattern,
  // returning when bit 1 is set, and building the result objects.
  for (const char* part :
       {"Register-ArgumentCompleter -Native -CommandName 'quorva' -ScriptBlock {",
        "param($wordToComplete, $commandAst, $cursorPosition)", "& $program __complete @request 2>$null",
        "if ($LASTEXITCODE -ne 0", "'^:(\\d+)$'", "if ($directive -band 1) { return }",
        "[System.Management.Automation.CompletionResult]::new("}) {
    EXPECT_THAT(script, HasSubstr(part));
  }
  // Counts braces over the whole text, including those in strings. A net of zero is only a rough
  // sign that every block is closed.
  int open = 0;
  for (char c : script) open += c == '{' ? 1 : c == '}' ? -1 : 0;
  EXPECT_EQ(open, 0);
}

// Needs no shells. Each shell name prints a script with a known first line. Zero arguments, two
// arguments or a wrongly cased name fail with status 1. Only the start of each output is compared.
TEST(CompletionCommand, ScriptsAndArgumentChecks) {
  Sandbox sb;
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string outStart, errStart;
  };
  const std::vector<Case> cases = {
      {{"completion", "bash"}, 0, "# bash completion for quorva\n", ""},
      {{"completion", "zsh"}, 0, "#compdef quorva\n", ""},
      {{"completion", "fish"}, 0, "# fish completion for quorva\n", ""},
      {{"completion", "powershell"}, 0, "# PowerShell completion for quorva\n", ""},
      {{"completion"},
       1,
       "",
       "Error: accepts 1 arg(s), received 0\nUsage:\n  quorva completion [bash|zsh|fish|powershell]\n"},
      {{"completion", "bash", "zsh"}, 1, "", "Error: accepts 1 arg(s), received 2\n"},
      {{"completion", "PowerShell"},
       1,
       "",
       "Error: invalid argument \"PowerShell\" for \"quorva completion\"\n"},
  };
  for (const auto& c : cases) {
    RunResult r = sb.Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_TRUE(r.out.starts_with(c.outStart)) << c.args.back() << "\n" << r.out;
    EXPECT_TRUE(r.err.starts_with(c.errStart)) << c.args.back() << "\n" << r.err;
  }
  RunResult help = sb.Run({"completion", "--help"});
  EXPECT_TRUE(
      help.out.starts_with("To load command line completions for your shell, find your shell in the\n"));
  EXPECT_THAT(help.out, HasSubstr("    $ quorva completion zsh > \"${fpath[1]}/_quorva\"\n"));
}

// __complete prints only candidates and the final directive line on stdout, even with debug
// verbosity. Global flags are accepted both before it and after it.
TEST(CompletionRequest, OnlyCandidatesAndTheDirectiveOnStandardOutput) {
  Sandbox sb;
  RunResult r = sb.Run({"-V", "debug", "__complete", "completion", ""});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "bash\nzsh\nfish\npowershell\n:4\n");
  r = sb.Run({"__complete", "--verbosity", "debug", "comp"});
  EXPECT_EQ(r.out, "completion\tGenerate completion script\ncompute\tquorva compute\n:4\n");
  // Not listed among the commands.
  EXPECT_THAT(sb.Run({"--help"}).out, ::testing::Not(HasSubstr("__complete")));
}

}  // namespace

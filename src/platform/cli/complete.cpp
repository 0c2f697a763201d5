/*
 * Answers completion requests for a partly typed command line. CompleteWords takes the word being
 * completed off the end and uses FindCommand to pick the command from the leading words. ScanWords
 * then reads the remaining words the way the flag parser would, to learn whether a flag's value is
 * pending and which positional arguments are already given. From that state it offers flag values,
 * flag names or arguments (sub-commands, valid arguments, a completion function's candidates).
 * FormatCompletions turns the result into output, and the hidden request command attached by
 * AddCompletionRequestCommand chains the two.
 */
#include "platform/cli/complete.h"

#include <algorithm>

#include "platform/cli/args.h"
#include "platform/cli/execute.h"

namespace platform::cli {

namespace {

// A candidate with the first line of its description, when it has one.
std::string Candidate(std::string_view value, std::string_view description) {
  // Only the first line of the description is kept, so a candidate stays on one output line:
  // ("--out", "Where to write\nmore") gives "--out\tWhere to write".
  description = description.substr(0, description.find('\n'));
  std::string out(value);
  if (!description.empty()) out += "\t" + std::string(description);
  return out;
}

// The flag that word names when the value of that flag is the next word.
Flag* FlagTakingNextWord(const FlagView& flags, std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return nullptr;
  if (word[1] == '-') {
    // "--name=value" carries its value in the same word, so the next word is free.
    if (word.find('=') != std::string_view::npos) return nullptr;
    Flag* f = flags.Lookup(word.substr(2));
    return f && f->Kind() != FlagKind::Bool ? f : nullptr;
  }
  // A group of one-letter flags: only its last letter can wait for a value.
  for (std::string_view group = word.substr(1); !group.empty(); group.remove_prefix(1)) {
    Flag* f = flags.LookupShorthand(group.substr(0, 1));
    if (!f) return nullptr;
    // A non-bool letter takes the rest of the group as its value, so it waits for the next word
    // only when it is the last letter: with -a bool and -c a string, "-ac" waits and "-ca" does
    // not.
    if (f->Kind() != FlagKind::Bool) return group.size() == 1 ? f : nullptr;
  }
  return nullptr;
}

// The words after the command words, read the way the parser reads them.
struct Scan {
  Flag* awaitingValue = nullptr;        // the last word is a flag whose value is being typed
  bool afterDashes = false;             // "--" ended the flags
  std::vector<std::string> positional;  // the arguments so far
};

Scan ScanWords(const Command& cmd, const std::vector<std::string>& words) {
  Scan scan;
  FlagView flags = cmd.AllFlags();
  scan.positional = PositionalWords(cmd, words);
  // The scan only decides what the next word is; the positional words themselves come from
  // PositionalWords, plus whatever follows "--".
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--") {
      scan.afterDashes = true;
      // PositionalWords stops at "--", so the words after it are added here as arguments.
      scan.positional.insert(scan.positional.end(), words.begin() + static_cast<long>(i) + 1, words.end());
      break;
    }
    if (Flag* f = FlagTakingNextWord(flags, words[i])) {
      // The value is the next word; when the flag word is the last one, the user is typing that
      // value now.
      if (i + 1 == words.size()) scan.awaitingValue = f;
      ++i;
    }
  }
  return scan;
}

Completions FlagValues(Command& cmd, const Flag& flag, const std::vector<std::string>& args,
                       std::string_view toComplete, const std::string& prefix) {
  // Without a completion function, a bool value offers no file names and any other value falls
  // back to the shell's file names.
  if (!flag.Completion()) return {{}, flag.Kind() == FlagKind::Bool ? kCompleteNoFiles : kCompleteDefault};
  Completions result = flag.Completion()(cmd, args, toComplete);
  // For "--out=fo" the prefix is "--out=", so each candidate is the whole word the shell replaces.
  for (std::string& c : result.candidates) c = prefix + c;
  return result;
}

Completions FlagNames(const Command& cmd, std::string_view toComplete) {
  std::vector<Flag*> flags = cmd.LocalFlags();
  std::vector<Flag*> inherited = cmd.InheritedFlags();
  flags.insert(flags.end(), inherited.begin(), inherited.end());
  // Local and inherited flags each come sorted, but their union needs one more sort to be in name
  // order.
  std::stable_sort(flags.begin(), flags.end(), [](Flag* a, Flag* b) { return a->Name() < b->Name(); });
  Completions out{{}, kCompleteNoFiles};
  for (const Flag* f : flags) {
    if (f->IsHidden()) continue;
    if (std::string name = "--" + f->Name(); name.starts_with(toComplete))
      out.candidates.push_back(Candidate(name, f->Usage()));
    // One-letter names are offered only while the typed word does not already start with "--": "-"
    // offers both "--verbose" and "-v", while "--" offers only "--verbose".
    if (std::string letter = "-" + f->Shorthand();
        !f->Shorthand().empty() && !toComplete.starts_with("--") && letter.starts_with(toComplete))
      out.candidates.push_back(Candidate(letter, f->Usage()));
  }
  return out;
}

void AddSubCommands(const Command& cmd, std::string_view toComplete, std::vector<std::string>& out) {
  for (const Command* c : cmd.Commands()) {
    // The help command is offered even though IsAvailable excludes it from help and suggestions.
    if ((c->IsAvailable() || IsHelpCommand(*c)) && c->Name().starts_with(toComplete))
      out.push_back(Candidate(c->Name(), c->shortText));
  }
}

Completions Arguments(Command& root, Command& cmd, const std::vector<std::string>& args,
                      std::string_view toComplete) {
  Completions out{{}, kCompleteNoFiles};
  if (IsHelpCommand(cmd)) {
    // "help" takes a command path.
    Found topic = FindCommand(root, args);
    // "help remote <word>" completes the sub-commands of remote; once a word under it names no
    // command, nothing is offered.
    if (PositionalWords(*topic.cmd, topic.rest).empty())
      AddSubCommands(*topic.cmd, toComplete, out.candidates);
    return out;
  }
  bool offered = false;
  // Sub-commands are offered only for the first argument.
  if (args.empty() && cmd.HasAvailableSubCommands()) {
    AddSubCommands(cmd, toComplete, out.candidates);
    offered = true;
  }
  if (!cmd.validArgs.empty()) {
    for (const std::string& v : cmd.validArgs) {
      // A valid argument may carry a description after a tab; only the part before it is matched
      // against the typed word.
      if (v.substr(0, v.find('\t')).starts_with(toComplete)) out.candidates.push_back(v);
    }
    offered = true;
  } else if (cmd.validArgsFunction) {
    // The function's directive replaces the one set so far; validArgs, when present, keep the
    // function from being called.
    Completions more = cmd.validArgsFunction(cmd, args, toComplete);
    out.candidates.insert(out.candidates.end(), more.candidates.begin(), more.candidates.end());
    out.directive = more.directive;
    offered = true;
  }
  // With nothing offered at all, the shell may fall back to file names; sub-commands alone keep
  // file names out.
  if (!offered) out.directive = kCompleteDefault;
  return out;
}

}  // namespace

Completions CompleteWords(Command& root, std::vector<std::string> words) {
  std::string toComplete;
  // With no words at all, the word being completed is empty and the root's first-level candidates
  // are offered.
  if (!words.empty()) {
    toComplete = std::move(words.back());
    words.pop_back();
  }
  Found found = FindCommand(root, std::move(words));
  Command& cmd = *found.cmd;
  Scan scan = ScanWords(cmd, found.rest);
  if (!scan.afterDashes) {
    if (scan.awaitingValue) return FlagValues(cmd, *scan.awaitingValue, scan.positional, toComplete, "");
    // Before "--", a word like "--out=fo" completes the value of the flag named between the dashes
    // and the equals sign.
    if (toComplete.starts_with("--") && toComplete.find('=') != std::string::npos) {
      auto eq = toComplete.find('=');
      Flag* f = cmd.LookupFlag(std::string_view(toComplete).substr(2, eq - 2));
      // An unknown flag name gives no candidates and no file names.
      if (!f) return {{}, kCompleteNoFiles};
      return FlagValues(cmd, *f, scan.positional, std::string_view(toComplete).substr(eq + 1),
                        toComplete.substr(0, eq + 1));
    }
    // Any other word starting with a dash, "-" alone included, completes flag names.
    if (toComplete.starts_with("-")) return FlagNames(cmd, toComplete);
  }
  // After "--", every word is an argument, even one starting with a dash.
  return Arguments(root, cmd, scan.positional, toComplete);
}

values::OwnText FormatCompletions(const Completions& result) {
  std::string out;
  for (std::string c : result.candidates) {
    // Empty candidates are dropped, and line breaks become spaces, so that each candidate is one
    // line and the directive line stays last: {"a", "b\tdesc"} with directive 4 gives
    // "a\nb\tdesc\n:4\n".
    if (c.empty()) continue;
    std::replace_if(
        c.begin(), c.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
    out += c + "\n";
  }
  return {out + ":" + std::to_string(result.directive) + "\n"};
}

void AddCompletionRequestCommand(Command& root) {
  // Attached only once, and only to a root that has sub-commands.
  if (root.FindChild(kCompletionRequestName) || root.Commands().empty()) return;
  auto cmd =
      std::make_unique<Command>(std::string(kCompletionRequestName) + " [words] [word being completed]");
  cmd->shortText = "Print the completion candidates of a command line";
  cmd->hidden = true;
  // The words reach the completion as typed, flags included, rather than being parsed as this
  // command's own flags.
  cmd->disableFlagParsing = true;
  cmd->args = ArbitraryArgs();
  cmd->run = [](Command& self, const std::vector<std::string>& words) -> RunResult {
    // The output goes to the installed standard streams, not to the streams passed to Execute.
    StdStreams().out(FormatCompletions(CompleteWords(self.Root(), words)));
    return 0;
  };
  root.Add(std::move(cmd));
}

}  // namespace platform::cli

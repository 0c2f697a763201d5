#pragma once
// A command of the tree: its use line, help texts, flags, argument check, handler and sub-commands.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cli/flagset.h"
#include "platform/values/own_text.h"

namespace platform::cli {

class Command;

// The framework's texts are the program's own (values::OwnText): its help, and its error texts,
// which hold the words the user typed one line each (made by values::OwnTextf).

// A handler returns the process's exit status, or an error text that the framework reports
// with the command's usage.
using RunResult = std::expected<int, values::OwnText>;
using RunFunc = std::function<RunResult(Command&, const std::vector<std::string>& args)>;

// A positional-argument check: nothing when the words are acceptable, else the error text.
using ArgsResult = std::expected<void, values::OwnText>;
using ArgsFunc = std::function<ArgsResult(Command&, const std::vector<std::string>& args)>;

// A step run once the positional words pass their check and before required flags are checked,
// so that it may still mark flags required from what the command line holds.
using PreRunFunc = std::function<void(Command&, const std::vector<std::string>& args)>;

// The five headings of the usage text, localisable as a whole and inherited by sub-commands.
struct UsageHeadings {
  std::string usage = "Usage:";
  std::string aliases = "Aliases:";
  std::string availableCommands = "Available Commands:";
  std::string globalFlags = "Global Flags:";
  std::string flags = "Flags:";
};

class Command {
 public:
  explicit Command(std::string use);
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // Descriptive fields.
  std::string use;
  std::string shortText;
  std::string longText;
  std::string example;
  std::vector<std::string> aliases;
  bool hidden = false;
  // The use line shows no " [flags]".
  bool disableFlagsInUseLine = false;

  // Behaviour.
  RunFunc run;        // none: a pure group, whose help is printed
  ArgsFunc args;      // none: the framework's default check
  PreRunFunc preRun;  // none: nothing runs before the required-flag check
  std::vector<std::string> validArgs;
  CompletionFunc validArgsFunction;
  // Every word after the command word reaches the handler as it stands, flags included.
  bool disableFlagParsing = false;
  int suggestionsMinimumDistance = 2;

  // The first word of the use line.
  std::string Name() const;
  // The names of the commands from the root down to this one, joined with spaces.
  std::string CommandPath() const;
  // The command path with the rest of the use line, and " [flags]" when the command has flags.
  std::string UseLine() const;

  bool Runnable() const { return static_cast<bool>(run); }
  // Shown in help and suggestions: not hidden, not the help command, and runnable or a parent of one.
  bool IsAvailable() const;
  bool HasAvailableSubCommands() const;
  // A command that only carries help: not runnable, not hidden, and without sub-commands of its own kind.
  bool IsAdditionalHelpTopic() const;

  // Flags defined on this command only; persistent ones are also accepted by every sub-command.
  FlagSet& Flags() { return local_; }
  FlagSet& PersistentFlags() { return persistent_; }
  const FlagSet& Flags() const { return local_; }
  const FlagSet& PersistentFlags() const { return persistent_; }
  // Every flag this command accepts: its own, then the persistent ones of its ancestors.
  FlagView AllFlags() const;
  Flag* LookupFlag(std::string_view name) const { return AllFlags().Lookup(name); }
  // Whether --help was given to this command.
  bool HelpRequested() const { return help_.Bool(); }
  // This command's own flags (local and persistent), sorted by name.
  std::vector<Flag*> LocalFlags() const;
  // The persistent flags of the ancestors that this command does not shadow, sorted by name.
  std::vector<Flag*> InheritedFlags() const;

  // Attaches a sub-command; the tree owns it.
  Command& Add(std::unique_ptr<Command> child);
  // Sub-commands sorted by name.
  std::vector<Command*> Commands() const;
  Command* Parent() const { return parent_; }
  Command& Root();
  // The sub-command named word, by name or alias.
  Command* FindChild(std::string_view word) const;

  // Usage headings: a command without its own uses its parent's.
  void SetUsageHeadings(UsageHeadings h) { headings_ = std::make_unique<UsageHeadings>(std::move(h)); }
  const UsageHeadings& Headings() const;

  // The usage text and the full help (long or short text, an empty line, the usage text): texts of
  // the program's own, made of the commands' and flags' texts.
  values::OwnText UsageString() const;
  values::OwnText HelpString() const;

 private:
  FlagSet local_, persistent_;
  Flag& help_;
  Command* parent_ = nullptr;
  std::vector<std::unique_ptr<Command>> children_;
  std::unique_ptr<UsageHeadings> headings_;
};

// The help command that the framework attaches to the root ("help [command]").
bool IsHelpCommand(const Command& c);

// The command named by the leading command words of words, and the words that are not command words.
struct Found {
  Command* cmd;
  std::vector<std::string> rest;
};
Found FindCommand(Command& root, std::vector<std::string> words);

// The positional words among words, skipping flags and the values they take; stops at "--".
std::vector<std::string> PositionalWords(const Command& cmd, std::vector<std::string> words);

}  // namespace platform::cli

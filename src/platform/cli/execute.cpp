/*
 * Runs one command line against a command tree in a fixed order. Execute first attaches the help
 * and completion-request commands, finds the command and rejects an unknown root word. It then
 * parses flags and answers help requests or handler-less groups with help. Only after that it runs
 * the registered initializers, the argument check, preRun and the required-flag check, and finally
 * the handler. Every error the framework reports goes to err with the command's usage and status
 * 1.
 */
#include "platform/cli/execute.h"

#include <unistd.h>

#include <cerrno>

#include "platform/cli/args.h"
#include "platform/cli/complete.h"
#include "platform/cli/suggest.h"
#include "platform/values/sprintf.h"

namespace platform::cli {

namespace {

std::vector<std::function<void()>>& Initializers() {
  // A function-local static, so registrations from other static initializers find the list already
  // built.
  static std::vector<std::function<void()>> list;
  return list;
}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    // Short writes are continued, and a write interrupted by a signal is retried; any other error
    // drops the rest of the text silently.
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
}

void AddHelpCommand(Command& root) {
  // Not added when the program defines its own "help" or has no sub-commands to give help about.
  if (root.FindChild("help") || root.Commands().empty()) return;
  auto help = std::make_unique<Command>("help [command]");
  help->shortText = "Help about any command";
  // Execute reaches this handler only when --help was given to the help command itself, which
  // prints the help command's own help instead.
  help->run = [](Command&, const std::vector<std::string>&) -> RunResult {
    return 0;
  };  // answered by Execute
  help->longText = "Help provides help for any command in the application.\nSimply type " + root.Name() +
                   " help [path to command] for full details.";
  root.Add(std::move(help));
}

int ReportRunError(const Command& cmd, const values::OwnText& text, const Streams& io) {
  io.err("Error: " + text + "\n");
  io.err(cmd.UsageString() + "\n");
  return 1;
}

int RunHelpCommand(Command& root, const std::vector<std::string>& topic, const Streams& io) {
  Found f = FindCommand(root, topic);
  // A topic that stops at the root but leaves a positional word names no command: topic {"foo",
  // "bar"} is reported as [`foo` `bar`].
  if (f.cmd == &root && !PositionalWords(root, f.rest).empty()) {
    std::string list = "[";
    for (size_t i = 0; i < topic.size(); ++i) list += values::Sprintf("%s`%s`", i ? " " : "", topic[i]);
    io.err("Unknown help topic " + values::OwnText{list} + "]\n");
    io.err(root.UsageString());
    return 1;
  }
  io.out(f.cmd->HelpString());
  // Words past the command found name nothing under it: the help shown is not the one asked for.
  return PositionalWords(*f.cmd, f.rest).empty() ? 0 : 1;
}

// The installed pair lives in one static; StdStreams hands out copies of it.
Streams& InstalledStreams() {
  static Streams io = {[](const values::OwnText& t) { WriteAll(1, t.text); },
                       [](const values::OwnText& t) { WriteAll(2, t.text); }};
  return io;
}

}  // namespace

Streams StdStreams() {
  return InstalledStreams();
}

void SetStdStreams(Streams io) {
  InstalledStreams() = std::move(io);
}

void OnInitialize(std::function<void()> init) {
  Initializers().push_back(std::move(init));
}

int Execute(Command& root, const std::vector<std::string>& args, const Streams& io) {
  AddHelpCommand(root);
  AddCompletionRequestCommand(root);
  Found found = FindCommand(root, args);
  Command& cmd = *found.cmd;

  // Errors found while finding the command.
  if (!cmd.args && &cmd == &root && !cmd.Commands().empty()) {
    auto words = PositionalWords(cmd, found.rest);
    if (!words.empty()) {
      io.err(values::OwnTextf("Error: unknown command %q for %q%s\n", words[0], cmd.CommandPath(),
                              SuggestionsText(cmd, words[0])));
      io.err(values::OwnTextf("Run '%s --help' for usage.\n", cmd.CommandPath()));
      return 1;
    }
  }

  std::vector<std::string> positional = found.rest;
  // With flag parsing disabled, every word after the command path reaches the handler unchanged.
  if (!cmd.disableFlagParsing) {
    auto parsed = ParseFlags(cmd.AllFlags(), found.rest);
    if (!parsed) return ReportRunError(cmd, parsed.error(), io);
    positional = std::move(*parsed);
  }

  if (IsHelpCommand(cmd)) {
    if (!cmd.HelpRequested()) return RunHelpCommand(root, positional, io);
  }
  // A command without a handler shows its help: status 0 when help was asked for or no word
  // remained, 1 when a word named none of its sub-commands.
  if (cmd.HelpRequested() || !cmd.Runnable()) {
    io.out(cmd.HelpString());
    // A group without a handler shows its help; a word that names none of its commands is a mistake.
    return cmd.HelpRequested() || positional.empty() ? 0 : 1;
  }

  // Initializers run only when a handler is about to run, after help has been ruled out.
  for (const auto& init : Initializers()) init();

  // A command without its own check accepts any positional words.
  ArgsFunc check = cmd.args ? cmd.args : ArbitraryArgs();
  if (auto r = check(cmd, positional); !r) return ReportRunError(cmd, r.error(), io);
  // preRun comes before the required-flag check, so that it can still mark flags required from the
  // positional words.
  if (cmd.preRun) cmd.preRun(cmd, positional);

  std::string missing;
  for (Flag* f : cmd.LocalFlags()) {
    // All missing names are listed together, local ones first: "a", "b".
    if (f->IsRequired() && !f->Changed()) missing += (missing.empty() ? "\"" : ", \"") + f->Name() + "\"";
  }
  for (Flag* f : cmd.InheritedFlags()) {
    if (f->IsRequired() && !f->Changed()) missing += (missing.empty() ? "\"" : ", \"") + f->Name() + "\"";
  }
  if (!missing.empty())
    return ReportRunError(cmd, "required flag(s) " + values::OwnText{missing} + " not set", io);

  // The handler's status is returned as it stands; its error text is reported with the usage and
  // status 1.
  RunResult result = cmd.run(cmd, positional);
  if (!result) return ReportRunError(cmd, result.error(), io);
  return *result;
}

}  // namespace platform::cli

/*
 * Builds the help and usage texts. FlagUsages turns a flag list into aligned lines, using
 * UnquoteUsage for each flag's type word. Command::UsageString stacks the use line, aliases,
 * examples, sub-command list and the local and inherited flag tables. HelpString puts the long or
 * short text before that usage.
 */
#include "platform/cli/usage.h"

#include <algorithm>

#include "platform/cli/command.h"
#include "platform/values/quote.h"

namespace platform::cli {

namespace {

std::string Pad(const std::string& s, size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

// The type word shown after a flag, and its help text with a `name` in back quotes unquoted.
std::pair<std::string, std::string> UnquoteUsage(const Flag& f) {
  // Only the first back-quoted pair counts: "read from `file`" gives the type word "file" and the
  // text "read from file". An unclosed back quote falls through to the kind's default word.
  const std::string& usage = f.Usage();
  auto open = usage.find('`');
  if (open != std::string::npos) {
    auto close = usage.find('`', open + 1);
    if (close != std::string::npos) {
      std::string name = usage.substr(open + 1, close - open - 1);
      return {name, usage.substr(0, open) + name + usage.substr(close + 1)};
    }
  }
  switch (f.Kind()) {
    case FlagKind::Bool:
      return {"", usage};
    case FlagKind::Float:
      return {"float", usage};
    case FlagKind::StringList:
      return {"strings", usage};
    default:
      return {std::string(f.TypeName()), usage};
  }
}

}  // namespace

std::string TrimRight(std::string s) {
  // Only spaces, tabs and line ends are removed; other whitespace stays.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.pop_back();
  return s;
}

std::string FlagUsages(const std::vector<Flag*>& flags) {
  struct Line {
    std::string head, usage;
  };
  std::vector<Line> lines;
  size_t width = 0;
  for (const Flag* f : flags) {
    if (f->IsHidden()) continue;
    // Without a shorthand, six blanks stand in for "  -v, ", so every "--" starts in the same
    // column.
    std::string head =
        f->Shorthand().empty() ? "      --" + f->Name() : "  -" + f->Shorthand() + ", --" + f->Name();
    auto [varname, usage] = UnquoteUsage(*f);
    if (!varname.empty()) head += " " + varname;
    // Width is taken before the default is appended, because the default goes into the help text,
    // not into the head.
    width = std::max(width, head.size());
    if (!f->DefaultIsZero()) {
      // String defaults go through values::Quote; other kinds show the default text as it is.
      usage += f->Kind() == FlagKind::String ? " (default " + values::Quote(f->DefValue()) + ")"
                                             : " (default " + f->DefValue() + ")";
    }
    lines.push_back({std::move(head), std::move(usage)});
  }
  std::string out;
  // The help text starts three columns past the widest flag; its further lines line up with it.
  const std::string continuation = "\n" + std::string(width + 3, ' ');
  for (const auto& l : lines) {
    std::string usage;
    for (char c : l.usage) {
      if (c == '\n')
        usage += continuation;
      else
        usage += c;
    }
    // E.g. a widest head of 20 characters puts every help text at column 23.
    out += Pad(l.head, width) + "   " + usage + "\n";
  }
  return out;
}

values::OwnText Command::UsageString() const {
  const UsageHeadings& h = Headings();
  std::string out = h.usage;
  if (Runnable()) out += "\n  " + UseLine();
  const bool hasSubs = HasAvailableSubCommands();
  if (hasSubs) out += "\n  " + CommandPath() + " [command]";
  if (!aliases.empty()) {
    out += "\n\n" + h.aliases + "\n  " + Name();
    for (const auto& a : aliases) out += ", " + a;
  }
  if (!example.empty()) out += "\n\nExamples:\n" + example;

  const auto children = Commands();
  if (hasSubs) {
    // Names are padded to at least 11 columns, or to the longest child name.
    size_t pad = 11;
    for (const Command* c : children) pad = std::max(pad, c->Name().size());
    out += "\n\n" + h.availableCommands;
    for (const Command* c : children) {
      // The help command is listed even when IsAvailable is false for it.
      if (c->IsAvailable() || c->Name() == "help") out += "\n  " + Pad(c->Name(), pad) + " " + c->shortText;
    }
  }
  auto local = LocalFlags();
  if (std::any_of(local.begin(), local.end(), [](Flag* f) { return !f->IsHidden(); }))
    out += "\n\n" + h.flags + "\n" + TrimRight(FlagUsages(local));
  auto inherited = InheritedFlags();
  if (std::any_of(inherited.begin(), inherited.end(), [](Flag* f) { return !f->IsHidden(); }))
    out += "\n\n" + h.globalFlags + "\n" + TrimRight(FlagUsages(inherited));
  if (std::any_of(children.begin(), children.end(), [](Command* c) { return c->IsAdditionalHelpTopic(); })) {
    size_t pad = 11;
    // Help topics are listed by full command path, so the padding is measured on paths.
    for (const Command* c : children) pad = std::max(pad, c->CommandPath().size());
    out += "\n\nAdditional help topics:";
    for (const Command* c : children) {
      if (c->IsAdditionalHelpTopic()) out += "\n  " + Pad(c->CommandPath(), pad) + " " + c->shortText;
    }
  }
  if (hasSubs)
    out += "\n\nUse \"" + CommandPath() + " [command] --help\" for more information about a command.";
  return {out + "\n"};
}

values::OwnText Command::HelpString() const {
  std::string out;
  const std::string& text = longText.empty() ? shortText : longText;
  if (!text.empty()) out = TrimRight(text) + "\n\n";
  // The usage part appears only for a runnable command or one whose children_ is not empty.
  if (Runnable() || !children_.empty()) out += UsageString().text;
  return {out};
}

}  // namespace platform::cli

/*
 * Implements the command tree. Each Command owns its children and points back to its parent, and
 * it finds its path, usage line, inherited flags and headings by walking up that chain.
 * FindCommand walks words down from a root, and PositionalWords collects non-flag words. parent_
 * is set only by Add, so a command must be attached before those lookups mean anything.
 */
#include "platform/cli/command.h"

#include <algorithm>
#include <set>

namespace platform::cli {

Command::Command(std::string u)
    : use(std::move(u)), help_(local_.Bool("help", "h", false, "help for " + Name())) {}

std::string Command::Name() const {
  auto sp = use.find(' ');
  return use.substr(0, sp);
}

std::string Command::CommandPath() const {
  return parent_ ? parent_->CommandPath() + " " + Name() : Name();
}

std::string Command::UseLine() const {
  std::string line = parent_ ? parent_->CommandPath() + " " + use : use;
  bool hasFlags = local_.HasVisible() || persistent_.HasVisible() || !InheritedFlags().empty();
  // [flags] is added only when some flag is visible and use does not already contain it.
  if (hasFlags && !disableFlagsInUseLine && line.find("[flags]") == std::string::npos) line += " [flags]";
  return line;
}

bool IsHelpCommand(const Command& c) {
  return c.Parent() && !c.Parent()->Parent() && c.Name() == "help";
}

bool Command::IsAvailable() const {
  if (hidden || IsHelpCommand(*this)) return false;
  return Runnable() || HasAvailableSubCommands();
}

bool Command::HasAvailableSubCommands() const {
  return std::any_of(children_.begin(), children_.end(), [](const auto& c) { return c->IsAvailable(); });
}

bool Command::IsAdditionalHelpTopic() const {
  // A command with no children qualifies, since all_of holds on an empty range.
  if (Runnable() || hidden) return false;
  return std::all_of(children_.begin(), children_.end(),
                     [](const auto& c) { return c->IsAdditionalHelpTopic(); });
}

FlagView Command::AllFlags() const {
  std::vector<const FlagSet*> sets{&local_, &persistent_};
  // Own flags come first, then the persistent flags of each ancestor, nearest first.
  for (const Command* p = parent_; p; p = p->parent_) sets.push_back(&p->persistent_);
  return FlagView(std::move(sets));
}

std::vector<Flag*> Command::LocalFlags() const {
  auto out = local_.All();
  auto more = persistent_.All();
  out.insert(out.end(), more.begin(), more.end());
  std::stable_sort(out.begin(), out.end(), [](Flag* a, Flag* b) { return a->Name() < b->Name(); });
  return out;
}

std::vector<Flag*> Command::InheritedFlags() const {
  std::vector<Flag*> out;
  std::set<std::string> seen;
  for (Flag* f : LocalFlags()) seen.insert(f->Name());
  for (const Command* p = parent_; p; p = p->parent_) {
    for (Flag* f : p->persistent_.All()) {
      // seen starts with the command's own names, so its flags hide an ancestor's flag of the same
      // name, and nearer ancestors win.
      if (seen.insert(f->Name()).second) out.push_back(f);
    }
  }
  std::stable_sort(out.begin(), out.end(), [](Flag* a, Flag* b) { return a->Name() < b->Name(); });
  return out;
}

Command& Command::Add(std::unique_ptr<Command> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

std::vector<Command*> Command::Commands() const {
  std::vector<Command*> out;
  for (const auto& c : children_) out.push_back(c.get());
  std::stable_sort(out.begin(), out.end(), [](Command* a, Command* b) { return a->Name() < b->Name(); });
  return out;
}

Command& Command::Root() {
  return parent_ ? parent_->Root() : *this;
}

Command* Command::FindChild(std::string_view word) const {
  for (const auto& c : children_) {
    if (c->Name() == word) return c.get();
    for (const auto& a : c->aliases)
      if (a == word) return c.get();
  }
  return nullptr;
}

Found FindCommand(Command& root, std::vector<std::string> words) {
  Command* cur = &root;
  while (true) {
    // Flags are skipped using every flag the current command knows. For example, ["compute",
    // "volumes", "x"] reaches volumes and returns ["x"] when x names no child.
    int i = FirstPositional(cur->AllFlags(), words);
    if (i < 0) break;
    Command* child = cur->FindChild(words[i]);
    if (!child) break;
    words.erase(words.begin() + i);
    cur = child;
  }
  return {cur, std::move(words)};
}

std::vector<std::string> PositionalWords(const Command& cmd, std::vector<std::string> words) {
  std::vector<std::string> out;
  FlagView flags = cmd.AllFlags();
  while (true) {
    int i = FirstPositional(flags, words);
    if (i < 0) break;
    out.push_back(words[i]);
    // Everything up to and including the found word is dropped, so flags and their values before
    // it are not scanned again.
    words.erase(words.begin(), words.begin() + i + 1);
  }
  return out;
}

const UsageHeadings& Command::Headings() const {
  static const UsageHeadings kDefault;
  // Headings come from the nearest command that has them, this one included, or else from one
  // shared default.
  for (const Command* c = this; c; c = c->parent_)
    if (c->headings_) return *c->headings_;
  return kDefault;
}

}  // namespace platform::cli

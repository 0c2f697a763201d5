/*
 * Renders the command tree as Markdown. MarkdownPage builds one command's page from its texts,
 * flag tables from FlagUsages, and links to its parent and available sub-commands. GenMarkdownTree
 * walks the tree depth first, writing every available child's pages before the command's own. A
 * failing write stops the walk and leaves the pages already written in place.
 */
#include "platform/cli/markdown.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/cli/usage.h"
#include "platform/values/sprintf.h"

namespace platform::cli {

namespace {

std::string Section(std::string_view title, const std::string& body) {
  return "### " + std::string(title) + "\n\n" + body + "\n\n";
}

std::string CodeBlock(const std::string& text) {
  return "```\n" + TrimRight(text) + "\n```";
}

// E.g. "* [app sub](app_sub.md) - short text"; the link target matches the file name
// GenMarkdownTree writes.
std::string Link(const Command& c) {
  std::string line = "* [" + c.CommandPath() + "](" + MarkdownFileName(c) + ")";
  if (!c.shortText.empty()) line += " - " + c.shortText;
  return line + "\n";
}

bool HasVisible(const std::vector<Flag*>& flags) {
  return std::any_of(flags.begin(), flags.end(), [](const Flag* f) { return !f->IsHidden(); });
}

}  // namespace

std::string MarkdownFileName(const Command& cmd) {
  std::string name = cmd.CommandPath();
  std::replace(name.begin(), name.end(), ' ', '_');
  return name + ".md";
}

std::string MarkdownPage(const Command& cmd) {
  std::string page = "## " + cmd.CommandPath() + "\n\n";
  if (!cmd.shortText.empty()) page += TrimRight(cmd.shortText) + "\n\n";
  if (!cmd.longText.empty()) page += Section("Description", TrimRight(cmd.longText));
  if (cmd.Runnable()) page += Section("Usage", CodeBlock(cmd.UseLine()));
  if (!cmd.example.empty()) page += Section("Examples", CodeBlock(cmd.example));
  if (auto local = cmd.LocalFlags(); HasVisible(local))
    page += Section("Flags", CodeBlock(FlagUsages(local)));
  if (auto inherited = cmd.InheritedFlags(); HasVisible(inherited))
    page += Section("Global flags", CodeBlock(FlagUsages(inherited)));

  std::string links;
  if (const Command* parent = cmd.Parent()) links += Link(*parent);
  for (const Command* c : cmd.Commands()) {
    if (c->IsAvailable()) links += Link(*c);
  }
  // Trimmed because Section adds its own blank line after the body.
  if (!links.empty()) page += Section("See also", TrimRight(links));
  // TrimRight followed by one "\n" leaves the page ending in exactly one line end.
  return TrimRight(page) + "\n";
}

std::expected<void, values::OwnText> GenMarkdownTree(const Command& cmd, const std::filesystem::path& dir) {
  for (const Command* c : cmd.Commands()) {
    if (!c->IsAvailable()) continue;
    if (auto r = GenMarkdownTree(*c, dir); !r) return r;
  }
  const std::filesystem::path path = dir / MarkdownFileName(cmd);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A failure to open, write or close leaves the stream failed, and each of these leads to the one
  // error below.
  if (out) out << MarkdownPage(cmd);
  if (out) out.close();
  if (!out) return std::unexpected(values::OwnTextf("open %s: %s", path.string(), std::strerror(errno)));
  return {};
}

}  // namespace platform::cli

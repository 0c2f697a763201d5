#pragma once
// Markdown pages of the command tree: one page per available command.

#include <expected>
#include <filesystem>
#include <string>

#include "platform/cli/command.h"

namespace platform::cli {

// The page of one command. Its first line is "## " and the command path; then the short text,
// the long text, the use line, the examples, the flags, the inherited flags and the links to the
// parent and the sub-commands, each section only when it has something to show.
std::string MarkdownPage(const Command& cmd);

// The page's file name: the command path with each blank turned into "_", and ".md".
std::string MarkdownFileName(const Command& cmd);

// Writes the page of cmd and of every available command below it into dir (which must exist).
// Hidden commands and the help command get no page. The error names the file that failed.
std::expected<void, values::OwnText> GenMarkdownTree(const Command& cmd, const std::filesystem::path& dir);

}  // namespace platform::cli

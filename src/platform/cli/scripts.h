#pragma once
// The completion scripts of the four shells. Each script registers a completion function for the
// root command's name that runs the program's hidden completion-request command with the words
// before the cursor and the word being completed, and offers what it prints.

#include <string>
#include <string_view>

#include "platform/cli/command.h"

namespace platform::cli {

values::OwnText BashCompletionScript(const Command& root);
values::OwnText ZshCompletionScript(const Command& root);
values::OwnText FishCompletionScript(const Command& root);
values::OwnText PowerShellCompletionScript(const Command& root);

// A script text with @PROGRAM@ replaced by the root's name, @FUNCTION@ by a function name made
// of prefix and that name (characters other than letters, digits and "_" turned into "_"), and
// @REQUEST@ by the name of the completion-request command.
std::string FillScript(std::string_view text, const Command& root, std::string_view prefix);

}  // namespace platform::cli

#pragma once
// The hidden completion-request command, through which the completion scripts ask the program
// for the candidates of a partly typed command line:
//
//   <program> __complete <words before the cursor>... <the word being completed>
//
// It prints one candidate a line ("value" or "value<TAB>description"), then the directive line
// ":<directive>", and nothing else on standard output.

#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/command.h"

namespace platform::cli {

inline constexpr std::string_view kCompletionRequestName = "__complete";

// Attaches the hidden request command to the root once.
void AddCompletionRequestCommand(Command& root);

// The candidates for words (the words after the program name, the last one being completed):
// sub-command names, flag names, valid arguments or what a completion function gives.
Completions CompleteWords(Command& root, std::vector<std::string> words);

// The request command's output for a result: the candidates one a line, then the directive line.
values::OwnText FormatCompletions(const Completions& result);

}  // namespace platform::cli

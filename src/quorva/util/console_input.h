#pragma once
// Standard input as the prompts read it: one line at a time, through one shared reader, so that a
// command can ask for a confirmation and then for a choice from the same input.

#include <expected>
#include <istream>
#include <string>

namespace quorva::util {

// The next line of standard input without its line end (a final line without one counts); a
// carriage return before the line end is dropped. When no line can come any more: "end of input", or
// the words for a failed read.
std::expected<std::string, std::string> ReadConsoleLine();

// Reads lines from in instead of standard input (tests); the stream must outlive its use.
void SetConsoleInput(std::istream& in);

}  // namespace quorva::util

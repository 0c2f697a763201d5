#pragma once
// Console dialogues: the yes/no question before a destructive action, and the choice of one entry
// from a numbered list. Both read standard input through ReadConsoleLine.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/own_text.h"
#include "quorva/errors/error.h"

namespace quorva::util {

// Writes the question at warning level and reads one line: yes exactly when it holds one word that,
// lowered, is "1" or "y". Anything else, an empty line and the end of input are no.
bool PromptForConfirmation(const platform::values::OwnArg& question);

// The Confirmation question about acting on one object, e.g. ("deletion", "volume", "vol-1").
bool ConfirmActionOnResourceTypeAndResource(std::string_view action, std::string_view objType,
                                            std::string_view obj);

// One attempt at a numbered choice, failed: the UnableToReadConsoleInput or SelectionNotInRange
// text, already written at error level.
struct ChoiceFailure {
  Error error;
  bool endOfInput = false;  // no answer can come any more: the input has ended or cannot be read
};

// One attempt: the heading at info level, one info line "  [i]: entry" per entry from 0, an empty
// info line, then one line read as a whole number. Gives the index in range.
std::expected<std::size_t, ChoiceFailure> ReadNumberedChoice(const platform::values::OwnArg& heading,
                                                             const std::vector<std::string>& entries);

// Attempts until one gives an index; at the end of input the choice fails once instead of asking
// again.
std::expected<std::size_t, Error> ChooseNumbered(const platform::values::OwnArg& heading,
                                                 const std::vector<std::string>& entries);

}  // namespace quorva::util

#pragma once
// "Did you mean this?" suggestions for a mistyped sub-command word.

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/own_text.h"

namespace platform::cli {

class Command;

// Edit distance between two words, optionally ignoring case.
int Levenshtein(std::string_view a, std::string_view b, bool ignoreCase);

// Names of the available sub-commands within the command's suggestion distance of the word,
// or that begin with it (case ignored), sorted by name.
std::vector<std::string> SuggestionsFor(const Command& cmd, std::string_view word);

// "\n\nDid you mean this?\n\t<name>\n..." or "" when there is no suggestion.
values::OwnText SuggestionsText(const Command& cmd, std::string_view word);

}  // namespace platform::cli

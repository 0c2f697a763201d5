#pragma once
// How configuration values of any JSON type read as text, truth values and lists.

#include <optional>
#include <string>
#include <vector>

#include "quorva/userprefs/store.h"

namespace quorva::userprefs {

// A string as it is; numbers and booleans as their text; anything else (and nothing) as "".
std::string ToText(const std::optional<Json>& value);

// A JSON boolean, or a string reading as one ("1", "t", "T", "TRUE", "true", "True" and their
// opposites "0", "f", ...); everything else is false.
bool ToBool(const std::optional<Json>& value);

// An array, each element as text; or a string split at white space; anything else is empty.
std::vector<std::string> ToTextList(const std::optional<Json>& value);

}  // namespace quorva::userprefs

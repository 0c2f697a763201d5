#pragma once
// The message catalog: every user-facing text is looked up by its message ID, with its English default.

#include <string>
#include <string_view>

#include "quorva/msgs/fields.h"

namespace quorva::msgs {

// The localised text of a message ID; the English default when the active message file has none.
// Placeholders {{.Name}} in the text are filled from fields ("<no value>" for a missing one). A
// message-file text that cannot be filled gives the filled English default instead.
// The text is the program's own: its lines are kept, and its fields' values are one line each.
OwnText Localize(std::string_view id, std::string_view englishDefault);
OwnText Localize(std::string_view id, std::string_view englishDefault, const Fields& fields);

}  // namespace quorva::msgs

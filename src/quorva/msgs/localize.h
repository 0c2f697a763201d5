#pragma once
// The message catalog: every user-facing text is looked up by its message ID, with its English default.

#include <string>
#include <string_view>

namespace quorva::msgs {

// The localised text of a message ID; the English default when the active message file has none.
std::string Localize(std::string_view id, std::string_view englishDefault);

}  // namespace quorva::msgs

#pragma once
// Identifiers that a successful answer hands back (a task, a clone task, a snapshot): what a
// command shows and puts into the follow-up command it suggests.

#include <optional>
#include <string>
#include <string_view>

#include "platform/payload/any.h"

namespace quorva::util {

// The identifier, or nothing when the answer leaves it empty or blank (white space only): such a
// value names nothing and must not reach a follow-up command.
std::optional<std::string> AnswerID(std::string_view id);
// As above; nothing as well when the answer lacks it.
std::optional<std::string> AnswerID(const std::optional<std::string>& id);
// The member of an answer read as any JSON value; nothing as well when the answer is no object or
// the member is no text.
std::optional<std::string> AnswerID(const platform::payload::Any& answer, std::string_view member);
// The text of that member as it is, blank or not; nothing when the answer is no object or the member
// no text.
std::optional<std::string> AnswerText(const platform::payload::Any& answer, std::string_view member);

}  // namespace quorva::util

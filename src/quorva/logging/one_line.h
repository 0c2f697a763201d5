#pragma once
// Text from outside inside a log entry must not start a line of its own: every line of the log
// file is one whole entry.

#include <string>
#include <string_view>

namespace quorva::logging {

// A formatted entry as one line for the log file: its control characters escaped (as
// platform::values::EscapeControls writes them), save the line end that closes it.
std::string OneLine(std::string_view entry);

}  // namespace quorva::logging

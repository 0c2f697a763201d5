#pragma once
// Text from outside inside a log entry: control characters written as escapes, so that no value
// starts a line of its own and every line of the log file is one whole entry.

#include <string>
#include <string_view>

namespace quorva::logging {

// The text with every control character written as an escape (\n, \r, \t, else \xNN).
std::string EscapeControls(std::string_view text);

// A formatted entry as one line for the log file: its control characters escaped, save the line
// end that closes it.
std::string OneLine(std::string_view entry);

}  // namespace quorva::logging

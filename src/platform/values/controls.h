#pragma once
// Text shown where control characters would act on the terminal (table and CSV cells).

#include <string>

namespace platform::values {

// The text with its control characters (C0, DEL and C1) and invalid UTF-8 bytes escaped as Quote
// writes them (\t, \n, \x1b, \u009b, \xff); everything else, quotes and backslashes included, as it is.
std::string EscapeControls(std::string text);

}  // namespace platform::values

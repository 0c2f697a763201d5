#pragma once
// Text shown where control characters would act on the terminal: table and CSV cells, values from
// outside inside the program's own lines, and whatever reaches the console.

#include <string>
#include <string_view>

namespace platform::values {

// The text with its control characters (C0, DEL and C1) and invalid UTF-8 bytes escaped as Quote
// writes them (\t, \n, \x1b, \u009b, \xff); everything else, quotes and backslashes included, as it is.
// With keepLineBreaks, line feeds and tabs stay as they are: text whose lines are the program's own.
std::string EscapeControls(std::string text, bool keepLineBreaks = false);
// Whether EscapeControls would change the text.
bool HasControls(std::string_view text, bool keepLineBreaks = false);

}  // namespace platform::values

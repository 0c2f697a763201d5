#pragma once
// Sending the user to a web page: the browser is opened, or the link is printed.

#include <string_view>

namespace quorva::util {

// Opens url in the user's default browser. A refused address (see isValidURL), headless, or a
// browser that cannot be started prints the link on standard output instead. Never fails.
void OpenBrowser(std::string_view url, bool headless);

}  // namespace quorva::util

#pragma once
// Opening a web address in the user's default browser.

#include <expected>
#include <string>
#include <string_view>

namespace platform::browser {

// The desktop's handler for web addresses.
inline constexpr std::string_view kOpener = "xdg-open";

// Starts opener (looked up on PATH) with the address as its one argument, without a shell and
// without waiting for it; its standard streams go to /dev/null. Fails with the reason when the
// program cannot be started.
std::expected<void, std::string> Open(std::string_view url, std::string_view opener = kOpener);

}  // namespace platform::browser

#pragma once
// The check of a web address before it is handed to the browser.

#include <expected>
#include <string_view>

#include "quorva/errors/error.h"

namespace quorva::util {

// Nothing when url is an absolute http or https address whose host and path hold none of the
// characters ; & | ` $ ( ) < > and the backslash (the query is not examined); else the reason:
// "invalid URL format: ...", "unsupported URL scheme: <scheme>" or
// "potential command injection characters detected in URL".
std::expected<void, Error> isValidURL(std::string_view url);

}  // namespace quorva::util

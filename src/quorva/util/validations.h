#pragma once
// Checks of names and address ranges that commands make before calling the service.

#include <expected>
#include <string_view>

#include "quorva/errors/error.h"

namespace quorva::util {

// A resource name is 2 to 12 ASCII letters, digits or underscores, and does not both begin and end
// with an underscore.
std::expected<void, Error> ValidateResourceName(std::string_view name);

// An IPv4 or IPv6 address, a slash and a prefix length that fits the address (host bits may be set,
// as in 10.1.2.3/24).
std::expected<void, Error> ValidateCIDR(std::string_view text);

}  // namespace quorva::util

#pragma once
// Random texts from the operating system's cryptographically secure source.

#include <cstddef>
#include <expected>
#include <string>

#include "quorva/errors/error.h"

namespace quorva::util {

// n random bytes written as 2n lower-case hexadecimal digits, high nibble first; the failure of the
// random source otherwise.
std::expected<std::string, Error> GenerateCryptoRandomString(std::size_t n);

}  // namespace quorva::util

#pragma once
// Object-storage locations: slash-separated paths, cleaned.

#include <string>
#include <string_view>

namespace quorva::util {

// The two parts joined as one slash-separated path: empty parts dropped, repeated slashes merged,
// "." and ".." resolved ("." for nothing left).
std::string JoinSlashPath(std::string_view first, std::string_view second);

}  // namespace quorva::util

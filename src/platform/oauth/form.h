#pragma once
// The application/x-www-form-urlencoded body of a request.

#include <string>
#include <utility>
#include <vector>

namespace platform::oauth {

// name=value pairs joined by "&", in the order given; everything but letters, digits and "-._~" is
// percent-encoded (a blank as "+").
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace platform::oauth

#pragma once
// Joining lists of texts for the message functions.

#include <string>
#include <string_view>
#include <vector>

namespace quorva::msgs {

inline std::string Join(const std::vector<std::string>& texts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += sep;
    out += texts[i];
  }
  return out;
}

}  // namespace quorva::msgs

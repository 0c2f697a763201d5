#include "quorva/msgs/localize.h"

namespace quorva::msgs {

// Until the message files are loaded, every text is its English default.
std::string Localize(std::string_view, std::string_view englishDefault) { return std::string(englishDefault); }

}  // namespace quorva::msgs

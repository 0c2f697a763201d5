#pragma once
// Error texts of the catalog: one function per message, each with its ID and English default.

#include <string>
#include <string_view>

namespace quorva::msgs {

// ErrorSettingConfig: "Error while setting {{.Key}} to \"{{.Value}}\" into config:\n {{.Err}}".
std::string GetErrorSettingConfig(std::string_view key, std::string_view value, std::string_view err);

}  // namespace quorva::msgs

/*
 * Builds the config-setting error as a plain std::string, passing Localize the ErrorSettingConfig
 * ID, its English default and the Key, Value and Err fields.
 */
#include "quorva/msgs/texts_errors.h"

#include "quorva/msgs/localize.h"

namespace quorva::msgs {

std::string GetErrorSettingConfig(std::string_view key, std::string_view value, std::string_view err) {
  return Localize("ErrorSettingConfig", "Error while setting {{.Key}} to \"{{.Value}}\" into config:\n {{.Err}}",
                  {{"Key", key}, {"Value", value}, {"Err", err}});
}

}  // namespace quorva::msgs

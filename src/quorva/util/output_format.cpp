/*
 * Keeps a pointer to the global format flag so any command can read it later; before SetFormatFlag
 * is called, the default always wins.
 */
#include "quorva/util/output_format.h"

namespace quorva::util {

namespace {
const platform::cli::Flag* formatFlag = nullptr;
}  // namespace

void SetFormatFlag(const platform::cli::Flag& flag) {
  formatFlag = &flag;
}

std::string GetFormat(const std::string& defaultFormat) {
  if (formatFlag && !formatFlag->String().empty()) return formatFlag->String();
  return defaultFormat;
}

}  // namespace quorva::util

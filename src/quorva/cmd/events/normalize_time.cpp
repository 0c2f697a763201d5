/*
 * Turns a date the user typed into the service's seconds-precision form with the platform date
 * parser. When the text cannot be parsed, the function logs the failure and ends the process with
 * status 1.
 */
#include "platform/dateparse/dateparse.h"
#include "quorva/cmd/events/verbs.h"
#include "quorva/logging/logger.h"
#include "quorva/util/exit.h"

namespace quorva::cmd::events {

std::string normalizeTime(std::string_view text) {
  if (text.empty()) return "";
  auto date = platform::dateparse::Parse(text);
  if (!date) {
    logging::Log.Errorf("unable to parse date string '%v': %v", std::string(text), date.error());
    util::Exit(1);
  }
  return platform::dateparse::FormatSeconds(*date);
}

}  // namespace quorva::cmd::events

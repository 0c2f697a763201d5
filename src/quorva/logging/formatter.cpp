/*
 * Formats log entries: info messages bare with a line end, others prefixed by their level word.
 */
#include "quorva/logging/formatter.h"

#include <fmt/format.h>

namespace quorva::logging {

std::string QuorvaFormatter::Format(Entry entry) {
  if (entry.level == Level::Info) {
    // An empty message becomes a lone line end.
    if (entry.message.empty() || entry.message.back() != '\n') entry.message.push_back('\n');
    return std::move(entry.message);
  }
  return fmt::format("[{}] {}\n", LevelWord(entry.level), entry.message);
}

}  // namespace quorva::logging

#include "quorva/tasks/task_line.h"

#include <re2/re2.h>

#include <vector>

#include "platform/values/sprintf.h"
#include "quorva/logging/logger.h"

namespace quorva::tasks {

std::string TaskIDMessage(std::string_view commandLine, std::string_view taskID) {
  // Neither value may break the line: the task ID comes from the service, the command line from
  // the user.
  std::string message(kTaskIDEntryStart.substr(kTaskIDEntryStart.find(' ') + 1));
  return message + platform::values::Sprintf("%s] :  %s ", commandLine, taskID);
}

void LogTaskID(std::string_view commandLine, std::string_view taskID) {
  logging::Log.Debugf("%s", TaskIDMessage(commandLine, taskID));
}

namespace {

// Any character, TaskID, something, a bracketed something, " :" and one more character, anywhere
// in the line. RE2 runs in linear time without recursion, so a line at the length limit is safe;
// Latin-1 makes "." take any byte, as log lines need not be valid UTF-8.
const RE2& TaskIDPattern() {
  static const RE2 pattern = [] {
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_log_errors(false);
    return RE2(R"(.TaskID.+\[.+\] :.)", options);
  }();
  return pattern;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The words of a line, split at runs of white space.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

std::optional<TaskIDLine> ParseTaskIDLine(std::string_view line) {
  // Only the logger's own entry, from the start of the line: task-ID-shaped text inside any other
  // entry (a name from the service, an error text) makes no row.
  if (!line.starts_with(kTaskIDEntryStart)) return std::nullopt;
  if (!RE2::PartialMatch(line, TaskIDPattern())) return std::nullopt;
  const std::vector<std::string_view> words = Words(line);
  if (words.size() <= 3) return std::nullopt;

  // The command: after the first " [", up to the next " [" and then up to the first "] :".
  const size_t open = line.find(" [");
  if (open == std::string_view::npos) return std::nullopt;
  std::string_view piece = line.substr(open + 2);
  if (const size_t next = piece.find(" ["); next != std::string_view::npos) piece = piece.substr(0, next);
  if (const size_t close = piece.find("] :"); close != std::string_view::npos) piece = piece.substr(0, close);

  // A line whose task ID is missing ends with the colon: it names no task.
  const std::string_view taskID = words.back();
  if (taskID.empty() || taskID == ":") return std::nullopt;
  return TaskIDLine{std::string(taskID), std::string(piece)};
}

}  // namespace quorva::tasks

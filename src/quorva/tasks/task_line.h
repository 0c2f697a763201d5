#pragma once
// The task-ID line: the debug entry that a command starting a task writes, with its command line
// and the task's ID, so that `tasks list` can find both in the log files later.
//
// The message is "TaskID for command [<command line>] :  <task ID> " (two blanks after the colon,
// one at the end); the logger writes it as "[debug] <message>" and files written by earlier runs
// must still be read, so the form never changes.

#include <optional>
#include <string>
#include <string_view>

namespace quorva::tasks {

// How the task-ID line starts in a log file: its level, then the start of its message.
inline constexpr std::string_view kTaskIDEntryStart = "[debug] TaskID for command [";

// The message of the task-ID line; control characters of either value are escaped, so that the
// entry stays one line.
std::string TaskIDMessage(std::string_view commandLine, std::string_view taskID);

// Writes the task-ID line at debug level.
void LogTaskID(std::string_view commandLine, std::string_view taskID);

struct TaskIDLine {
  std::string taskID;
  std::string command;
};

// The task ID and the command line of a log-file line (without its line end) that is a task-ID
// line from its start, else nothing; a line whose task ID is blank or ":" (nothing after the colon)
// is none.
std::optional<TaskIDLine> ParseTaskIDLine(std::string_view line);

}  // namespace quorva::tasks

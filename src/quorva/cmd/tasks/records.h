#pragma once
// The output records of the `tasks` commands.

#include <string>

#include "models/task.h"
#include "platform/values/value.h"

namespace quorva::cmd::tasks {

// One task as `describe` shows it. Its cloud instance and component ID are not shown.
struct Task {
  std::string TaskID;
  std::string Operation;
  std::string Component;
  std::string Status;
  std::string StatusDetail;
  std::string CreationDate;    // RFC 3339 with milliseconds in the service's zone; empty when missing
  std::string LastUpdateDate;  // likewise

  // A field missing from the answer gives an empty cell.
  static Task From(const models::Task& payload);
  platform::values::Value ToValue() const;
};

// A task-ID line found in a log file, gathered while the files are read.
struct TaskLog {
  std::string TaskID;
  std::string CreationDate;  // yyyy-mm-dd: the run's date of a daily file, else the file's change date
  std::string Command;
};

// One task as `list` shows it.
struct TaskList {
  std::string TaskID;
  std::string CreationDate;
  std::string Command;

  static TaskList From(const TaskLog& log) { return {log.TaskID, log.CreationDate, log.Command}; }
  platform::values::Value ToValue() const;
};

}  // namespace quorva::cmd::tasks

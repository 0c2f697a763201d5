// `tasks list`: the task IDs, with their command lines, that earlier runs wrote into the daily
// log files of the default log folder. Needs no service.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>

#include "platform/textio/line_reader.h"
#include "quorva/cmd/tasks/records.h"
#include "quorva/cmd/tasks/verbs.h"
#include "quorva/defaults/defaults.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/tasks/task_line.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"
#include "quorva/util/system_error.h"

namespace quorva::cmd::tasks {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// A line with its end may take this many bytes; longer lines are passed over.
constexpr std::size_t kMaxLine = 64 * 1024;

// The names of a folder's entries, in byte order.
std::expected<std::vector<std::string>, Error> EntryNames(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return std::unexpected(util::SystemError("open", dir, errno));
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
    errno = 0;
  }
  const int err = errno;
  ::closedir(d);
  if (err != 0) return std::unexpected(util::SystemError("readdirent", dir, err));
  std::sort(names.begin(), names.end());
  return names;
}

// "yyyy-mm-dd" of a daily file's name "yyyy.mm.dd" that is a real date; nothing otherwise.
std::optional<std::string> DateOfName(std::string_view name) {
  if (name.size() != 10 || name[4] != '.' || name[7] != '.') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
  }
  auto number = [&](size_t at, size_t len) {
    unsigned n = 0;
    for (size_t i = at; i < at + len; ++i) n = n * 10 + static_cast<unsigned>(name[i] - '0');
    return n;
  };
  const std::chrono::year_month_day ymd{std::chrono::year(static_cast<int>(number(0, 4))),
                                        std::chrono::month(number(5, 2)), std::chrono::day(number(8, 2))};
  if (!ymd.ok()) return std::nullopt;
  std::string date(name);
  date[4] = date[7] = '-';
  return date;
}

// "yyyy-mm-dd" of a file's modification time, local time.
std::string LocalDate(const struct stat& st) {
  std::tm local{};
  localtime_r(&st.st_mtime, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
  return buf;
}

// The task-ID lines of one log file, in line order. Entries that are not regular files are
// passed over without being opened (a FIFO would block): they give no lines and no error.
std::expected<std::vector<TaskLog>, Error> ReadLogFile(const std::string& dir, const std::string& name) {
  const std::string path = dir + "/" + name;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::unexpected(util::SystemError("stat", path, errno));
  if (!S_ISREG(st.st_mode)) return std::vector<TaskLog>{};

  // O_NONBLOCK: should the entry have been swapped for a FIFO since, opening it still returns.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::unexpected(util::SystemError("open", path, errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0) return std::unexpected(util::SystemError("stat", path, errno));
  if (!S_ISREG(st.st_mode)) return std::vector<TaskLog>{};

  const std::string date = DateOfName(name).value_or(LocalDate(st));
  std::vector<TaskLog> found;
  platform::textio::LineReader reader(fd, kMaxLine);
  for (;;) {
    auto line = reader.Next();
    if (!line) return std::unexpected(util::SystemError("read", path, line.error()));
    if (!*line) break;
    if ((*line)->tooLong) continue;
    if (auto task = quorva::tasks::ParseTaskIDLine((*line)->text)) {
      found.push_back({std::move(task->taskID), date, std::move(task->command)});
    }
  }
  return found;
}

RunResult listRun(Command&, const std::vector<std::string>&) {
  // Nothing logged here may itself read as a task-ID line: the day's file is among those read.
  Log.Debug("list");
  const std::string& dir = defaults::LogDir;
  auto names = EntryNames(dir);
  if (!names) {
    Log.Error(msgs::GetErrorWhileDoingList("list", "tasks", names.error()));
    return 1;
  }

  std::vector<TaskLog> logs;
  for (const std::string& name : *names) {
    auto found = ReadLogFile(dir, name);
    if (!found) {
      Log.Warningf("Log file skipped: %v", found.error());
      continue;
    }
    logs.insert(logs.end(), std::make_move_iterator(found->begin()), std::make_move_iterator(found->end()));
  }
  if (logs.empty()) return 0;

  std::vector<TaskList> list;
  list.reserve(logs.size());
  for (const TaskLog& log : logs) list.push_back(TaskList::From(log));
  if (auto shown = util::renderer::Render(list, "table"); !shown) {
    Log.Errorf("error rendering tasks: %v", shown.error());
    return 1;
  }
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = Localize("QuorvaTaskListShort", "List Tasks from log files generated locally");
  cmd->longText =
      Localize("QuorvaTaskListLong",
               "List Tasks from log files generated locally.\n Output format depends on --format option.");
  cmd->args = util::CheckNamedParams({});
  cmd->run = listRun;
  return cmd;
}

}  // namespace quorva::cmd::tasks

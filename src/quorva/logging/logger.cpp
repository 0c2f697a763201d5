#include "quorva/logging/logger.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/values/controls.h"
#include "quorva/logging/held.h"
#include "quorva/logging/one_line.h"
#include "quorva/logging/output.h"

namespace quorva::logging {

constinit Logger Log;

namespace {

thread_local std::vector<HeldEntry>* held = nullptr;

}  // namespace

void HoldOnThisThread(std::vector<HeldEntry>* into) {
  held = into;
}

void WriteHeld(std::vector<HeldEntry> entries) {
  for (HeldEntry& e : entries) {
    if (e.consoleOnly) {
      Log.WriteConsoleOnly(e.level, {std::move(e.message)});
    } else {
      Log.Write(e.level, {std::move(e.message)});
    }
  }
}

LevelSet Levels(std::initializer_list<Level> levels) {
  LevelSet set{};
  for (Level l : levels) set[static_cast<std::size_t>(l)] = true;
  return set;
}

namespace detail {

void WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (fd == STDOUT_FILENO) NoteOutputError(errno);
      return;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace detail

namespace {

// The bytes the console gets for a text: no control character from outside acts on the terminal, so
// every control is escaped, save the line breaks and tabs of the program's own lines. Empty when the
// text can go as it is.
std::string ConsoleEscaped(std::string_view bytes) {
  return platform::values::HasControls(bytes, /*keepLineBreaks=*/true)
             ? platform::values::EscapeControls(std::string(bytes), /*keepLineBreaks=*/true)
             : std::string();
}

void WriteToConsole(int fd, std::string_view bytes, std::optional<std::string>& shown) {
  if (!shown) shown = ConsoleEscaped(bytes);
  // Text that other code left in the C streams comes first, so the console keeps its order.
  std::fflush(fd == STDOUT_FILENO ? stdout : stderr);
  detail::WriteAll(fd, shown->empty() ? bytes : *shown);
}

}  // namespace

void WriteConsole(int fd, const platform::values::OwnText& text) {
  std::optional<std::string> shown;
  WriteToConsole(fd, text.text, shown);
}

Level Logger::GetLevel() const {
  std::lock_guard lock(mu_);
  return level_;
}

void Logger::SetLevel(Level level) {
  std::lock_guard lock(mu_);
  level_ = level;
}

bool Logger::IsLevelEnabled(Level level) const {
  std::lock_guard lock(mu_);
  return level <= level_;
}

void Logger::ReplaceHooks(std::vector<Hook> hooks) {
  std::lock_guard lock(mu_);
  for (const Hook& h : hooks_) {
    if (h.owned && h.fd >= 0) ::close(h.fd);
  }
  hooks_ = std::move(hooks);
}

void Logger::Write(Level level, OwnText message) {
  WriteTo(level, std::move(message.text), false);
}

void Logger::WriteConsoleOnly(Level level, OwnText message) {
  WriteTo(level, std::move(message.text), true);
}

void Logger::WriteTo(Level level, std::string message, bool consoleOnly) {
  if (held && level != Level::Fatal) {
    held->push_back({level, std::move(message), consoleOnly});
    return;
  }
  {
    std::lock_guard lock(mu_);
    if (level <= level_) {
      // Formatted once, so that every console writes the same bytes, and every file the same line.
      const std::string bytes = QuorvaFormatter::Format({level, std::move(message)});
      std::optional<std::string> line, shown;
      for (const Hook& h : hooks_) {
        if (!h.levels[static_cast<std::size_t>(level)]) continue;
        const bool console = h.fd == STDOUT_FILENO || h.fd == STDERR_FILENO;
        if (consoleOnly && !console) continue;
        if (!console) {
          if (!line) line = OneLine(bytes);
          detail::WriteAll(h.fd, *line);
          continue;
        }
        WriteToConsole(h.fd, bytes, shown);
      }
    }
  }
  if (level == Level::Fatal) {
    Flush();
    std::exit(1);
  }
}

void Logger::Fatal(OwnArg message) {
  Write(Level::Fatal, std::move(message).Take());
  std::exit(1);  // not reached: Write ends the process
}

void Logger::Flush() {
  if (std::fflush(stdout) != 0) NoteOutputError(errno);
  std::fflush(stderr);
}

}  // namespace quorva::logging

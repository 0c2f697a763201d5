#pragma once
// The process-wide levelled logger. Every package writes through `Log`: results at info level go
// bare to standard output, other levels to standard error as "[level] message", and the levels
// chosen for the log file are also appended to the day's log file.

#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/values/sprintf.h"
#include "quorva/logging/formatter.h"
#include "quorva/logging/level.h"

namespace quorva::logging {

using LevelSet = std::array<bool, kLevelCount>;

LevelSet Levels(std::initializer_list<Level> levels);

// One destination with the levels it takes. A hook that owns its descriptor closes it when the
// hooks are replaced.
struct Hook {
  int fd = -1;
  LevelSet levels{};
  bool owned = false;
};

class Logger {
 public:
  using OwnArg = platform::values::OwnArg;
  using OwnText = platform::values::OwnText;

  constexpr Logger() = default;
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  Level GetLevel() const;
  void SetLevel(Level level);
  bool IsLevelEnabled(Level level) const;

  // Replaces every hook; owned descriptors of the old hooks are closed.
  void ReplaceHooks(std::vector<Hook> hooks);

  // Writes one entry to every hook that takes its level, with one write call per destination.
  // A fatal entry ends the process with status 1 once it is written.
  void Write(Level level, OwnText message);

  // As Write, to the console only: an entry that holds a secret never reaches the log file.
  void WriteConsoleOnly(Level level, OwnText message);

  // Entries of the program's own text, lines and all: a literal, an OwnText, or a value whose type
  // shows as one (an Error, a message of the catalog). A text from outside is printed through the
  // printf-style entries below ("%s"), which put it on one line; a plain string is taken by none of
  // these, so that every call says which of the two it prints.
  void Trace(OwnArg message) { Write(Level::Trace, std::move(message).Take()); }
  void Debug(OwnArg message) { Write(Level::Debug, std::move(message).Take()); }
  void Info(OwnArg message) { Write(Level::Info, std::move(message).Take()); }
  void Warning(OwnArg message) { Write(Level::Warning, std::move(message).Take()); }
  void Error(OwnArg message) { Write(Level::Error, std::move(message).Take()); }
  [[noreturn]] void Fatal(OwnArg message);

  // printf-style entries with the verbs of platform::values (%s %v %q %d %t ...); secret record
  // fields print masked. A literal format is checked against the arguments while compiling; a text
  // known only at run time is passed as platform::values::RuntimeFormat(text). The text is only
  // built when the level is enabled.
  // Every argument prints on one line (control characters, tabs and line breaks escaped), save the
  // texts of the program's own (platform::values::OwnText, an Error), which keep their lines in
  // info, warning, error and fatal entries. Debug and trace entries print every argument on one line,
  // as the log file holds every entry: they mostly show values from outside.
  template <typename... Args>
  void Tracef(platform::values::FormatText<Args...> format, const Args&... args) {
    if (IsLevelEnabled(Level::Trace))
      Write(Level::Trace, OwnText{platform::values::SprintfOneLine(format, args...)});
  }
  template <typename... Args>
  void Debugf(platform::values::FormatText<Args...> format, const Args&... args) {
    if (IsLevelEnabled(Level::Debug))
      Write(Level::Debug, OwnText{platform::values::SprintfOneLine(format, args...)});
  }
  template <typename... Args>
  void Infof(platform::values::FormatText<Args...> format, const Args&... args) {
    if (IsLevelEnabled(Level::Info)) Write(Level::Info, platform::values::OwnTextf(format, args...));
  }
  template <typename... Args>
  void Warningf(platform::values::FormatText<Args...> format, const Args&... args) {
    if (IsLevelEnabled(Level::Warning)) Write(Level::Warning, platform::values::OwnTextf(format, args...));
  }
  template <typename... Args>
  void Errorf(platform::values::FormatText<Args...> format, const Args&... args) {
    if (IsLevelEnabled(Level::Error)) Write(Level::Error, platform::values::OwnTextf(format, args...));
  }
  template <typename... Args>
  [[noreturn]] void Fatalf(platform::values::FormatText<Args...> format, const Args&... args) {
    Fatal(platform::values::OwnTextf(format, args...));
  }

  // Pushes out anything still buffered on the console streams; entries themselves are never
  // buffered. Whatever ends the process calls this first.
  void Flush();

 private:
  void WriteTo(Level level, std::string message, bool consoleOnly);

  mutable std::mutex mu_;
  Level level_ = Level::Info;
  std::vector<Hook> hooks_;
};

// The one logger of the process. Until logging is set up it has no hooks and writes nothing.
extern Logger Log;

// Writes a text of the program's own straight to standard output (fd 1) or standard error (fd 2),
// past the hooks, so that it never reaches the log file (a token a command is asked to show, help
// written by the command framework, a line written before the logger is set up). It keeps the
// console's rule: control characters escaped, save the line breaks and tabs of the text's own lines.
// What the C streams still hold goes out first.
void WriteConsole(int fd, const platform::values::OwnText& text);

}  // namespace quorva::logging

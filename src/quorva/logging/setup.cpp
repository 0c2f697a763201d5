/*
 * Sets up the global Log: the level, the console hooks, the log folder, and a hook on the opened
 * log file. TrySetUp returns a failure as text; DefaultLogging writes that text to standard error
 * and exits with status 1.
 */
#include "quorva/logging/setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/files/folders.h"
#include "platform/values/sprintf.h"
#include "quorva/defaults/defaults.h"
#include "quorva/logging/output.h"

namespace quorva::logging {

std::string JoinPath(std::string_view dir, std::string_view file) {
  std::string joined;
  if (dir.empty())
    joined = file;
  else if (file.empty())
    joined = dir;
  else
    joined = std::string(dir) + "/" + std::string(file);
  // Returning here keeps an empty input as "", whereas the check below would turn an empty cleaned
  // path into ".".
  if (joined.empty()) return joined;
  // For example "/var/log/" and "./q.log" join as "/var/log//./q.log" and normalise to
  // "/var/log/q.log"; a trailing separator can survive normalisation, so the loop strips it and
  // keeps a lone "/".
  std::string clean = std::filesystem::path(joined).lexically_normal().string();
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean.empty() ? "." : clean;
}

std::expected<void, platform::values::OwnText> TrySetUp(std::string_view dir, std::string_view file,
                                                        std::string_view level,
                                                        const std::vector<std::string>& fileLevels) {
  std::optional<Level> parsed = ParseLevel(level);
  if (!parsed) {
    detail::WriteAll(STDERR_FILENO, kConfigurationError);
    parsed = Level::Info;
  }
  if (*parsed < Level::Info) detail::WriteAll(STDERR_FILENO, kConfigurationWarning);
  Log.SetLevel(*parsed);

  std::vector<Hook> hooks;
  hooks.push_back({STDOUT_FILENO, Levels({Level::Info}), false});
  hooks.push_back(
      {STDERR_FILENO,
       Levels({Level::Trace, Level::Debug, Level::Panic, Level::Fatal, Level::Error, Level::Warning}),
       false});
  // Installed before the folder and file steps, so any failure text after this still reaches the
  // console.
  Log.ReplaceHooks(hooks);

  // The folder the settings name is the one the text names, whichever of its parts failed.
  if (auto made = platform::files::MakeFolders(std::string(dir), 0755); !made) {
    const platform::files::Failure failure{"mkdir", std::string(dir), made.error().err};
    return std::unexpected(
        platform::values::OwnTextf("unable to create logging directory: %s\n", failure.Text()));
  }
  const std::string path = JoinPath(dir, file);
  // O_APPEND puts every write at the end of the file; O_CLOEXEC keeps the descriptor from programs
  // this process starts; the owned hook closes it on the next ReplaceHooks.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
  if (fd < 0) {
    const int err = errno;
    const platform::files::Failure failure{"open", path, err};
    return std::unexpected(platform::values::OwnTextf("unable to open disk log file: %s\n", failure.Text()));
  }

  LevelSet fileSet{};
  for (const std::string& name : fileLevels) {
    // Unknown names are skipped without a word, unlike the console level; a repeated name just
    // sets the same flag again.
    if (auto l = ParseLevel(name)) fileSet[static_cast<std::size_t>(*l)] = true;
  }
  hooks.push_back({fd, fileSet, true});
  // Replaces the two console hooks installed above with the same two plus the file hook.
  Log.ReplaceHooks(std::move(hooks));
  return {};
}

Logger& DefaultLogging(std::string_view dir, std::string_view file, std::string_view level,
                       const std::vector<std::string>& fileLevels) {
  if (auto ok = TrySetUp(dir, file, level, fileLevels); !ok) {
    // Buffered C-stream output goes out before the failure line, keeping the order on the console.
    Log.Flush();
    WriteConsole(STDERR_FILENO, ok.error());
    std::exit(1);
  }
  return Log;
}

void ResetLogging(std::string_view dir, std::string_view file, std::string_view level,
                  const std::vector<std::string>& fileLevels) {
  DefaultLogging(dir, file, level, fileLevels);
}

void Init() {
  DefaultLogging(defaults::LogDir, defaults::LogFile, defaults::LogLevel, defaults::FileLogLevels);
}

}  // namespace quorva::logging

#include "quorva/logging/setup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "quorva/defaults/defaults.h"

namespace quorva::logging {

namespace {

std::string ErrnoText(int err) {
  std::string text = std::strerror(err);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Creates dir and every missing parent with rwxr-xr-x; an existing folder is fine.
std::expected<void, std::string> MakeDirs(const std::string& dir) {
  auto fail = [&](int err) { return std::unexpected("mkdir " + dir + ": " + ErrnoText(err)); };
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return {};
    return fail(ENOTDIR);
  }
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    pos = dir.find('/', pos + 1);
    std::string prefix = dir.substr(0, pos);
    if (prefix.empty()) continue;
    if (::mkdir(prefix.c_str(), 0755) == 0) continue;
    int err = errno;
    if (err == EEXIST) {
      if (::stat(prefix.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
      return fail(ENOTDIR);
    }
    return fail(err);
  }
  return {};
}

}  // namespace

std::string JoinPath(std::string_view dir, std::string_view file) {
  std::string joined;
  if (dir.empty()) joined = file;
  else if (file.empty()) joined = dir;
  else joined = std::string(dir) + "/" + std::string(file);
  if (joined.empty()) return joined;
  std::string clean = std::filesystem::path(joined).lexically_normal().string();
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean.empty() ? "." : clean;
}

std::expected<void, std::string> TrySetUp(std::string_view dir, std::string_view file, std::string_view level,
                                          const std::vector<std::string>& fileLevels) {
  std::optional<Level> parsed = ParseLevel(level);
  if (!parsed) {
    WriteAll(STDERR_FILENO, kConfigurationError);
    parsed = Level::Info;
  }
  if (*parsed < Level::Info) WriteAll(STDERR_FILENO, kConfigurationWarning);
  Log.SetLevel(*parsed);

  std::vector<Hook> hooks;
  hooks.push_back({STDOUT_FILENO, Levels({Level::Info}), false});
  hooks.push_back({STDERR_FILENO,
                   Levels({Level::Trace, Level::Debug, Level::Panic, Level::Fatal, Level::Error, Level::Warning}),
                   false});
  Log.ReplaceHooks(hooks);

  if (auto made = MakeDirs(std::string(dir)); !made) {
    return std::unexpected("unable to create logging directory: " + made.error() + "\n");
  }
  const std::string path = JoinPath(dir, file);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
  if (fd < 0) {
    return std::unexpected("unable to open disk log file: open " + path + ": " + ErrnoText(errno) + "\n");
  }

  LevelSet fileSet{};
  for (const std::string& name : fileLevels) {
    if (auto l = ParseLevel(name)) fileSet[static_cast<std::size_t>(*l)] = true;
  }
  hooks.push_back({fd, fileSet, true});
  Log.ReplaceHooks(std::move(hooks));
  return {};
}

Logger& DefaultLogging(std::string_view dir, std::string_view file, std::string_view level,
                       const std::vector<std::string>& fileLevels) {
  if (auto ok = TrySetUp(dir, file, level, fileLevels); !ok) {
    Log.Flush();
    WriteAll(STDERR_FILENO, ok.error());
    std::exit(1);
  }
  return Log;
}

void ResetLogging(std::string_view dir, std::string_view file, std::string_view level,
                  const std::vector<std::string>& fileLevels) {
  DefaultLogging(dir, file, level, fileLevels);
}

void Init() { DefaultLogging(defaults::LogDir, defaults::LogFile, defaults::LogLevel, defaults::FileLogLevels); }

}  // namespace quorva::logging

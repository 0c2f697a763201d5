/*
 * Fills the default paths and the day's log-file name from the local date and the environment, and
 * defines the fixed log and service settings. Init must run before any path string is read, since
 * each stays empty until then.
 */
#include "quorva/defaults/defaults.h"

#include <ctime>

#include "platform/appdirs/appdirs.h"
#include "quorva/buildinfo.h"

namespace quorva::defaults {

std::string LogFile;
std::string AppDir;
std::string LogDir;
std::string ConfigFile;
std::string I18nDir;
const std::string LogLevel = "INFO";
const std::vector<std::string> FileLogLevels;
const std::string ServiceHost = buildinfo::kServiceHost;
const std::string ServiceBasePath;

namespace {
// Forward slashes become the platform's separator; backslashes are left alone.
std::string ToPlatformSeparators(std::string path) {
  for (char& c : path) {
    if (c == '/') c = platform::appdirs::kSeparator;
  }
  return path;
}
}  // namespace

std::string AppDirFrom(const std::string& appdata, const std::string& home) {
  // Without APPDATA the folder falls under the home directory, so home "/h" gives
  // "/h/AppData/Roaming/quorva" before separators are converted.
  std::string dir = appdata.empty() ? home + "/AppData/Roaming/quorva" : appdata + "/quorva";
  return ToPlatformSeparators(dir);
}

std::string LogFileName(int year, int month, int day) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", year, month, day);
  return buf;
}

void Init() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  LogFile = LogFileName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);

  AppDir = AppDirFrom(platform::appdirs::Env("APPDATA"), platform::appdirs::HomeDir());
  // Each derived path is converted again, because the appended part uses forward slashes.
  LogDir = ToPlatformSeparators(AppDir + "/logs");
  ConfigFile = ToPlatformSeparators(AppDir + "/config.json");
  I18nDir = ToPlatformSeparators(AppDir + "/i18n");
}

}  // namespace quorva::defaults

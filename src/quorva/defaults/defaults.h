#pragma once
// Built-in values the frame falls back on: where the client keeps its files, the day's log-file
// name and the default log and service settings. Fixed once, first thing at start-up.

#include <string>
#include <vector>

namespace quorva::defaults {

// Computes every value from the clock and the environment. Call once, before anything else.
void Init();

extern std::string LogFile;     // "YYYY.MM.DD" of the local start date
extern std::string AppDir;      // the application folder
extern std::string LogDir;      // AppDir + "/logs"
extern std::string ConfigFile;  // AppDir + "/config.json"
extern std::string I18nDir;     // AppDir + "/i18n"
extern const std::string LogLevel;
extern const std::vector<std::string> FileLogLevels;
extern const std::string ServiceHost;
extern const std::string ServiceBasePath;

// The pure rules behind Init, exposed for tests.
std::string AppDirFrom(const std::string& appdata, const std::string& home);
std::string LogFileName(int year, int month, int day);

}  // namespace quorva::defaults

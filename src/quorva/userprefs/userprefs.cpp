/*
 * Answers the preference getters from the process-wide ConfigStore, falling back to built-in
 * values where a key is absent or gives no text. Each setter writes its value straight to the
 * file. Init points the store at the file, binds the feature variables and reads the file. It
 * replaces a missing or invalid file with a newly written one and ends the process when that
 * cannot be done. Init calls the log getters before the file is read, so logging is first set up
 * without the file's values.
 */
#include "quorva/userprefs/userprefs.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/files/paths.h"
#include "platform/values/sprintf.h"
#include "quorva/defaults/defaults.h"
#include "quorva/logging/logger.h"
#include "quorva/logging/setup.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/userprefs/atomic_file.h"
#include "quorva/userprefs/convert.h"

namespace quorva::userprefs {

namespace {

logging::Logger& logger = logging::Log;

// An empty value falls back to the default, whether the key is absent, set to "" or holds a type
// that ToText gives no text for.
std::string OrDefault(std::string value, const std::string& fallback) {
  return value.empty() ? fallback : value;
}

// Flushes first so that the error line logged just before exit reaches the log.
[[noreturn]] void EndProcess() {
  logger.Flush();
  std::exit(1);
}

}  // namespace

std::string FileUserPrefs::GetServiceHost() {
  return OrDefault(ToText(store_.Get("debug.servicehost")), defaults::ServiceHost);
}

std::string FileUserPrefs::GetServiceProtocol() {
  std::string protocol = ToText(store_.Get("debug.protocol"));
  // Anything other than exactly "http" or "https" gives "https", including "HTTP" or an absent
  // key.
  return protocol == "http" || protocol == "https" ? protocol : "https";
}

std::string FileUserPrefs::GetServiceBasePath() {
  return OrDefault(ToText(store_.Get("debug.servicebasepath")), defaults::ServiceBasePath);
}

std::string FileUserPrefs::GetLogDir() {
  std::string dir = OrDefault(ToText(store_.Get("log.dir")), defaults::LogDir);
  logger.Debugf("GetLogDir() returns \"%s\"", dir);
  return dir;
}

std::string FileUserPrefs::GetLogFile() {
  std::string file = OrDefault(ToText(store_.Get("log.file")), defaults::LogFile);
  logger.Debugf("GetLogFile() returns \"%s\"", file);
  return file;
}

std::string FileUserPrefs::GetLogLevel() {
  std::string level = OrDefault(ToText(store_.Get("log.level")), defaults::LogLevel);
  logger.Debugf("GetLogLevel() returns \"%s\"", level);
  return level;
}

std::vector<std::string> FileUserPrefs::GetFileLogLevels() {
  // Keys are matched without regard to case, so this finds a member named filelevels. A string
  // value is split at white space.
  std::vector<std::string> levels = ToTextList(store_.Get("log.fileLevels"));
  logger.Debugf("GetFileLogLevels() returns \"%v\"", levels);
  return levels;
}

std::string FileUserPrefs::GetCloudID() {
  // An absent ID gives "", with no built-in fallback.
  std::string id = ToText(store_.Get("core.cloudID"));
  logger.Debugf("GetCloudID() returns \"%s\"", id);
  return id;
}

std::string FileUserPrefs::GetAccountID() {
  // The account ID is kept under the core.tenantID key.
  std::string id = ToText(store_.Get("core.tenantID"));
  logger.Debugf("GetAccountID() returns \"%s\"", id);
  return id;
}

bool FileUserPrefs::IsFeatureEnabled(std::string_view feature) {
  // For "web-login" the key is features.web-login, which the bound variable WEBLOGIN_ENABLED can
  // answer when it holds "1", "true" or a similar spelling.
  const std::string key = "features." + std::string(feature);
  bool enabled = ToBool(store_.Get(key));
  logger.Debugf("IsFeatureEnabled(\"%s\") returns %t (from key %s)", feature, enabled, key);
  return enabled;
}

std::expected<void, platform::values::OwnText> FileUserPrefs::SetAndWrite(std::string_view key, Json value,
                                                                          std::string_view shown) {
  // The value stays in the store for the rest of the run even when the write below fails.
  store_.Set(key, std::move(value));
  if (auto written = store_.WriteConfig(); !written) {
    // The store's failure is one line, its parts from outside (paths, the file's content) escaped.
    msgs::OwnText text =
        msgs::GetErrorSettingConfig(key, shown, platform::values::OwnTextf("%s", written.error()));
    logger.Debug(text);
    return std::unexpected(std::move(text));
  }
  return {};
}

std::expected<void, platform::values::OwnText> FileUserPrefs::SetCloudID(std::string_view cloudID) {
  return SetAndWrite("core.cloudID", Json(std::string(cloudID)), cloudID);
}

std::expected<void, platform::values::OwnText> FileUserPrefs::SetAccountID(std::string_view accountID) {
  return SetAndWrite("core.tenantID", Json(std::string(accountID)), accountID);
}

std::expected<void, platform::values::OwnText> FileUserPrefs::SetFeature(std::string_view feature,
                                                                         bool enabled) {
  // The shown text is what the failure message displays for the value.
  auto result = SetAndWrite("features." + std::string(feature), Json(enabled), enabled ? "true" : "false");
  if (result) logger.Debugf("SetFeature(\"%s\", %t) successful", feature, enabled);
  return result;
}

ConfigStore& Store() {
  // Created on the first call, then the same store is returned on every later call.
  static ConfigStore store;
  return store;
}

UserPrefs& Prefs() {
  // Works on the same store that Store() returns.
  static FileUserPrefs prefs(Store());
  return prefs;
}

void Init() {
  UserPrefs& prefs = Prefs();
  logging::ResetLogging(prefs.GetLogDir(), prefs.GetLogFile(), prefs.GetLogLevel(), prefs.GetFileLogLevels());

  ConfigStore& store = Store();
  // With an empty built-in path the store keeps whatever path it had. WriteConfig refuses an empty
  // path, which ends the process below.
  if (!defaults::ConfigFile.empty()) store.SetConfigFile(defaults::ConfigFile);
  for (const FeatureBinding& b : kFeatureBindings) store.BindEnv(b.key, std::string(b.variable));

  const std::string& path = store.ConfigFile();
  // What a run that was stopped while replacing the file left behind; a run replacing it right
  // now is younger than this.
  if (auto target = platform::files::ResolveLinks(path))
    RemoveStaleTemporaries(*target, std::chrono::seconds(60));

  auto read = store.ReadInConfig();
  if (read) return;
  std::optional<mode_t> mode;  // a new file's; rw-r--r-- less the umask unless set below
  switch (read.error().kind) {
    case ReadFailure::Unreadable:
      // Left as it is; the run goes on with the built-in values and the environment.
      logger.Debugf("unable to read config file %s: %s", path, read.error().text);
      return;
    case ReadFailure::Refused:
      // Nothing that is read at every start may hang the program or fill its memory.
      logger.Warningf("config file not read (%s); the built-in settings are used", read.error().text);
      return;
    case ReadFailure::Invalid: {
      // The file that takes its place keeps its permissions.
      if (struct stat st{}; ::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
      // After the rename the path is free. WriteConfig then finds the file Missing and writes only
      // the bound variables and the values set in the run.
      auto backup = BackUpFile(path);
      if (!backup) {
        logger.Errorf(
            "config file %s is not valid JSON (%s) and could not be set aside: %s; nothing was changed", path,
            read.error().text, backup.error());
        EndProcess();
      }
      logger.Warningf("config file %s is not valid JSON (%s); its content was kept in %s", path,
                      read.error().text, *backup);
      break;
    }
    case ReadFailure::Missing:
      logger.Debugf("config file %s not found: %s", path, read.error().text);
      break;
  }
  // Reached only for a Missing or Invalid file. With no variables set and nothing set in the run,
  // the new file holds just {}.
  if (auto written = store.WriteConfig(mode); !written) {
    logger.Errorf("unable to write config file %s: %s", path, written.error());
    EndProcess();
  }
}

}  // namespace quorva::userprefs

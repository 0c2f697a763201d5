#pragma once
// The user's preferences: service endpoint, log settings, account, cloud instance and feature flags,
// kept in config.json of the application folder (the feature flags also in the environment).

#include <expected>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/own_text.h"

namespace quorva::userprefs {

// The store is declared apart (store.h) so that readers of the preferences do not compile the JSON
// library.
class ConfigStore;
using Json = nlohmann::json;

class UserPrefs {
 public:
  virtual ~UserPrefs() = default;
  virtual std::string GetAccountID() = 0;
  virtual std::string GetCloudID() = 0;
  virtual std::vector<std::string> GetFileLogLevels() = 0;
  virtual std::string GetLogDir() = 0;
  virtual std::string GetLogFile() = 0;
  virtual std::string GetLogLevel() = 0;
  virtual std::string GetServiceBasePath() = 0;
  virtual std::string GetServiceHost() = 0;
  virtual std::string GetServiceProtocol() = 0;
  virtual bool IsFeatureEnabled(std::string_view feature) = 0;
  // Setters keep the value for the rest of the run and write the whole file; a failed write gives
  // the ErrorSettingConfig text.
  virtual std::expected<void, platform::values::OwnText> SetAccountID(std::string_view accountID) = 0;
  virtual std::expected<void, platform::values::OwnText> SetCloudID(std::string_view cloudID) = 0;
  virtual std::expected<void, platform::values::OwnText> SetFeature(std::string_view feature,
                                                                    bool enabled) = 0;
};

class FileUserPrefs final : public UserPrefs {
 public:
  explicit FileUserPrefs(ConfigStore& store) : store_(store) {}

  std::string GetAccountID() override;
  std::string GetCloudID() override;
  std::vector<std::string> GetFileLogLevels() override;
  std::string GetLogDir() override;
  std::string GetLogFile() override;
  std::string GetLogLevel() override;
  std::string GetServiceBasePath() override;
  std::string GetServiceHost() override;
  std::string GetServiceProtocol() override;
  bool IsFeatureEnabled(std::string_view feature) override;
  std::expected<void, platform::values::OwnText> SetAccountID(std::string_view accountID) override;
  std::expected<void, platform::values::OwnText> SetCloudID(std::string_view cloudID) override;
  std::expected<void, platform::values::OwnText> SetFeature(std::string_view feature, bool enabled) override;

 private:
  std::expected<void, platform::values::OwnText> SetAndWrite(std::string_view key, Json value,
                                                             std::string_view shown);

  ConfigStore& store_;
};

// Feature flags and the environment variables that can switch them on.
struct FeatureBinding {
  std::string_view key;
  std::string_view variable;
};
inline constexpr FeatureBinding kFeatureBindings[] = {
    {"features.spp", "SPP_ENABLED"},
    {"features.storage-migration", "SM_ENABLED"},
    {"features.storage-retype", "SRT_ENABLED"},
    {"features.web-login", "WEBLOGIN_ENABLED"},
};

// The process-wide store and preferences.
ConfigStore& Store();
UserPrefs& Prefs();

// Start-up of the preferences: logging set up again from the built-in values, the store pointed at
// config.json with the feature variables bound, then the file read. A missing file is generated; a
// file that is not valid JSON is first kept as config.json.bak (.1, .2, ...) with a warning line. A
// failed generation, or a backup that cannot be made, ends the process with status 1.
void Init();

}  // namespace quorva::userprefs

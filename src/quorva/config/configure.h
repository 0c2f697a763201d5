#pragma once
// The configured account and cloud instance, as commands and services obtain them.

#include <expected>
#include <string>
#include <string_view>

#include "quorva/errors/error.h"
#include "quorva/userprefs/userprefs.h"

namespace quorva::config {

class Configure {
 public:
  virtual ~Configure() = default;
  // The configured value, or the text that says it is not set and how to list and set it.
  virtual std::expected<std::string, Error> GetAccountID() = 0;
  virtual std::expected<std::string, Error> GetCloudID() = 0;
  // GetCloudID, or the error written at error level and the end of the process with status 1.
  virtual std::string MustGetCloudID() = 0;
  // Stores the value in the preferences (and the configuration file); gives it back, or the failure
  // after writing it at error level.
  virtual std::expected<std::string, Error> SetAccountID(std::string_view accountID) = 0;
  virtual std::expected<std::string, Error> SetCloudID(std::string_view cloudID) = 0;
};

class VantorIaasConfigure final : public Configure {
 public:
  explicit VantorIaasConfigure(userprefs::UserPrefs& prefs) : prefs_(prefs) {}

  std::expected<std::string, Error> GetAccountID() override;
  std::expected<std::string, Error> GetCloudID() override;
  std::string MustGetCloudID() override;
  std::expected<std::string, Error> SetAccountID(std::string_view accountID) override;
  std::expected<std::string, Error> SetCloudID(std::string_view cloudID) override;

 private:
  userprefs::UserPrefs& prefs_;
};

// The process-wide instance, over the process-wide preferences.
Configure& Config();

}  // namespace quorva::config

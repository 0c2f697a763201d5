/*
 * Implements the configuration over user preferences. Getters pass a preference read to Required,
 * which turns an empty value into an error text naming the property, the command that lists
 * candidates and the command that sets it. Setters pass the store's result to Stored, which writes
 * a failure at error level and otherwise echoes the value given. MustGetCloudID is the exiting
 * form of GetCloudID, and Config builds one instance on first use.
 */
#include "quorva/config/configure.h"

#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/exit.h"

namespace quorva::config {

using logging::Log;

namespace {

std::expected<std::string, Error> Required(std::string value, std::string_view property,
                                           std::string_view listCmd, std::string_view setCmd) {
  if (value.empty()) return std::unexpected(Error(msgs::GetErrorPropertyNotSet(property, listCmd, setCmd)));
  return value;
}

std::expected<std::string, Error> Stored(std::expected<void, platform::values::OwnText> stored,
                                         std::string_view value) {
  if (!stored) {
    Log.Error(stored.error());
    return std::unexpected(Error(std::move(stored.error())));
  }
  return std::string(value);
}

}  // namespace

std::expected<std::string, Error> VantorIaasConfigure::GetAccountID() {
  Log.Debug("GetAccountID");
  return Required(prefs_.GetAccountID(), "AccountID", "quorva auth login",
                  "quorva config set account <AccountID>");
}

std::expected<std::string, Error> VantorIaasConfigure::GetCloudID() {
  Log.Debug("GetCloudID");
  return Required(prefs_.GetCloudID(), "CloudID", "quorva compute clouds list",
                  "quorva config set cloud <CloudID>");
}

// Exit ends the process on failure, so *id is read only when a value is present.
std::string VantorIaasConfigure::MustGetCloudID() {
  auto id = GetCloudID();
  if (!id) {
    Log.Error(id.error());
    util::Exit(1);
  }
  return std::move(*id);
}

std::expected<std::string, Error> VantorIaasConfigure::SetAccountID(std::string_view accountID) {
  Log.Debug("SetAccountID");
  return Stored(prefs_.SetAccountID(accountID), accountID);
}

std::expected<std::string, Error> VantorIaasConfigure::SetCloudID(std::string_view cloudID) {
  Log.Debug("SetCloudID");
  return Stored(prefs_.SetCloudID(cloudID), cloudID);
}

// A function-local static, built once on the first call; its initialisation is thread-safe under
// the language rules.
Configure& Config() {
  static VantorIaasConfigure configure(userprefs::Prefs());
  return configure;
}

}  // namespace quorva::config

/*
 * Builds the sign-in commands' user-facing texts: each function hands Localize a catalog key, an
 * English default and the values for its {{.Name}} placeholders. The key, not the function name,
 * is what ties a text to its catalog entry. Renaming a function therefore leaves the entry alone,
 * while changing a key such as QuorvaAuthLoginWarning1 detaches the text from it.
 */
#include "quorva/cmd/auth/texts.h"

#include "quorva/msgs/localize.h"

namespace quorva::cmd::auth {

using msgs::Localize;

msgs::OwnText GetValidConfiguration(std::string_view user, std::string_view mail) {
  return Localize(
      "QuorvaAuthLoginValidConfiguration",
      "Attention: quorva currently has a valid configuration for \"{{.User}}\" user (\"{{.Mail}}\" "
      "mail)\n\n If you would like to login as a different user, please run:\n  quorva auth revoke\n  "
      "quorva auth login",
      {{"User", user}, {"Mail", mail}});
}

msgs::OwnText GetLoginInitFailed(const msgs::ErrArg& err) {
  return Localize("LoginInitFailed", "Login initialize failed: {{.Err}}", {{"Err", err}});
}

// Delay and Interval are texts placed as given, so the caller formats them. With "5" and "10" the
// user reads "within 5 minutes" and "within 10 seconds".
msgs::OwnText GetLoginStepsDescription(std::string_view delay, std::string_view url, std::string_view code,
                                       std::string_view interval) {
  return Localize(
      "QuorvaAuthLoginStepsDescription",
      "To authorize quorva you will need to complete following steps (within {{.Delay}} minutes):\n 1. "
      "Navigate to: {{.URL}}\n 2. Enter the code: {{.Code}}\n 3. Select your Google ID that was registered "
      "with Norvan Vantor Systems for Google Cloud\n\t\t  \n Once these steps have been completed the login "
      "command will complete within {{.Interval}} seconds",
      {{"Delay", delay}, {"URL", url}, {"Code", code}, {"Interval", interval}});
}

msgs::OwnText GetLoginTimeout() {
  return Localize("QuorvaAuthLoginTimeout", "Login has exceeded max timed out, please try again");
}

// Err fills the one placeholder, here and in the other error texts.
msgs::OwnText GetUnableToUpdateAccessToken(const msgs::ErrArg& err) {
  return Localize("UnableToUpdateAccessToken",
                  "Unable to update Access Token expiration with local time: {{.Err}}", {{"Err", err}});
}

msgs::OwnText GetUnableToStore(std::string_view data, const msgs::ErrArg& err) {
  return Localize("UnableToStore", "Unable to store {{.Data}}: {{.Err}}", {{"Data", data}, {"Err", err}});
}

// Starts with a newline, so the text is set off from the output before it.
msgs::OwnText GetLoginSuccessful() {
  return Localize("QuorvaAuthLoginSuccessful", "\nLogin successful");
}

msgs::OwnText GetNoBillingAccount() {
  return Localize("QuorvaAuthLoginWarning1",
                  "Warning: You are currently not a member of any billing accounts");
}

// Ends in ": " without a newline, so the answer follows on the same line.
msgs::OwnText GetSeveralBillingAccounts() {
  return Localize(
      "UserSeveralBillingAccounts",
      "\nYou are a member of more than one Billing Account, which account would you like to use: ");
}

msgs::OwnText GetUnableToDisplayConfig(const msgs::ErrArg& err) {
  return Localize("UnableToDisplayConfig", "Unable to display config: {{.Err}}", {{"Err", err}});
}

msgs::OwnText GetSuccessfullyLogged() {
  return Localize("UserSuccessfullyLogged",
                  "\nYou are successfully logged with the following configuration:");
}

}  // namespace quorva::cmd::auth

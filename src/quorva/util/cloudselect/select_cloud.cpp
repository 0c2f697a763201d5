/*
 * Picks the cloud instance to configure for an account and writes its ID to the user preferences.
 * SelectCloudInstance lists the account's instances, then matches the requested value by ID and
 * then by name; with no requested value it hands the list to promptForSelectCloudInstance, which
 * stores the only entry or asks the user through SelectCloudID. Store is the one place that writes
 * to the preferences. Failures built here go through Failed, so they are logged before they are
 * returned.
 */
#include "quorva/util/cloudselect/select_cloud.h"

#include "platform/values/sprintf.h"
#include "quorva/clouds/clouds.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/prompt.h"

namespace quorva::util::cloudselect {

using logging::Log;

namespace {

// The text is logged before it is moved into the Error; after the move it can no longer be read.
std::unexpected<Error> Failed(msgs::OwnText text) {
  Log.Error(text);
  return std::unexpected(Error(std::move(text)));
}

std::expected<void, Error> Store(const std::string& cloudID) {
  if (auto stored = userprefs::Prefs().SetCloudID(cloudID); !stored) {
    return Failed(msgs::GetUnableToStoreInConfig("Cloud ID", cloudID, stored.error()));
  }
  return {};
}

std::string IDOf(const models::CloudInstanceReference& ref) {
  return ref.CloudInstanceID.value_or("");
}
std::string NameOf(const models::CloudInstanceReference& ref) {
  return ref.Name.value_or("");
}

}  // namespace

std::expected<void, Error> SelectCloudInstance(std::string_view accountID, std::string_view requested) {
  Log.Debugf("Fetching clouds for tenantID \"%s\"", accountID);
  auto refs = clouds::Service->List(accountID);
  if (!refs) return Failed(msgs::GetUnableToGetFrom("Clouds", accountID, "Billing Account", refs.error()));
  // An empty list fails here, so neither the prompt nor the matching below ever sees zero entries.
  if (refs->empty()) {
    return Failed(platform::values::OwnTextf("Your account %s does not have access to any cloud instances.",
                                             accountID));
  }
  if (requested.empty()) {
    Log.Debug("No --cloudInstance specified, prompting user");
    return promptForSelectCloudInstance(*refs);
  }

  Log.Debugf("Specified --cloudInstance %s", requested);
  const models::CloudInstanceReference* chosen = nullptr;
  // The ID pass covers the whole list before any name is compared, so an ID match wins. For
  // example, with refs [{name "y", id "z"}, {name "x", id "y"}] and requested "y", the second
  // entry is chosen and "y" is stored.
  for (const auto& ref : *refs) {
    if (ref.CloudInstanceID && *ref.CloudInstanceID == requested) {
      chosen = &ref;
      break;
    }
  }
  // The check at the top of the loop ends the pass once an entry is set, so the first name match
  // in list order is the one kept.
  for (const auto& ref : *refs) {
    if (chosen) break;
    if (ref.Name && *ref.Name == requested) chosen = &ref;
  }
  if (chosen) return Store(IDOf(*chosen));

  // Entries without a name or ID are listed with that part empty, as "\n\t- name ()".
  std::string available;
  for (const auto& ref : *refs)
    available += platform::values::Sprintf("\n\t- %s (%s)", NameOf(ref), IDOf(ref));
  return Failed(platform::values::OwnTextf(
      "You specified --cloudInstance of %s but the only ones available to you are:\n%s\n", requested,
      platform::values::OwnText{available}));
}

std::expected<void, Error> promptForSelectCloudInstance(
    const std::vector<models::CloudInstanceReference>& refs) {
  // With a single entry the user is not asked.
  if (refs.size() == 1) {
    Log.Debugf("User is only a member of one Cloud Instance: %s (using this Cloud)", IDOf(refs.front()));
    return Store(IDOf(refs.front()));
  }
  return SelectCloudID(refs);
}

std::expected<void, Error> SelectCloudID(const std::vector<models::CloudInstanceReference>& refs) {
  std::vector<std::string> entries;
  for (const auto& ref : refs) entries.push_back(NameOf(ref) + " (" + IDOf(ref) + ")");
  auto choice = ChooseNumbered(
      msgs::Localize(
          "UserSeveralClouds",
          "\nYou have in your Billing Account several clouds, which cloud would you like to use: "),
      entries);
  // The chooser's error is passed on as it is, without going through Failed, so it is not logged
  // here.
  if (!choice) return std::unexpected(choice.error());
  // The choice indexes refs, because entries was built in the same order.
  return Store(IDOf(refs[*choice]));
}

}  // namespace quorva::util::cloudselect

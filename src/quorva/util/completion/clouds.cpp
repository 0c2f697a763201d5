/*
 * Builds the cloud-instance fetch and its process-wide provider, which reads the account from the
 * user preferences on each fetch.
 */
#include "quorva/util/completion/clouds.h"

#include "quorva/userprefs/userprefs.h"

namespace quorva::util::completion {

Fetch CloudsFetch(std::function<std::string()> accountID, clouds::Clouds& service) {
  // accountID is a function, so the account is read on every fetch rather than fixed when the
  // static list is built.
  return [accountID = std::move(accountID), &service]() -> std::optional<std::vector<Candidate>> {
    auto refs = service.List(accountID());
    if (!refs) return std::nullopt;
    std::vector<Candidate> out;
    for (const auto& ref : *refs) {
      if (!ref.CloudInstanceID || ref.CloudInstanceID->empty()) continue;
      // value_or("") leaves the description empty for an unnamed instance, so Shown gives the ID
      // alone.
      out.emplace_back(*ref.CloudInstanceID, ref.Name.value_or(""));
    }
    return out;
  };
}

platform::cli::Completions ValidArgsClouds(platform::cli::Command&, const std::vector<std::string>&,
                                           std::string_view) {
  static CachedList list(CloudsFetch([] { return userprefs::Prefs().GetAccountID(); }, *clouds::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

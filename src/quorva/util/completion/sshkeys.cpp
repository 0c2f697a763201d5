/*
 * Offers the names of the configured account's SSH keys as completion candidates, through a fetch
 * that asks for the account ID each time it runs.
 */
#include "quorva/util/completion/sshkeys.h"

#include "quorva/userprefs/userprefs.h"

namespace quorva::util::completion {

Fetch SSHKeysFetch(std::function<std::string()> accountID, sshkeys::SSHkeys& service) {
  return [accountID = std::move(accountID), &service]() -> std::optional<std::vector<Candidate>> {
    auto keys = service.List(accountID());
    if (!keys) return std::nullopt;
    std::vector<Candidate> out;
    for (const auto& key : *keys) {
      if (key.Name && !key.Name->empty()) out.push_back(*key.Name);
    }
    return out;
  };
}

platform::cli::Completions ValidArgsSSHKeys(platform::cli::Command&, const std::vector<std::string>&,
                                            std::string_view) {
  // Passing a function rather than the ID lets each fetch read the preferences afresh, instead of
  // keeping the ID seen on the first call.
  static CachedList list(SSHKeysFetch([] { return userprefs::Prefs().GetAccountID(); }, *sshkeys::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

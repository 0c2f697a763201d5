/*
 * A variant of the providers whose fetches yield plain strings, with CloudsFetch building the
 * "ID<TAB>name" lines itself. It adds a storage-type provider that reads the configured cloud
 * instance's region and keeps only the types listed for that region.
 */
#include "quorva/util/completion/providers.h"

#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/storage_types.h"

namespace quorva::util::completion {

Completions Offer(CachedList& list) { return {list.Get(), platform::cli::kCompleteNoFiles}; }

Fetch WithCloudID(config::Configure& configure,
                  std::function<std::optional<std::vector<std::string>>(const std::string& cloudID)> fetch) {
  return [&configure, fetch = std::move(fetch)]() -> std::optional<std::vector<std::string>> {
    auto cloudID = configure.GetCloudID();
    if (!cloudID) return std::nullopt;
    return fetch(*cloudID);
  };
}

Fetch CloudsFetch(std::function<std::string()> accountID, clouds::Clouds& service) {
  return [accountID = std::move(accountID), &service]() -> std::optional<std::vector<std::string>> {
    auto refs = service.List(accountID());
    if (!refs) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& ref : *refs) {
      if (!ref.CloudInstanceID || ref.CloudInstanceID->empty()) continue;
      std::string candidate = *ref.CloudInstanceID;
      // The tab line is built here directly; a missing or empty name leaves the ID alone.
      if (ref.Name && !ref.Name->empty()) candidate += "\t" + *ref.Name;
      out.push_back(std::move(candidate));
    }
    return out;
  };
}

Fetch StorageTypesFetch(config::Configure& configure, clouds::Clouds& service) {
  return WithCloudID(configure, [&service](const std::string& cloudID) -> std::optional<std::vector<std::string>> {
    // The cloud is described first, to learn its region; if either call fails, the fetch gives
    // nothing and nothing is cached.
    auto cloud = service.Describe(cloudID);
    if (!cloud) return std::nullopt;
    auto types = service.GetStorageTypes(cloudID);
    if (!types) return std::nullopt;
    std::vector<std::string> out;
    // A cloud with no region yields an empty list, which is still a success.
    if (cloud->Region) {
      // Each list the callback receives replaces out, so the last one reported is the one
      // returned.
      ExtractStorageTypesForRegion(nullptr, *cloud->Region, *types,
                                   [&out](const std::string&, const std::vector<std::string>& list) { out = list; });
    }
    return out;
  });
}

Completions ValidArgsClouds(Command&, const std::vector<std::string>&, std::string_view) {
  static CachedList list(CloudsFetch([] { return userprefs::Prefs().GetAccountID(); }, *clouds::Service));
  return Offer(list);
}

Completions ValidArgsStorageTypes(Command&, const std::vector<std::string>&, std::string_view) {
  // reuseEmpty keeps an empty storage-type list for 30 seconds, instead of describing the cloud
  // again on each request.
  static CachedList list(StorageTypesFetch(config::Config(), *clouds::Service), /*reuseEmpty=*/true);
  return Offer(list);
}

}  // namespace quorva::util::completion

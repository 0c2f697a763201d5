/*
 * Offers the storage types of the configured cloud instance's region. Describe gives the region,
 * GetStorageTypes gives the per-region table, and ExtractStorageTypesForRegion picks that region's
 * list.
 */
#include "quorva/util/completion/storage_types.h"

#include "quorva/global/storage_types.h"

namespace quorva::util::completion {

Fetch StorageTypesFetch(config::Configure& configure, clouds::Clouds& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto cloud = service.Describe(cloudID);
                       if (!cloud) return std::nullopt;
                       auto types = service.GetStorageTypes(cloudID);
                       if (!types) return std::nullopt;
                       std::vector<Candidate> out;
                       // A missing region or a null types answer still returns an empty list
                       // rather than nullopt, so it counts as a successful answer.
                       if (cloud->Region && *types) {
                         global::ExtractStorageTypesForRegion(
                             nullptr, *cloud->Region, **types,
                             [&out](const std::string&, const std::vector<std::string>& list) {
                               // Each call of the callback replaces out, so the list handed over
                               // last is the one offered.
                               out.assign(list.begin(), list.end());
                             });
                       }
                       return out;
                     });
}

platform::cli::Completions ValidArgsStorageTypes(platform::cli::Command&, const std::vector<std::string>&,
                                                 std::string_view) {
  static CachedList list(StorageTypesFetch(config::Config(), *clouds::Service), /*reuseEmpty=*/true);
  return Offer(list);
}

}  // namespace quorva::util::completion

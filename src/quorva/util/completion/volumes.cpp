/*
 * Offers two kinds of completion candidates from one volume service: volume names from List and
 * storage-pool names from Spools, each behind WithCloudID. The two providers hold separate static
 * CachedLists, so each keeps its own cache even though both use the same service and
 * configuration.
 */
#include "quorva/util/completion/volumes.h"

namespace quorva::util::completion {

Fetch VolumesFetch(config::Configure& configure, volumes::Volumes& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto refs = service.List(cloudID, "", false);
                       if (!refs) return std::nullopt;
                       std::vector<Candidate> names;
                       for (const auto& ref : *refs) {
                         // Null references and volumes whose Name is absent or empty are skipped.
                         if (ref && ref->Name && !ref->Name->empty()) names.push_back(*ref->Name);
                       }
                       return names;
                     });
}

Fetch PoolsFetch(config::Configure& configure, volumes::Volumes& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto pools = service.Spools(cloudID);
                       if (!pools) return std::nullopt;
                       std::vector<Candidate> names;
                       for (const auto& pool : *pools) {
                         // A null pool entry or an empty PoolName is skipped; PoolName is a plain
                         // string, so only its emptiness is checked.
                         if (pool && !pool->PoolName.empty()) names.push_back(pool->PoolName);
                       }
                       return names;
                     });
}

platform::cli::Completions ValidArgsVolumes(platform::cli::Command&, const std::vector<std::string>&,
                                            std::string_view) {
  static CachedList list(VolumesFetch(config::Config(), *volumes::Service));
  return Offer(list);
}

platform::cli::Completions ValidArgsPools(platform::cli::Command&, const std::vector<std::string>&,
                                          std::string_view) {
  static CachedList list(PoolsFetch(config::Config(), *volumes::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

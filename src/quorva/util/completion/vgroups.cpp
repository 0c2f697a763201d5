/*
 * Offers the configured cloud instance's volume-group names as completion candidates. It uses a
 * WithCloudID fetch and a provider that keeps one static CachedList for the process.
 */
#include "quorva/util/completion/vgroups.h"

namespace quorva::util::completion {

Fetch VolumeGroupsFetch(config::Configure& configure, vgroups::VolumeGroups& service) {
  return WithCloudID(configure,
                     [&service](const std::string& cloudID) -> std::optional<std::vector<Candidate>> {
                       auto groups = service.List(cloudID);
                       if (!groups) return std::nullopt;
                       std::vector<Candidate> names;
                       for (const auto& group : *groups) {
                         // Groups whose VolumeGroupName is absent or empty are left out, so an
                         // unnamed group never shows up as a blank candidate.
                         if (group.VolumeGroupName && !group.VolumeGroupName->empty())
                           names.push_back(*group.VolumeGroupName);
                       }
                       return names;
                     });
}

platform::cli::Completions ValidArgsVolumeGroups(platform::cli::Command&, const std::vector<std::string>&,
                                                 std::string_view) {
  static CachedList list(VolumeGroupsFetch(config::Config(), *vgroups::Service));
  return Offer(list);
}

}  // namespace quorva::util::completion

#include "quorva/util/completion/clouds.h"

#include "quorva/clouds/clouds.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/cache.h"

namespace quorva::util::completion {

platform::cli::Completions ValidArgsClouds(platform::cli::Command&, const std::vector<std::string>&, std::string_view) {
  static ProviderCache cache;
  auto candidates = cache.Get([]() -> std::optional<std::vector<std::string>> {
    auto refs = clouds::Service->List(userprefs::Prefs().GetAccountID());
    if (!refs) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& ref : *refs) {
      if (!ref.CloudInstanceID || ref.CloudInstanceID->empty()) continue;
      out.push_back(*ref.CloudInstanceID + (ref.Name && !ref.Name->empty() ? "\t" + *ref.Name : ""));
    }
    return out;
  });
  return {std::move(candidates), kShellCompDirectiveNoFileComp};
}

}  // namespace quorva::util::completion

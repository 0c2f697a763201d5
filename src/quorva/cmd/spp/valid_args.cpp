#include "quorva/cmd/spp/valid_args.h"

#include "quorva/spps/spps.h"

namespace quorva::cmd::spp {

namespace {

// The shell's directive: offer no file names in place of the candidates.
constexpr int kNoFileComp = 4;

template <class T>
platform::cli::Completions Names(const std::expected<std::vector<T>, Error>& list) {
  platform::cli::Completions out{{}, kNoFileComp};
  if (!list) return out;
  for (const T& item : *list) out.candidates.push_back(item.Name);
  return out;
}

}  // namespace

platform::cli::Completions ValidArgsSPPs(platform::cli::Command&, const std::vector<std::string>&, std::string_view) {
  return Names(spps::Handler->List());
}

platform::cli::Completions ValidArgsSPPPlacementGroups(platform::cli::Command&, const std::vector<std::string>&,
                                                       std::string_view) {
  return Names(spps::Handler->ListPlacementGroups());
}

}  // namespace quorva::cmd::spp

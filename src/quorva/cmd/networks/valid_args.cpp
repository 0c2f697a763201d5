/*
 * Supplies shell completion for network-name arguments. NetworkNames needs a configured cloud ID
 * and that cloud's network list, and keeps only non-empty names. ValidArgsNetworks feeds it the
 * process-wide configuration and service, and always returns the no-file-names directive.
 */
#include "quorva/cmd/networks/valid_args.h"

namespace quorva::cmd::networks {

namespace {

// The shell offers no file names in place of network names.
constexpr int kCompleteNoFiles = 4;

}  // namespace

std::optional<std::vector<std::string>> NetworkNames(config::Configure& configure,
                                                     quorva::networks::Networks& service) {
  auto cloudID = configure.GetCloudID();
  if (!cloudID) return std::nullopt;
  auto refs = service.List(*cloudID);
  if (!refs) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& ref : *refs) {
    // Networks without a name are not offered, and IDs are never offered.
    if (ref.Name && !ref.Name->empty()) names.push_back(*ref.Name);
  }
  return names;
}

platform::cli::Completions ValidArgsNetworks(platform::cli::Command&, const std::vector<std::string>&,
                                             std::string_view) {
  auto names = NetworkNames(config::Config(), *quorva::networks::Service);
  // A failure and an empty network list look the same to the shell: no names.
  return {names.value_or(std::vector<std::string>{}), kCompleteNoFiles};
}

}  // namespace quorva::cmd::networks

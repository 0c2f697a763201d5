#pragma once
// The completion providers: the names or IDs of the user's resources, offered by the completion
// scripts through the framework's completion request.
//
// A provider has the framework's completion signature and keeps its last answer for 30 seconds in
// a CachedList of its own. A command registers one for its positional arguments or for a flag:
//
//   cmd->validArgsFunction = util::completion::ValidArgsClouds;
//   cmd->Flags().String("storage-type", ...).Complete(util::completion::ValidArgsStorageTypes);
//
// An area adds its provider when its service lands, in a file of its own here: a Fetch over the
// service (WithCloudID when the list belongs to the configured cloud instance) and a ValidArgs
// function that hands a process-wide CachedList over that fetch to Offer. Every failure offers
// nothing, and the shell never offers file names in their place.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cli/command.h"
#include "quorva/config/configure.h"
#include "quorva/util/completion/cached_list.h"

namespace quorva::util::completion {

// The names of a listing's references in their order, those without a name left out.
template <class Ref>
std::vector<Candidate> NamesOf(const std::vector<Ref>& refs) {
  std::vector<Candidate> names;
  for (const Ref& ref : refs) {
    if (ref.Name && !ref.Name->empty()) names.push_back(*ref.Name);
  }
  return names;
}

// Every cached candidate, with the no-file directive.
platform::cli::Completions Offer(CachedList& list);

// A fetch of the configured cloud instance's resources: without a configured cloud instance it
// gives nothing (and nothing is cached); otherwise what fetch gives for the cloud-instance ID.
Fetch WithCloudID(config::Configure& configure,
                  std::function<std::optional<std::vector<Candidate>>(const std::string& cloudID)> fetch);

}  // namespace quorva::util::completion

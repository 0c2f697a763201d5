#pragma once
// The completion providers: the names or IDs of the user's resources for the completion scripts.
//
// Each provider has the framework's completion signature and keeps its last answer for 30 seconds
// in a cache of its own. A command registers one for its positional arguments or for a flag:
//
//   cmd->validArgsFunction = util::completion::ValidArgsClouds;
//   cmd->Flags().String("storage-type", ...).Complete(util::completion::ValidArgsStorageTypes);
//
// An area adds its provider when its service lands: a Fetch over the service (WithCloudID when the
// list belongs to the configured cloud instance) and a ValidArgs function over Offer and a
// CachedList of its own. Every failure offers nothing; the shell never offers file names.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/command.h"
#include "quorva/clouds/clouds.h"
#include "quorva/config/configure.h"
#include "quorva/util/completion/cached_list.h"

namespace quorva::util::completion {

using platform::cli::Command;
using platform::cli::Completions;

// Every cached candidate, with the no-file directive.
Completions Offer(CachedList& list);

// A fetch of the configured cloud instance's resources: without a configured cloud instance it
// gives nothing (and caches nothing); otherwise what fetch gives for the cloud-instance ID.
Fetch WithCloudID(config::Configure& configure,
                  std::function<std::optional<std::vector<std::string>>(const std::string& cloudID)> fetch);

// The account's cloud instances: "ID<TAB>name", or the ID alone for an instance without a name.
Fetch CloudsFetch(std::function<std::string()> accountID, clouds::Clouds& service);
// The active storage types of the configured cloud instance's region, sorted.
Fetch StorageTypesFetch(config::Configure& configure, clouds::Clouds& service);

// The providers, over the process-wide preferences, configuration and services.
Completions ValidArgsClouds(Command& cmd, const std::vector<std::string>& args, std::string_view toComplete);
Completions ValidArgsStorageTypes(Command& cmd, const std::vector<std::string>& args, std::string_view toComplete);

}  // namespace quorva::util::completion

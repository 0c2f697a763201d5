/*
 * Keeps one InstanceNames table per process and maps VM-instance IDs to server names through it.
 * InstanceIDsToNames ends the process when the listing fails, while InstanceIDsToNamesOrIDs logs a
 * warning and returns the IDs unchanged.
 */
#include "quorva/sbutil/sbutil.h"

#include "quorva/logging/logger.h"
#include "quorva/util/exit.h"

namespace quorva::sbutil {

using logging::Log;

std::expected<void, Error> InstanceNames::fill() {
  const std::string cloudID = configure_.MustGetCloudID();
  auto refs = service_.List(cloudID);
  if (!refs) return std::unexpected(std::move(refs.error()));
  // A reference without an ID or a name would only hide the ID it cannot name.
  for (const auto& ref : *refs) {
    if (!ref || !ref->VvmInstanceID || !ref->ServerName || ref->ServerName->empty()) continue;
    // When two references share an ID, the later one's name wins.
    names_.insert_or_assign(*ref->VvmInstanceID, *ref->ServerName);
  }
  return {};
}

std::vector<std::string> InstanceNames::ToNames(const std::vector<std::string>& ids) {
  auto names = TryToNames(ids);
  if (!names) {
    Log.Errorf("could not retrieve instances: %v", names.error());
    util::Exit(1);
  }
  return std::move(*names);
}

std::expected<std::vector<std::string>, Error> InstanceNames::TryToNames(
    const std::vector<std::string>& ids) {
  // Emptiness is the only trigger, so a listing that yields no usable references is repeated on
  // every call.
  if (names_.empty()) {
    if (auto filled = fill(); !filled) return std::unexpected(std::move(filled.error()));
  }
  std::vector<std::string> names;
  names.reserve(ids.size());
  for (const std::string& id : ids) {
    auto found = names_.find(id);
    // With a table of {"a1": "web"}, the ids ["a1", "b2"] give ["web", "b2"].
    names.push_back(found == names_.end() ? id : found->second);
  }
  return names;
}

namespace {

InstanceNames& Table() {
  // Built on first use and holds references to the configuration and the instance service, so
  // instances::Service must be set before the first lookup.
  static InstanceNames table(config::Config(), *instances::Service);
  return table;
}

}  // namespace

std::vector<std::string> InstanceIDsToNames(const std::vector<std::string>& ids) {
  return Table().ToNames(ids);
}

std::vector<std::string> InstanceIDsToNamesOrIDs(const std::vector<std::string>& ids) {
  auto names = Table().TryToNames(ids);
  if (names) return std::move(*names);
  Log.Warningf("could not retrieve instances: %v", names.error());
  return ids;
}

}  // namespace quorva::sbutil

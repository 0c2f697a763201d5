#include "quorva/sbutil/sbutil.h"

#include "quorva/logging/logger.h"
#include "quorva/util/exit.h"

namespace quorva::sbutil {

using logging::Log;

void InstanceNames::fill() {
  const std::string cloudID = configure_.MustGetCloudID();
  auto refs = service_.List(cloudID);
  if (!refs) {
    Log.Errorf("could not retrieve instances: %v", refs.error().Text());
    util::Exit(1);
  }
  // A reference without an ID or a name would only hide the ID it cannot name.
  for (const auto& ref : *refs) {
    if (!ref || !ref->VvmInstanceID || !ref->ServerName || ref->ServerName->empty()) continue;
    names_.insert_or_assign(*ref->VvmInstanceID, *ref->ServerName);
  }
}

std::vector<std::string> InstanceNames::ToNames(const std::vector<std::string>& ids) {
  if (names_.empty()) fill();
  std::vector<std::string> names;
  names.reserve(ids.size());
  for (const std::string& id : ids) {
    auto found = names_.find(id);
    names.push_back(found == names_.end() ? id : found->second);
  }
  return names;
}

std::vector<std::string> InstanceIDsToNames(const std::vector<std::string>& ids) {
  static InstanceNames table(config::Config(), *instances::Service);
  return table.ToNames(ids);
}

}  // namespace quorva::sbutil

#pragma once
// VM-instance IDs shown by name: a table of the configured cloud instance's VM instances, read by
// the first call that finds it empty and kept for the rest of the process.

#include <expected>
#include <string>
#include <unordered_map>
#include <vector>

#include "quorva/config/configure.h"
#include "quorva/errors/error.h"
#include "quorva/instances/instances.h"

namespace quorva::sbutil {

class InstanceNames {
 public:
  InstanceNames(config::Configure& configure, instances::Instances& service)
      : configure_(configure), service_(service) {}

  // For each ID its instance's server name, or the ID itself when no listed instance has it. While
  // the table is empty it is filled first: without a configured cloud instance, or when the
  // instances cannot be listed, the process ends with status 1. A cloud instance without instances
  // leaves it empty, so the next call lists again.
  std::vector<std::string> ToNames(const std::vector<std::string>& ids);
  // As ToNames, but a listing that fails is handed back instead of ending the process (a
  // configured cloud instance is still required).
  std::expected<std::vector<std::string>, Error> TryToNames(const std::vector<std::string>& ids);

 private:
  std::expected<void, Error> fill();

  config::Configure& configure_;
  instances::Instances& service_;
  std::unordered_map<std::string, std::string> names_;
};

// ToNames over the process-wide table, configuration and VM-instance service.
std::vector<std::string> InstanceIDsToNames(const std::vector<std::string>& ids);
// For a result the service has already accepted, where names only decorate it: as
// InstanceIDsToNames, but when the instances cannot be listed the IDs stay as they are and the
// listing failure is written as a warning instead of ending the process.
std::vector<std::string> InstanceIDsToNamesOrIDs(const std::vector<std::string>& ids);

}  // namespace quorva::sbutil

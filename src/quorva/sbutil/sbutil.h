#pragma once
// VM-instance IDs shown by name: a table of the configured cloud instance's VM instances, read by
// the first call that finds it empty and kept for the rest of the process.

#include <string>
#include <unordered_map>
#include <vector>

#include "quorva/config/configure.h"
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

 private:
  void fill();

  config::Configure& configure_;
  instances::Instances& service_;
  std::unordered_map<std::string, std::string> names_;
};

// ToNames over the process-wide table, configuration and VM-instance service.
std::vector<std::string> InstanceIDsToNames(const std::vector<std::string>& ids);

}  // namespace quorva::sbutil

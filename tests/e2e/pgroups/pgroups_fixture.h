#pragma once
// `compute pgroups` through the binary: a signed-in user with the cloud instance ci-1 configured,
// and the placement groups and VM instances the fake service knows in it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "signed_in.h"

namespace pgroups_e2e {

using quorva::testing::CannedAnswer;
using quorva::testing::RunResult;
using ::testing::HasSubstr;

inline const std::string kGroups = "/quorva/v1/cloud-instances/ci-1/placement-groups";
inline const std::string kGroupPattern =
    "/quorva/v1/cloud-instances/{cloud_instance_id}/placement-groups/{placement_group_id}";
inline const std::string kInstances = "/quorva/v1/cloud-instances/ci-1/vvm-instances";

// The "Error: ... is not set" text of a run without a configured cloud instance.
inline const std::string kNoCloud =
    "[error] Error: \"CloudID\" is not set in configuration.\nList possible values with \"quorva compute "
    "clouds list\"\n"
    "Set \"CloudID\" in configuration with \"quorva config set cloud <CloudID>\"\n";

class PGroups : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }

  // Runs quorva compute pgroups with the words.
  RunResult PG(std::vector<std::string> words) const {
    words.insert(words.begin(), {"compute", "pgroups"});
    return sb.Run(words);
  }

  // The group under its name (the service answers for a name as well as for an ID).
  void Group(const std::string& name, const nlohmann::json& group) {
    fake.On("GET", kGroups + "/" + name, {200, group.dump()});
  }

  // The cloud instance's VM instances as the listing answers them: ID and server name.
  void Instances(const std::vector<std::pair<std::string, std::string>>& idNames) {
    nlohmann::json refs = nlohmann::json::array();
    for (const auto& [id, name] : idNames) refs.push_back({{"vvmInstanceID", id}, {"serverName", name}});
    fake.On("GET", kInstances, {200, nlohmann::json({{"vvmInstances", refs}}).dump()});
  }

  // The requests received, in order, as method, target and body.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& r : fake.Requests())
      out.push_back(r.method + " " + r.target + (r.body.empty() ? "" : " " + r.body));
    return out;
  }
};

// A group as the service answers it.
inline nlohmann::json PlacementGroup(const std::string& id, const std::string& name,
                                     const std::string& policy, const std::vector<std::string>& members) {
  return {{"id", id}, {"name", name}, {"policy", policy}, {"members", members}};
}

}  // namespace pgroups_e2e

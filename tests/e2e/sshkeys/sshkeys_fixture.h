#pragma once
// `compute sshkeys` through the binary: a signed-in user whose configured account is acc-1,
// against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "signed_in.h"

namespace sshkeys_e2e {

using quorva::testing::CannedAnswer;
using quorva::testing::RunResult;

inline const std::string kKeysPath = "/quorva/v1/tenants/acc-1/sshkeys";
inline std::string KeyPath(const std::string& encodedName) {
  return kKeysPath + "/" + encodedName;
}

// A key as the service answers it.
inline std::string KeyJSON(const std::string& name, const std::string& key,
                           const std::string& date = "2024-05-20T13:00:00.5Z") {
  return nlohmann::json({{"name", name}, {"sshKey", key}, {"creationDate", date}}).dump();
}

class SSHKeysCmd : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "acc-1"}});
  }

  // quorva compute sshkeys with the arguments.
  RunResult Run(std::vector<std::string> args, const std::string& in = "") {
    args.insert(args.begin(), {"compute", "sshkeys"});
    return sb.Run(args, in);
  }
};

}  // namespace sshkeys_e2e

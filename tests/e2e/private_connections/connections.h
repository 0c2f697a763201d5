#pragma once
// A signed-in sandbox with the cloud instance c-1 configured, and the private-connection answers
// the tests share.

#include <string>

#include "signed_in.h"

namespace quorva::testing {

inline const std::string kConnectionsPath = "/quorva/v2/cloud-instances/c-1/private-connections";

// An enabled connection with both states, and one that is not enabled although the service sends
// states for it.
inline const std::string kEnabled =
    R"({"id":"pc-1","name":"east link","tenantID":"t-1","region":"us-east1","enabled":true,"bandwidth":"BPS_1G",)"
    R"("primaryState":"ACTIVE","secondaryState":"PENDING_PARTNER","extra":{"a":1}})";
inline const std::string kDisabled =
    R"({"id":"pc-2","name":"west","tenantID":"t-1","region":"us-west1","enabled":false,"bandwidth":"BPS_100M",)"
    R"("primaryState":"ACTIVE","secondaryState":"DISABLED"})";

class Connections : public SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-1"}});
  }
};

}  // namespace quorva::testing

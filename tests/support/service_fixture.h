#pragma once
// For unit tests of an area's service: the service over a client of the fake service, with a
// signed-in user whose access token is "at-1" (clear signIn.vault->token to sign out).

#include <gtest/gtest.h>

#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"

namespace quorva::testing {

template <class Service>
class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearProxyEnvironment();
    signIn.vault->token = "at-1";
  }

  FakeService fake;
  Service service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  OneTokenVaultInPlace signIn;
};

}  // namespace quorva::testing

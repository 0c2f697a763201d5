#pragma once
// For unit tests of an area's service: the service over a client of the fake service, with a
// signed-in user whose access token is "at-1" (clear signIn.vault->token to sign out).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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

  // The one request received since the last Clear: method, target as sent, the user's token, and
  // the body as JSON (an empty text: no body).
  void ExpectOneRequest(const std::string& method, const std::string& target, const std::string& body) {
    ASSERT_EQ(fake.Requests().size(), 1u);
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, method);
    EXPECT_EQ(req.target, target);
    ASSERT_TRUE(req.Header("Authorization"));
    EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1");
    if (body.empty()) {
      EXPECT_EQ(req.body, "");
    } else {
      EXPECT_EQ(nlohmann::json::parse(req.body), nlohmann::json::parse(body));
    }
  }

  FakeService fake;
  Service service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  OneTokenVaultInPlace signIn;
};

}  // namespace quorva::testing

// The network names offered for completion, over the real service and the fake one.

#include <gtest/gtest.h>

#include "debug_log.h"
#include "fake_service.h"
#include "fixed_configure.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/networks/vantor_iaas_networks.h"
#include "quorva/util/completion/networks.h"

namespace quorva::util::completion {
namespace {

TEST(ValidArgsNetworks, NamesOfTheConfiguredCloudInstance) {
  quorva::testing::ClearProxyEnvironment();
  quorva::testing::FakeService fake;
  quorva::testing::OneTokenVaultInPlace signIn;
  // The service must send this token with its request.
  signIn.vault->token = "at-1";
  quorva::networks::VantorIaasNetworks service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::FixedConfigure configure;

  // With no cloudID configured, the fetch yields nothing and sends no request.
  EXPECT_FALSE(NetworksFetch(configure, service)());  // no cloud instance: nothing asked
  EXPECT_TRUE(fake.Requests().empty());

  configure.cloudID = "ci-1";
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/networks",
          {200, R"({"networks":[{"name":"a"},{"networkID":"no-name"},null,{"name":""},{"name":"b"}]})"});
  auto names = NetworksFetch(configure, service)();
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<Candidate>{{"a"}, {"b"}}));

  // A 500 answer makes the fetch fail instead of yielding an empty list.
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/networks", {500, "{}"});
  EXPECT_FALSE(NetworksFetch(configure, service)());
}

}  // namespace
}  // namespace quorva::util::completion

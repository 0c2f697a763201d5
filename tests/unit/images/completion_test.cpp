// The image names offered for completion, over the real service and the fake one.

#include <gtest/gtest.h>

#include "fake_service.h"
#include "fixed_configure.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/images/vantor_iaas_images.h"
#include "quorva/util/completion/images.h"

namespace quorva::util::completion {
namespace {
using quorva::testing::FixedConfigure;

TEST(ValidArgsImages, NamesOfTheConfiguredCloudInstance) {
  // Keeps proxy variables from the environment out of the requests to the fake server.
  quorva::testing::ClearProxyEnvironment();
  quorva::testing::FakeService fake;
  quorva::testing::OneTokenVaultInPlace signIn;
  signIn.vault->token = "at-1";
  quorva::images::VantorIaasImages service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  FixedConfigure configure;

  // ImagesFetch returns a callable; with no cloud instance configured it yields nothing and sends
  // no request.
  EXPECT_FALSE(ImagesFetch(configure, service)());  // no cloud instance: nothing asked
  EXPECT_TRUE(fake.Requests().empty());

  configure.cloudID = "ci-1";
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/images",
          {200, R"({"images":[{"name":"a"},{"imageID":"no-name"},null,{"name":""},{"name":"b"}]})"});
  auto names = ImagesFetch(configure, service)();
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<Candidate>{{"a"}, {"b"}}));

  // An error status makes the fetch yield nothing rather than an empty list of names.
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/images", {500, "{}"});
  EXPECT_FALSE(ImagesFetch(configure, service)());
}

}  // namespace
}  // namespace quorva::util::completion

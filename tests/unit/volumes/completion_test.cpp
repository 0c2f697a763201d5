// The volume and pool names offered for completion, over the real service and the fake one, which
// counts the requests.

#include <gtest/gtest.h>

#include "debug_log.h"
#include "fake_service.h"
#include "fixed_configure.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/util/completion/volumes.h"
#include "quorva/volumes/vantor_iaas_volumes.h"

namespace quorva::util::completion {
namespace {

using quorva::testing::FixedConfigure;

// The path the volumes fetch requests once configure.cloudID is "ci-1"; routes are registered
// under it and request targets are compared against it.
const std::string kVolumes = "/quorva/v1/cloud-instances/ci-1/volumes";
// The storage pools path of cloud instance "ci-1", used the same way for the pools fetch.
const std::string kPools = "/quorva/v1/cloud-instances/ci-1/storage-capacity/storage-pools";

// Each test gets a fake service, a vault that hands out a token, a volume service whose client
// points at the fake, and a configure with no cloud instance until a test sets one.
class VolumeCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    // With "at-1" in the vault, requests to the fake carry a bearer token instead of failing the
    // token lookup.
    signIn.vault->token = "at-1";
  }

  quorva::testing::FakeService fake;
  quorva::testing::OneTokenVaultInPlace signIn;
  // The fake is declared before the service, so it already exists when HostPort() is read here.
  volumes::VantorIaasVolumes service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  FixedConfigure configure;
};

TEST_F(VolumeCompletion, VolumeNamesOfTheConfiguredCloudInstance) {
  // The list is built before a cloud instance is set: the first Offer finds no cloud ID and
  // returns nothing without a request.
  CachedList list(VolumesFetch(configure, service));
  EXPECT_TRUE(Offer(list).candidates.empty());  // no cloud instance: nothing asked
  EXPECT_TRUE(fake.Requests().empty());

  configure.cloudID = "ci-1";
  // The 500 answer gives no candidates and is not cached, because the next Offer requests again;
  // the test later checks that two requests were sent.
  fake.On("GET", kVolumes, {500, "{}"});
  EXPECT_TRUE(Offer(list).candidates.empty());

  fake.On("GET", kVolumes,
          {200, R"({"volumes":[{"name":"a"},{"volumeID":"no-name"},null,{"name":""},{"name":"b"}]})"});
  // Entries without a name, the null entry and the one with an empty name are dropped, so only "a"
  // and "b" remain, in answer order.
  auto offered = Offer(list);
  EXPECT_EQ(offered.candidates, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(offered.directive, platform::cli::kCompleteNoFiles);
  EXPECT_EQ(Offer(list).candidates, (std::vector<std::string>{"a", "b"}));  // from the cache

  const auto requests = fake.Requests();
  // One request for the 500 answer and one for the 200 answer; the cached third Offer sends none.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].target, kVolumes);  // the cloud instance's list: no VM instance, no affinity
}

TEST_F(VolumeCompletion, PoolNamesOfTheConfiguredCloudInstance) {
  CachedList list(PoolsFetch(configure, service));
  EXPECT_TRUE(Offer(list).candidates.empty());
  EXPECT_TRUE(fake.Requests().empty());

  configure.cloudID = "ci-1";
  fake.On("GET", kPools,
          {200, R"({"storagePoolsCapacity":[{"poolName":"p1"},null,{"poolName":""},{"poolName":"p2"}]})"});
  EXPECT_EQ(Offer(list).candidates, (std::vector<std::string>{"p1", "p2"}));
  EXPECT_EQ(Offer(list).candidates, (std::vector<std::string>{"p1", "p2"}));
  // Both Offers give the pools, but only the first sends a request.
  EXPECT_EQ(fake.Requests().size(), 1u);
}

TEST(VolumeCompletionDeathTest, PoolsWithoutATokenEndWithStatus2) {
  // The threadsafe style runs the child as a fresh run of the test binary rather than as a plain
  // fork of this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        quorva::testing::OneTokenVaultInPlace signedOut;
        quorva::testing::DebugLogToStderr log;
        volumes::VantorIaasVolumes s{client::NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua")};
        FixedConfigure configure("ci-1");
        (void)PoolsFetch(configure, s)();
      },
      ::testing::ExitedWithCode(2), "\\[error\\] Error while retrieving valid bearer token:");
}

}  // namespace
}  // namespace quorva::util::completion

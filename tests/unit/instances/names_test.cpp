// Instance IDs shown by name, and instance names offered for completion: both list the configured
// cloud instance's VM instances through the service, against the fake that counts the requests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debug_log.h"
#include "fake_service.h"
#include "memory_prefs.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/instances/vantor_iaas_instances.h"
#include "quorva/sbutil/sbutil.h"
#include "quorva/util/completion/instances.h"

namespace quorva {
namespace {

using ::testing::ElementsAre;

// This is the path that every test registers with the fake. Its middle segment is the cloud ID
// "ci-1", which SetUp writes into prefs, so each expected listing is made for that cloud.
const std::string kInstancesPath = "/quorva/v1/cloud-instances/ci-1/vvm-instances";

class InstanceListing : public ::testing::Test {
 protected:
  // Proxy settings are cleared before any request is made. The token and cloud set here are each
  // test's starting point, and a test that clears prefs.cloud sets it again before it lists
  // successfully.
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    signIn.vault->token = "at-1";
    prefs.cloud = "ci-1";
  }

  quorva::testing::FakeService fake;
  // Members are built in declaration order, so fake already exists when its HostPort() is read
  // here. Moving this member above fake would read a fake that has not been built yet.
  instances::VantorIaasInstances service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::MemoryPrefs prefs;
  // configure reads the same prefs object, so a change to prefs.cloud later in a test is seen by
  // every listing made after it.
  config::VantorIaasConfigure configure{prefs};
};

// One GET fills the table. Null entries and entries without an ID are skipped, and a later
// duplicate ID replaces an earlier one, so vm-3 becomes "db", not "old". vm-2 has no server name
// and comes back as its ID. IDs not in the table, such as "other-cloud", pass through unchanged,
// and the input's order and repeats are kept.
TEST_F(InstanceListing, IDsToNamesReadsTheTableOnce) {
  fake.On("GET", kInstancesPath,
          {200, R"({"vvmInstances":[{"vvmInstanceID":"vm-1","serverName":"web1"},null,{"serverName":"no-id"},
                    {"vvmInstanceID":"vm-2"},{"vvmInstanceID":"vm-3","serverName":"old"},
                    {"vvmInstanceID":"vm-3","serverName":"db"}]})"});
  sbutil::InstanceNames table(configure, service);
  EXPECT_THAT(table.ToNames({}), ElementsAre());  // fills the table all the same
  EXPECT_THAT(table.ToNames({"vm-1", "vm-1", "vm-2", "vm-3", "other-cloud", "vm-1"}),
              ElementsAre("web1", "web1", "vm-2", "db", "other-cloud", "web1"));
  // Both ToNames calls share the single listing made by the first, even though the first call
  // asked for no IDs.
  EXPECT_EQ(fake.Requests().size(), 1u);
}

// An empty listing is not kept, so each ToNames call lists again: two calls make two requests.
// Unknown IDs still come back unchanged.
TEST_F(InstanceListing, IDsToNamesListsAgainWhileThereAreNoInstances) {
  fake.On("GET", kInstancesPath, {200, R"({"vvmInstances":[]})"});
  sbutil::InstanceNames table(configure, service);
  EXPECT_THAT(table.ToNames({"vm-1"}), ElementsAre("vm-1"));
  EXPECT_THAT(table.ToNames({"vm-1"}), ElementsAre("vm-1"));
  EXPECT_EQ(fake.Requests().size(), 2u);
}

TEST_F(InstanceListing, IDsToNamesEndsTheProcessWithoutAList) {
  // The "threadsafe" style runs the test again from the start in a new process, so the child
  // repeats the fixture setup and the cloud clearing before it reaches the death statement.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  prefs.cloud.clear();
  // In the child, the error log goes to stderr, and the matcher compares the whole text there: the
  // missing setting, how to list possible values, and how to set one.
  EXPECT_EXIT(
      {
        quorva::testing::ErrorLogToStderr errorLog;
        sbutil::InstanceNames(configure, service).ToNames({"vm-1"});
      },
      ::testing::ExitedWithCode(1),
      ::testing::Eq(
          "[error] Error: \"CloudID\" is not set in configuration.\nList possible values with \"quorva "
          "compute clouds list\"\nSet \"CloudID\" in configuration with \"quorva config set cloud "
          "<CloudID>\"\n"));

  // The cloud is restored so that the check passes and the request reaches the fake. The 500
  // answer's description, "down", appears indented on its own line of the error.
  prefs.cloud = "ci-1";
  fake.On("GET", kInstancesPath, {500, R"({"description":"down"})"});
  EXPECT_EXIT(
      {
        quorva::testing::ErrorLogToStderr errorLog;
        sbutil::InstanceNames(configure, service).ToNames({"vm-1"});
      },
      ::testing::ExitedWithCode(1),
      ::testing::Eq(
          "[error] could not retrieve instances: Unable to get VM instances from \"ci-1\" Cloud:\n down\n"));
}

// Completion offers only non-empty server names, skipping nulls, entries with only an ID, and
// empty names. CachedList keeps what it fetched, so two offers from one list cost one request.
TEST_F(InstanceListing, CompletionOffersServerNamesKeptForAWhile) {
  using util::completion::CachedList;
  fake.On("GET", kInstancesPath,
          {200, R"({"vvmInstances":[{"serverName":"web1"},null,{"vvmInstanceID":"vm-2"},{"serverName":""},
                    {"serverName":"db"}]})"});
  CachedList list(util::completion::InstancesFetch(configure, service));
  EXPECT_THAT(util::completion::Offer(list).candidates, ElementsAre("web1", "db"));
  EXPECT_THAT(util::completion::Offer(list).candidates, ElementsAre("web1", "db"));
  EXPECT_EQ(fake.Requests().size(), 1u);

  // Without a cloud instance, or when the list fails, nothing is offered and nothing kept.
  prefs.cloud.clear();
  CachedList noCloud(util::completion::InstancesFetch(configure, service));
  EXPECT_TRUE(util::completion::Offer(noCloud).candidates.empty());
  prefs.cloud = "ci-1";
  // From here on, the fake answers the listing with a 500 error.
  fake.On("GET", kInstancesPath, {500, "{}"});
  CachedList failing(util::completion::InstancesFetch(configure, service));
  EXPECT_TRUE(util::completion::Offer(failing).candidates.empty());
  EXPECT_TRUE(util::completion::Offer(failing).candidates.empty());
  // The count is one request for list and two for failing. noCloud made none, and a failed listing
  // is not kept, so each offer from failing fetches again.
  EXPECT_EQ(fake.Requests().size(), 3u);
  // The directive is checked on the first list: its offers tell the shell not to complete file
  // names.
  EXPECT_EQ(util::completion::Offer(list).directive, platform::cli::kCompleteNoFiles);
}

}  // namespace
}  // namespace quorva

// `compute capacities list` through the binary: per storage type, or per pool with --pool.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "signed_in.h"

namespace capacity_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Both paths sit under cloud instance ci-1, the cloudID that SetUp configures.
const std::string kTypes = "/quorva/v1/cloud-instances/ci-1/storage-capacity/storage-types";
const std::string kPools = "/quorva/v1/cloud-instances/ci-1/storage-capacity/storage-pools";

// Signed in, with tenant t-1 and cloud instance ci-1 configured; Run puts compute capacities ahead
// of the words.
class Capacities : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  }
  RunResult Run(std::vector<std::string> words) {
    words.insert(words.begin(), {"compute", "capacities"});
    return sb.Run(words);
  }
};

TEST_F(Capacities, StorageTypesWithoutASizeAreLeftOut) {
  // A row is kept when its inner maxAllocationSize is present, even 0, and its StorageType comes
  // from the inner object: tier1 gives tier1 and 100, x gives a blank and 0, while tier3, bare,
  // null and the top-level allocation are dropped.
  fake.On(
      "GET", kTypes,
      {200,
       R"({"maximumStorageAllocation":{"maxAllocationSize":9,"storagePool":"p","storageType":"all"},)"
       R"("storageTypesCapacity":[)"
       R"({"storageType":"tier1","maximumStorageAllocation":{"maxAllocationSize":100,"storageType":"tier1"}},)"
       R"({"storageType":"tier3","maximumStorageAllocation":{"storagePool":"p3"}},)"
       R"(null,{"storageType":"bare"},)"
       R"({"storageType":"x","maximumStorageAllocation":{"maxAllocationSize":0}}]})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "StorageType  MaxAllocationSize  \n"
            "tier1        100                \n"
            "             0                  \n");
  EXPECT_EQ(fake.LastRequest().target, kTypes);
  // The request carries the stored sign-in's token as its bearer.
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
}

TEST_F(Capacities, PoolsWithTheirKeys) {
  // The entry without a size and the null are dropped, and JSON output leaves out
  // replicationEnabledFlag.
  fake.On("GET", kPools,
          {200, R"({"storagePoolsCapacity":[{"poolName":"p1","storageType":"tier1","maxAllocationSize":50,)"
                R"("totalCapacity":200,"replicationEnabledFlag":true},{"poolName":"no-size"},null]})"});
  RunResult r = Run({"list", "--pool", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out),
            nlohmann::json::parse(
                R"([{"poolName":"p1","storageType":"tier1","maxAllocationSize":50,"totalCapacity":200}])"));
  // -p is the short form of --pool; without -F the output is a table.
  r = Run({"list", "-p"});
  EXPECT_EQ(r.out,
            "PoolName  StorageType  MaxAllocationSize  TotalCapacity  \n"
            "p1        tier1        50                 200            \n");
}

TEST_F(Capacities, AnEmptyAnswerPrintsNothingInEveryFormat) {
  // An empty list and a missing key both mean no rows, and every format then prints nothing at
  // all, not even a header or an empty JSON array.
  fake.On("GET", kTypes, {200, R"({"storageTypesCapacity":[]})"});
  fake.On("GET", kPools, {200, "{}"});
  for (const std::string format : {"table", "yaml", "json", "csv"}) {
    for (std::vector<std::string> words : {std::vector<std::string>{"list"}, {"list", "--pool"}}) {
      words.insert(words.end(), {"-F", format});
      RunResult r = Run(words);
      EXPECT_EQ(r.status, 0) << format;
      EXPECT_EQ(r.out, "") << format;
      EXPECT_EQ(r.err, "") << format;
    }
  }
}

TEST_F(Capacities, Failures) {
  fake.On("GET", kTypes, {500, R"({"description":"capacity down"})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // The message comes from description here and from message for the pools call below.
  EXPECT_EQ(r.err, "[error] Error while doing 'list' on Capacities:\n capacity down\n");
  fake.On("GET", kPools, {401, R"({"message":"who are you"})"});
  r = Run({"list", "--pool"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] Error while doing 'list' on Capacities for storage pools:\n who are you\n");

  // Arguments are refused by the named-parameter check; nothing is sent.
  fake.Clear();
  r = Run({"list", "x"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("Error: provided too many arguments.  You must provide exactly 0\n"));
  EXPECT_TRUE(fake.Requests().empty());

  // Without a cloud instance the empty ID is refused before sending, reported like any failure.
  WriteConfig({{"tenantID", "t-1"}});
  r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith("[error] Error while doing 'list' on Capacities:\n "));
  EXPECT_TRUE(fake.Requests().empty());

  // Without a token.
  WriteConfig({{"tenantID", "t-1"}, {"cloudID", "ci-1"}});
  // The token check fails before any request is made.
  SignOut();
  r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              StartsWith("[error] Error while doing 'list' on Capacities:\n Error while retrieving valid "
                         "bearer token:\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(Capacities, GroupAloneOrWithAnUnknownWordShowsItsHelpWithStatus1) {
  // Unlike the auth group, where the group alone exits 0, here both the bare group and an unknown
  // word print help with status 1.
  for (std::vector<std::string> words : {std::vector<std::string>{}, {"nope"}}) {
    RunResult r = Run(words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out,
                StartsWith("Commands to manage Cloud Instance capacities.\n Possibility to list, describe "
                           "Cloud Instance capacities\n"));
    EXPECT_THAT(r.out, HasSubstr("  list        List storage type capacities (GB)\n"));
  }
}

}  // namespace
}  // namespace capacity_e2e

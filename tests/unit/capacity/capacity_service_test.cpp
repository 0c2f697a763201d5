// The storage-capacity service against the fake service, and the rows the listing keeps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debug_log.h"
#include "quorva/capacity/vantor_iaas_capacity.h"
#include "service_fixture.h"

namespace quorva::capacity {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Tests VantorIaasCapacity through the ServiceTest fixture, which supplies the FakeService, the
// service under test and a signed-in vault whose token is at-1, with debug logging sent to stderr.
// The list calls return the entries of the answer's list as they are, null ones included, and an
// answer without the list or without a body gives an empty list. Failures come back with the
// client's error text; an empty cloud instance or a cleared token stops the call before any
// request is sent.
const std::string kTypes = "/quorva/v1/cloud-instances/ci-1/storage-capacity/storage-types";
const std::string kPools = "/quorva/v1/cloud-instances/ci-1/storage-capacity/storage-pools";

class CapacityService : public quorva::testing::ServiceTest<VantorIaasCapacity> {
 protected:
  quorva::testing::DebugLogToStderr debugLog;
};

TEST_F(CapacityService, ListsHandBackTheAnswersEntriesNullsIncluded) {
  fake.On("GET", kTypes,
          {200, R"({"maximumStorageAllocation":{"maxAllocationSize":1,"storagePool":"p","storageType":"t"},)"
                R"("storageTypesCapacity":[{"storageType":"tier1"},null]})"});
  auto types = service.ListStorageType("ci-1");
  ASSERT_TRUE(types) << types.error().Text();
  ASSERT_EQ(types->size(), 2u);
  EXPECT_EQ((*types)[0]->StorageType, "tier1");
  // The null entry stays in its place as an empty pointer.
  EXPECT_FALSE((*types)[1]);
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");

  fake.On("GET", kPools, {200, R"({"storagePoolsCapacity":[{"poolName":"p1","maxAllocationSize":5}]})"});
  auto pools = service.ListStoragePool("ci-1");
  ASSERT_TRUE(pools) << pools.error().Text();
  ASSERT_EQ(pools->size(), 1u);
  EXPECT_EQ((*pools)[0]->PoolName, "p1");

  // An answer without the list, or without a body, lists nothing.
  for (const char* body : {"{}", ""}) {
    fake.On("GET", kPools, {200, body});
    pools = service.ListStoragePool("ci-1");
    ASSERT_TRUE(pools) << body;
    EXPECT_TRUE(pools->empty()) << body;
  }
}

TEST_F(CapacityService, FailuresComeBackUnchanged) {
  fake.On("GET", kTypes, {500, R"({"description":"down"})"});
  auto types = service.ListStorageType("ci-1");
  ASSERT_FALSE(types);
  // The error text shows the path template with {cloud_instance_id}, not the filled-in value.
  EXPECT_EQ(types.error().Text(),
            "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/storage-capacity/storage-types][500] "
            R"(quorvaStoragecapacityTypesGetallInternalServerError {"description":"down"})");

  // No cloud instance: the empty path value is refused before anything is sent.
  fake.Clear();
  auto pools = service.ListStoragePool("");
  ASSERT_FALSE(pools);
  EXPECT_TRUE(fake.Requests().empty());

  signIn.vault->token.clear();
  CaptureStderr();
  pools = service.ListStoragePool("ci-1");
  // The captured log is thrown away; only the error is checked.
  GetCapturedStderr();
  ASSERT_FALSE(pools);
  EXPECT_THAT(pools.error().Text(), ::testing::StartsWith("Error while retrieving valid bearer token:\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace quorva::capacity

// The storage-capacity operations end to end, their statuses, and the capacity payloads: nullable
// sizes that stay apart from 0 and "", and nested failure names.

#include <vector>

#include "client/quorva_storage_capacity/quorva_storage_capacity_client.h"
#include "models/maximum_storage_allocation.h"
#include "models/storage_pool_capacity.h"
#include "models/storage_pools_capacity.h"
#include "models/storage_type_capacity.h"
#include "models/storage_types_capacity.h"
#include "storage_fixture.h"

namespace storage_api_test {
namespace {

namespace cap = client::quorva_storage_capacity;

const std::string kBase = "/quorva/v1/cloud-instances/{cloud_instance_id}/storage-capacity";
const std::string kPools = kBase + "/storage-pools";
const std::string kTypes = kBase + "/storage-types";
const std::string kPoolsPath = "/quorva/v1/cloud-instances/ci-1/storage-capacity/storage-pools";
const std::string kTypesPath = "/quorva/v1/cloud-instances/ci-1/storage-capacity/storage-types";

auto PoolsGetall(client::VantorIaasAPI& api, const platform::openapi::AuthInfoWriter& auth) {
  return api.QuorvaStorageCapacity->QuorvaStoragecapacityPoolsGetall(
      cap::QuorvaStoragecapacityPoolsGetallParams().WithCloudInstanceID("ci-1"), auth);
}
auto TypesGetall(client::VantorIaasAPI& api, const platform::openapi::AuthInfoWriter& auth) {
  return api.QuorvaStorageCapacity->QuorvaStoragecapacityTypesGetall(
      cap::QuorvaStoragecapacityTypesGetallParams().WithCloudInstanceID("ci-1"), auth);
}
auto PoolGet(client::VantorIaasAPI& api, const platform::openapi::AuthInfoWriter& auth) {
  return api.QuorvaStorageCapacity->QuorvaStoragecapacityPoolsGet(
      cap::QuorvaStoragecapacityPoolsGetParams().WithCloudInstanceID("ci-1").WithStoragePoolName("p 1"),
      auth);
}
auto TypeGet(client::VantorIaasAPI& api, const platform::openapi::AuthInfoWriter& auth) {
  return api.QuorvaStorageCapacity->QuorvaStoragecapacityTypesGet(
      cap::QuorvaStoragecapacityTypesGetParams().WithCloudInstanceID("ci-1").WithStorageTypeName("tier1"),
      auth);
}

class CapacityApi : public ApiTest {};

TEST_F(CapacityApi, EachOperationEndToEnd) {
  std::vector<OpCase> cases = {
      {"quorva.storagecapacity.pools.get",
       "GET",
       kPoolsPath + "/p%201",
       "",
       "",
       {200, R"({"poolName":"p 1","maxAllocationSize":0,"totalCapacity":0,"replicationEnabledFlag":false})"},
       [](auto& api, auto& auth) { return TextOf(PoolGet(api, auth)); },
       "[GET " + kPools +
           R"(/{storage_pool_name}][200] quorvaStoragecapacityPoolsGetOK {"maxAllocationSize":0,"poolName":"p 1"})"},
      {"quorva.storagecapacity.pools.getall",
       "GET",
       kPoolsPath,
       "",
       "",
       {200,
        R"({"maximumStorageAllocation":{"maxAllocationSize":5,"storagePool":"","storageType":null},)"
        R"("storagePoolsCapacity":[null,{"poolName":"a","totalCapacity":9,"replicationEnabledFlag":true}]})"},
       [](auto& api, auto& auth) { return TextOf(PoolsGetall(api, auth)); },
       "[GET " + kPools +
           R"(][200] quorvaStoragecapacityPoolsGetallOK {"maximumStorageAllocation":{"maxAllocationSize":5,)"
           R"("storagePool":"","storageType":null},"storagePoolsCapacity":[null,{"maxAllocationSize":null,)"
           R"("poolName":"a","replicationEnabledFlag":true,"totalCapacity":9}]})"},
      {"quorva.storagecapacity.types.get",
       "GET",
       kTypesPath + "/tier1",
       "",
       "",
       {200, R"({"storageType":"tier1","storagePoolsCapacity":[]})"},
       [](auto& api, auto& auth) { return TextOf(TypeGet(api, auth)); },
       "[GET " + kTypes +
           R"(/{storage_type_name}][200] quorvaStoragecapacityTypesGetOK {"storagePoolsCapacity":[],"storageType":"tier1"})"},
      {"quorva.storagecapacity.types.getall",
       "GET",
       kTypesPath,
       "",
       "",
       {200, "{}"},
       [](auto& api, auto& auth) { return TextOf(TypesGetall(api, auth)); },
       "[GET " + kTypes + R"(][200] quorvaStoragecapacityTypesGetallOK {"storageTypesCapacity":null})"},
  };
  RunOperations(fake, *api, bearer, cases);
}

// 404 is documented for the two single reads only.
TEST_F(CapacityApi, Statuses) {
  std::vector<StatusCase> cases = {
      {"pool list 404", "GET", kPoolsPath, 404, [&] { return TextOf(PoolsGetall(*api, bearer)); }, nullptr,
       GenericError("GET", kPools, "quorva.storagecapacity.pools.getall", 404)},
      {"type list 404", "GET", kTypesPath, 404, [&] { return TextOf(TypesGetall(*api, bearer)); }, nullptr,
       GenericError("GET", kTypes, "quorva.storagecapacity.types.getall", 404)},
      {"type list 401", "GET", kTypesPath, 401, [&] { return TextOf(TypesGetall(*api, bearer)); },
       IsA<cap::QuorvaStoragecapacityTypesGetallUnauthorized>,
       "[GET " + kTypes + "][401] quorvaStoragecapacityTypesGetallUnauthorized " + kErrorText},
      {"pool 404", "GET", kPoolsPath + "/p%201", 404, [&] { return TextOf(PoolGet(*api, bearer)); },
       IsA<cap::QuorvaStoragecapacityPoolsGetNotFound>,
       "[GET " + kPools + "/{storage_pool_name}][404] quorvaStoragecapacityPoolsGetNotFound " + kErrorText},
      {"type 500", "GET", kTypesPath + "/tier1", 500, [&] { return TextOf(TypeGet(*api, bearer)); },
       IsA<cap::QuorvaStoragecapacityTypesGetInternalServerError>,
       "[GET " + kTypes + "/{storage_type_name}][500] quorvaStoragecapacityTypesGetInternalServerError " +
           kErrorText},
      {"type 400", "GET", kTypesPath + "/tier1", 400, [&] { return TextOf(TypeGet(*api, bearer)); }, nullptr,
       GenericError("GET", kTypes + "/{storage_type_name}", "quorva.storagecapacity.types.get", 400)},
  };
  RunStatuses(fake, cases);
}

// An absent list, a null one and an empty one all list nothing; the first two are written null.
TEST_F(CapacityApi, PoolListForms) {
  for (auto [body, written] : std::vector<std::pair<std::string, std::string>>{
           {"", R"({"storagePoolsCapacity":null})"},
           {"{}", R"({"storagePoolsCapacity":null})"},
           {R"({"storagePoolsCapacity":null})", R"({"storagePoolsCapacity":null})"},
           {R"({"storagePoolsCapacity":[]})", R"({"storagePoolsCapacity":[]})"}}) {
    SCOPED_TRACE(body);
    fake.On("GET", kPoolsPath, {200, body});
    auto res = PoolsGetall(*api, bearer);
    ASSERT_TRUE(res) << res.error().Text();
    const auto& list = (*res)->GetPayload()->StoragePoolsCapacity;
    EXPECT_TRUE(!list || list->empty());
    EXPECT_EQ((*res)->Error(), "[GET " + kPools + "][200] quorvaStoragecapacityPoolsGetallOK " + written);
  }
  fake.On("GET", kPoolsPath, {200, R"({"storagePoolsCapacity":[{"maxAllocationSize":"big"}]})"});
  EXPECT_FALSE(PoolsGetall(*api, bearer));
}

TEST(CapacityPayloads, ChecksAndWrittenForms) {
  models::MaximumStorageAllocation zeros;
  zeros.MaxAllocationSize = 0;
  zeros.StoragePool = "";
  zeros.StorageType = "";
  models::StoragePoolCapacity plain;
  plain.MaxAllocationSize = 0;
  plain.ReplicationEnabledFlag = false;
  plain.TotalCapacity = 0;
  RunPayloads({
      {"allocation: nothing set", Of(models::MaximumStorageAllocation{}),
       kList + "maxAllocationSize in body is required\nstoragePool in body is required\nstorageType in body "
               "is required",
       R"({"maxAllocationSize":null,"storagePool":null,"storageType":null})"},
      {"allocation: 0 and empty texts are values", Of(zeros), "",
       R"({"maxAllocationSize":0,"storagePool":"","storageType":""})"},
      {"pool: false and 0 left out, a size of 0 written", Of(plain), "", R"({"maxAllocationSize":0})"},
      {"pool: no size", Of(models::StoragePoolCapacity{}), kList + "maxAllocationSize in body is required",
       R"({"maxAllocationSize":null})"},
      {"pools: both steps run, the allocation first; only the first failing entry",
       Of(Read<models::StoragePoolsCapacity>(
           R"({"maximumStorageAllocation":{"maxAllocationSize":1,"storageType":"t"},)"
           R"("storagePoolsCapacity":[{"maxAllocationSize":1},null,{},{}]})")),
       kList + kList + "maximumStorageAllocation.storagePool in body is required\n" + kList +
           "storagePoolsCapacity.2.maxAllocationSize in body is required",
       R"({"maximumStorageAllocation":{"maxAllocationSize":1,"storagePool":null,"storageType":"t"},)"
       R"("storagePoolsCapacity":[{"maxAllocationSize":1},null,{"maxAllocationSize":null},{"maxAllocationSize":null}]})"},
      {"types: prefixes nest",
       Of(Read<models::StorageTypesCapacity>(
           R"({"storageTypesCapacity":[{"storageType":"a"},{"storagePoolsCapacity":[{},{}]}]})")),
       kList + kList + kList +
           "storageTypesCapacity.1.storagePoolsCapacity.0.maxAllocationSize in body is required",
       R"({"storageTypesCapacity":[{"storagePoolsCapacity":null,"storageType":"a"},)"
       R"({"storagePoolsCapacity":[{"maxAllocationSize":null},{"maxAllocationSize":null}]}]})"},
      {"type: its own allocation and pools",
       Of(Read<models::StorageTypeCapacity>(R"({"maximumStorageAllocation":{},"storageType":""})")),
       kList + kList +
           "maximumStorageAllocation.maxAllocationSize in body is required\n"
           "maximumStorageAllocation.storagePool in body is required\n"
           "maximumStorageAllocation.storageType in body is required",
       R"({"maximumStorageAllocation":{"maxAllocationSize":null,"storagePool":null,"storageType":null},)"
       R"("storagePoolsCapacity":null})"},
  });
}

}  // namespace
}  // namespace storage_api_test

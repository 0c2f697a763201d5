// The answers of the cloud-instance and storage-type operations that differ from one operation
// to the next: which codes are typed, which are the generic error, and payloads from empty bodies.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "client/operations/operations_client.h"
#include "client/quorva_instances/quorva_instances_client.h"

namespace clouds_api_test {
namespace {

using namespace quorva::testing;

namespace ci = client::quorva_instances;
namespace ops = client::operations;

// The concrete path is what the fake is asked for; the pattern, with its placeholder, is how error
// texts name the operation.
constexpr const char* kInstancePath = "/quorva/v1/cloud-instances/ci-1";
constexpr const char* kInstancePattern = "/quorva/v1/cloud-instances/{cloud_instance_id}";

// Each helper issues one operation on ci-1 with the fixture's bearer. Post sends a name and
// region, and Put sends an empty update. StorageTypes goes through the Operations client rather
// than QuorvaInstances.
class CloudInstancesApi : public ApiTest {
 protected:
  auto Get() {
    return api->QuorvaInstances->QuorvaCloudinstancesGet(
        ci::QuorvaCloudinstancesGetParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Delete() {
    return api->QuorvaInstances->QuorvaCloudinstancesDelete(
        ci::QuorvaCloudinstancesDeleteParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Post() {
    models::CloudInstancePublicCreate body;
    body.Name = "new";
    body.Region = "lon06";
    return api->QuorvaInstances->QuorvaCloudinstancesPost(
        ci::QuorvaCloudinstancesPostParams().WithCloudInstanceID("ci-1").WithBody(body), bearer);
  }
  auto Put() {
    return api->QuorvaInstances->QuorvaCloudinstancesPut(
        ci::QuorvaCloudinstancesPutParams().WithCloudInstanceID("ci-1").WithBody(
            models::CloudInstanceUpdate{}),
        bearer);
  }
  auto Regions() {
    return api->QuorvaInstances->QuorvaCloudinstancesRegionsList(
        ci::QuorvaCloudinstancesRegionsListParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto StorageTypes() {
    return api->Operations->QuorvaCloudinstancesStoragetypesGet(
        ops::QuorvaCloudinstancesStoragetypesGetParams().WithCloudInstanceID("ci-1"), bearer);
  }
};

// Each operation documents its own error codes; a sister's code is the generic API error.
TEST_F(CloudInstancesApi, ErrorCodesAreTypedOnlyWhereTheOperationDocumentsThem) {
  // A null typed means the answer must come back as the generic APIError; otherwise typed checks
  // the operation's own error type. want is the full error text.
  struct Case {
    const char* what;
    std::string method, path;
    int status;
    std::function<std::expected<std::string, Failure>()> call;
    std::function<bool(const Failure&)> typed;  // null: the generic API error is expected
    std::string want;
  };
  // The typed texts show this body re-serialised with "code" before "description", while the
  // generic ones come from GenericError.
  const std::string errBody = R"({"description":"d","code":4})";
  std::vector<Case> cases = {
      {"delete 410", "DELETE", kInstancePath, 410, [&] { return TextOf(Delete()); },
       IsA<ci::QuorvaCloudinstancesDeleteGone>,
       "[DELETE /quorva/v1/cloud-instances/{cloud_instance_id}][410] quorvaCloudinstancesDeleteGone "
       R"({"code":4,"description":"d"})"},
      {"delete 404", "DELETE", kInstancePath, 404, [&] { return TextOf(Delete()); }, nullptr,
       GenericError("DELETE", kInstancePattern, "quorva.cloudinstances.delete", 404)},
      {"delete 403", "DELETE", kInstancePath, 403, [&] { return TextOf(Delete()); }, nullptr,
       GenericError("DELETE", kInstancePattern, "quorva.cloudinstances.delete", 403)},
      {"get 403", "GET", kInstancePath, 403, [&] { return TextOf(Get()); },
       IsA<ci::QuorvaCloudinstancesGetForbidden>,
       "[GET /quorva/v1/cloud-instances/{cloud_instance_id}][403] quorvaCloudinstancesGetForbidden "
       R"({"code":4,"description":"d"})"},
      {"get 422", "GET", kInstancePath, 422, [&] { return TextOf(Get()); }, nullptr,
       GenericError("GET", kInstancePattern, "quorva.cloudinstances.get", 422)},
      {"post 404", "POST", kInstancePath, 404, [&] { return TextOf(Post()); },
       IsA<ci::QuorvaCloudinstancesPostNotFound>,
       "[POST /quorva/v1/cloud-instances/{cloud_instance_id}][404] quorvaCloudinstancesPostNotFound "
       R"({"code":4,"description":"d"})"},
      {"put 422", "PUT", kInstancePath, 422, [&] { return TextOf(Put()); },
       IsA<ci::QuorvaCloudinstancesPutUnprocessableEntity>,
       "[PUT /quorva/v1/cloud-instances/{cloud_instance_id}][422] quorvaCloudinstancesPutUnprocessableEntity "
       R"({"code":4,"description":"d"})"},
      {"put 403", "PUT", kInstancePath, 403, [&] { return TextOf(Put()); }, nullptr,
       GenericError("PUT", kInstancePattern, "quorva.cloudinstances.put", 403)},
      {"put 404", "PUT", kInstancePath, 404, [&] { return TextOf(Put()); }, nullptr,
       GenericError("PUT", kInstancePattern, "quorva.cloudinstances.put", 404)},
      {"regions 404", "GET", "/quorva/v1/cloud-instances/ci-1/regions", 404,
       [&] { return TextOf(Regions()); }, IsA<ci::QuorvaCloudinstancesRegionsListNotFound>,
       "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/regions][404] "
       "quorvaCloudinstancesRegionsListNotFound "
       R"({"code":4,"description":"d"})"},
      {"regions 403", "GET", "/quorva/v1/cloud-instances/ci-1/regions", 403,
       [&] { return TextOf(Regions()); }, nullptr,
       GenericError("GET", "/quorva/v1/cloud-instances/{cloud_instance_id}/regions",
                    "quorva.cloudinstances.regions.list", 403)},
      {"storage types 500", "GET", "/quorva/v1/cloud-instances/ci-1/storage-types", 500,
       [&] { return TextOf(StorageTypes()); },
       IsA<ops::QuorvaCloudinstancesStoragetypesGetInternalServerError>,
       "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/storage-types][500] "
       R"(quorvaCloudinstancesStoragetypesGetInternalServerError {"code":4,"description":"d"})"},
      {"storage types 409", "GET", "/quorva/v1/cloud-instances/ci-1/storage-types", 409,
       [&] { return TextOf(StorageTypes()); }, nullptr,
       GenericError("GET", "/quorva/v1/cloud-instances/{cloud_instance_id}/storage-types",
                    "quorva.cloudinstances.storagetypes.get", 409)},
      {"storage types 422", "GET", "/quorva/v1/cloud-instances/ci-1/storage-types", 422,
       [&] { return TextOf(StorageTypes()); }, nullptr,
       GenericError("GET", "/quorva/v1/cloud-instances/{cloud_instance_id}/storage-types",
                    "quorva.cloudinstances.storagetypes.get", 422)},
  };
  // Several cases reuse a method and path with a different status. The test relies on each fake.On
  // replacing the answer registered by the case before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.On(c.method, c.path, {c.status, errBody});
    auto res = c.call();
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error().Text(), c.want);
    // A typed error must also expose the decoded body, with description "d". A generic error must
    // carry the answer's status as its Code.
    if (c.typed) {
      EXPECT_TRUE(c.typed(res.error()));
      ASSERT_TRUE(quorva::client::ErrorPayload(res.error()));
      EXPECT_EQ(quorva::client::ErrorPayload(res.error())->Description, "d");
    } else {
      const auto* generic = res.error().As<platform::openapi::APIError>();
      ASSERT_TRUE(generic);
      EXPECT_EQ(generic->Code, c.status);
    }
  }
}

// Creation documents only 201: a 200 carrying a cloud instance is still a failure.
TEST_F(CloudInstancesApi, CreationAnsweredWith200IsTheGenericError) {
  fake.On("POST", kInstancePath, {200, R"({"cloudInstanceID":"ci-2","name":"new"})"});
  auto res = Post();
  ASSERT_FALSE(res);
  const auto* generic = res.error().As<platform::openapi::APIError>();
  ASSERT_TRUE(generic);
  EXPECT_EQ(generic->OperationName,
            "[POST /quorva/v1/cloud-instances/{cloud_instance_id}] quorva.cloudinstances.post");
  // IsSuccess holds because 200 is a success status. The text ends with "(status 200): {}", so the
  // returned instance is not echoed.
  EXPECT_TRUE(generic->IsSuccess());
  EXPECT_EQ(
      res.error().Text(),
      "[POST /quorva/v1/cloud-instances/{cloud_instance_id}] quorva.cloudinstances.post (status 200): {}");
}

// The deletion payload is whatever JSON arrives, and Error() renders it. An empty body becomes
// null, "42.10" keeps its trailing zero, a string keeps its quotes, and object keys come out
// sorted ("z" after "a").
TEST_F(CloudInstancesApi, DeletionReadsAnyJsonValueAndAnEmptyBodyAsNull) {
  struct Case {
    std::string body, shown;
  };
  for (const Case& c :
       {Case{"", "null"}, Case{"42.10", "42.10"}, Case{R"("x")", R"("x")"}, Case{"[1,null]", "[1,null]"},
        Case{R"({"z":{},"a":false})", R"({"a":false,"z":{}})"}}) {
    SCOPED_TRACE(c.body);
    fake.On("DELETE", kInstancePath, {200, c.body});
    auto res = Delete();
    ASSERT_TRUE(res) << res.error().Text();
    EXPECT_EQ((*res)->GetPayload().IsNull(), c.body.empty());
    EXPECT_EQ((*res)->Error(),
              "[DELETE /quorva/v1/cloud-instances/{cloud_instance_id}][200] quorvaCloudinstancesDeleteOK " +
                  c.shown);
  }
}

// A 200 with an empty body still yields a payload object, with every optional field empty. A 404
// with an empty body is still the typed NotFound, with a payload rendered as "{}".
TEST_F(CloudInstancesApi, EmptyBodiesGiveFreshRecords) {
  fake.On("GET", kInstancePath, {200, ""});
  auto ok = Get();
  ASSERT_TRUE(ok) << ok.error().Text();
  const auto& ciPayload = (*ok)->GetPayload();
  ASSERT_TRUE(ciPayload);
  EXPECT_FALSE(ciPayload->CloudInstanceID);
  EXPECT_FALSE(ciPayload->VvmInstances);
  EXPECT_FALSE(ciPayload->Limits);

  fake.On("GET", kInstancePath, {404, ""});
  auto missing = Get();
  ASSERT_FALSE(missing);
  const auto* notFound = missing.error().As<ci::QuorvaCloudinstancesGetNotFound>();
  ASSERT_TRUE(notFound);
  ASSERT_TRUE(notFound->GetPayload());
  EXPECT_EQ(missing.error().Text(),
            "[GET /quorva/v1/cloud-instances/{cloud_instance_id}][404] quorvaCloudinstancesGetNotFound {}");
}

// Lists read straight into the result: an empty body leaves no list, [] an empty one.
TEST_F(CloudInstancesApi, RegionListsFromEmptyBodiesAndWrongShapes) {
  // An empty body gives no list and renders as null. "[]" gives an empty list. An object where a
  // list is expected fails to decode.
  const std::string prefix =
      "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/regions][200] quorvaCloudinstancesRegionsListOK ";
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/regions", {200, ""});
  auto none = Regions();
  ASSERT_TRUE(none) << none.error().Text();
  EXPECT_FALSE((*none)->GetPayload());
  EXPECT_EQ((*none)->Error(), prefix + "null");

  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/regions", {200, "[]"});
  auto empty = Regions();
  ASSERT_TRUE(empty) << empty.error().Text();
  ASSERT_TRUE((*empty)->GetPayload());
  EXPECT_TRUE((*empty)->GetPayload()->empty());
  EXPECT_EQ((*empty)->Error(), prefix + "[]");

  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/regions", {200, R"({"region":"lon"})"});
  auto object = Regions();
  ASSERT_FALSE(object);
  // A decoding failure carries no answer value, but its text is not empty.
  EXPECT_EQ(object.error().Value(), nullptr);  // the decoder's failure, no result
  EXPECT_FALSE(object.error().Text().empty());
}

// As with regions: an empty body leaves no map and renders null, while "{}" gives an empty map
// rendered as "{}".
TEST_F(CloudInstancesApi, StorageTypeMapsFromEmptyBodies) {
  const std::string prefix =
      "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/storage-types][200] "
      "quorvaCloudinstancesStoragetypesGetOK ";
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/storage-types", {200, ""});
  auto none = StorageTypes();
  ASSERT_TRUE(none) << none.error().Text();
  EXPECT_FALSE((*none)->GetPayload());
  EXPECT_EQ((*none)->Error(), prefix + "null");

  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/storage-types", {200, "{}"});
  auto empty = StorageTypes();
  ASSERT_TRUE(empty) << empty.error().Text();
  ASSERT_TRUE((*empty)->GetPayload());
  EXPECT_TRUE((*empty)->GetPayload()->empty());
  EXPECT_EQ((*empty)->Error(), prefix + "{}");
}

}  // namespace
}  // namespace clouds_api_test

// The six image-catalog and image-job operations of the image tag against the fake service: one
// table of successful calls, the statuses each documents or does not, empty answers, calls without
// a parameters record or body, and the contract stop.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "api_operations.h"
#include "api_tables.h"
#include "client/quorva_images/quorva_images_client.h"

namespace images_api_test {
namespace {

using namespace quorva::testing;
namespace qi = client::quorva_images;

// Exercises six generated QuorvaImages operations against the fake service through shared helpers.
// RunOperations takes the OpCase rows, each with the filled target, query, body, fake answer and
// expected success text. RunStatuses takes rows pairing a status with the expected result type and
// text. Expected texts name the route templates with {cloud_instance_id} and {image_id} unfilled,
// while the fake matches filled paths. The last tests check defaults when no parameters record or
// body is given, a response type's status checks, and the process exit when the transport returns
// another operation's result.
const std::string kCatalog = "/quorva/v1/images";
const std::string kCos = "/quorva/v1/cloud-instances/{cloud_instance_id}/cos-images";
const std::string kExport = "/quorva/v2/cloud-instances/{cloud_instance_id}/images/{image_id}/export";

const std::string kJob =
    R"({"id":"j-1","createTimestamp":"2024-01-02T03:04:05Z","operation":{"action":"import","id":"i","target":"t"},)"
    R"("status":{"state":"running","progress":"10"}})";
// The echoed form of kJob: keys come out sorted at every level and the timestamp gains
// milliseconds.
const std::string kJobText =
    R"({"createTimestamp":"2024-01-02T03:04:05.000Z","id":"j-1","operation":{"action":"import","id":"i","target":"t"},)"
    R"("status":{"progress":"10","state":"running"}})";

// CosPost and ExportPost build records without a body; the table adds one, while the status and
// unset-body tests send them bare.
auto CosPost() {
  return qi::NewQuorvaV1CloudinstancesCosimagesPostParams().WithCloudInstanceID("ci-1");
}
auto ExportPost() {
  return qi::NewQuorvaV2ImagesExportPostParams().WithCloudInstanceID("ci-1").WithImageID("im-1");
}

std::vector<OpCase> CatalogCases() {
  models::CreateCosImageImportJob job;
  job.BucketName = "b";
  job.ImageFilename = "f.ova";
  job.ImageName = "n";
  job.Region = "r";
  job.SecretKey = "SK";
  models::ExportImage exportBody;
  exportBody.AccessKey = "AK";
  exportBody.BucketName = "b";
  return {
      {"quorva.images.get",
       "GET",
       "/quorva/v1/images/im-1",
       "",
       "",
       {200, R"({"imageID":"im-1","size":3})"},
       [](auto& api, auto& auth) {
         // The success text lists every field of the image model, with null for each field the
         // answer left out.
         return TextOf(
             api.QuorvaImages->QuorvaImagesGet(qi::NewQuorvaImagesGetParams().WithImageID("im-1"), auth));
       },
       "[GET " + kCatalog +
           R"(/{image_id}][200] quorvaImagesGetOK {"creationDate":null,"imageID":"im-1","lastUpdateDate":null,)"
           R"("name":null,"servers":null,"size":3,"storagePool":null,"storageType":null,"volumes":null})"},
      {"quorva.images.getall",
       "GET",
       kCatalog,
       "sap=true",
       "",
       {200, R"({"images":[]})"},
       [](auto& api, auto& auth) {
         // WithSap(true) is what produces the query "sap=true".
         return TextOf(
             api.QuorvaImages->QuorvaImagesGetall(qi::NewQuorvaImagesGetallParams().WithSap(true), auth));
       },
       "[GET " + kCatalog + R"(][200] quorvaImagesGetallOK {"images":[]})"},
      {"quorva.v1.cloudinstances.cosimages.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/cos-images",
       "",
       "",
       {200, kJob},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaImages->QuorvaV1CloudinstancesCosimagesGet(
             qi::NewQuorvaV1CloudinstancesCosimagesGetParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kCos + "][200] quorvaV1CloudinstancesCosimagesGetOK " + kJobText},
      {"quorva.v1.cloudinstances.cosimages.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/cos-images",
       "",
       R"({"bucketName":"b","imageFilename":"f.ova","imageName":"n","region":"r","secretKey":"SK"})"
       "\n",
       {202, R"({"id":"j-1","href":"/jobs/j-1"})"},
       [job](auto& api, auto& auth) {
         // The job model is sent with its keys in sorted order and a trailing newline.
         return TextOf(api.QuorvaImages->QuorvaV1CloudinstancesCosimagesPost(CosPost().WithBody(job), auth));
       },
       "[POST " + kCos +
           R"(][202] quorvaV1CloudinstancesCosimagesPostAccepted {"href":"/jobs/j-1","id":"j-1"})"},
      {"quorva.v2.images.export.get",
       "GET",
       "/quorva/v2/cloud-instances/ci-1/images/im-1/export",
       "",
       "",
       {200, kJob},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaImages->QuorvaV2ImagesExportGet(
             qi::NewQuorvaV2ImagesExportGetParams().WithCloudInstanceID("ci-1").WithImageID("im-1"), auth));
       },
       "[GET " + kExport + "][200] quorvaV2ImagesExportGetOK " + kJobText},
      {"quorva.v2.images.export.post",
       "POST",
       "/quorva/v2/cloud-instances/ci-1/images/im-1/export",
       "",
       "{\"accessKey\":\"AK\",\"bucketName\":\"b\"}\n",
       {202, ""},
       [exportBody](auto& api, auto& auth) {
         // An empty 202 answer still yields a payload, echoed with id and href as null.
         return TextOf(api.QuorvaImages->QuorvaV2ImagesExportPost(ExportPost().WithBody(exportBody), auth));
       },
       "[POST " + kExport + R"(][202] quorvaV2ImagesExportPostAccepted {"href":null,"id":null})"},
  };
}

class CatalogOperations : public ApiTest {};

TEST_F(CatalogOperations, EachOperationEndToEnd) {
  auto cases = CatalogCases();
  // Catches a row dropped from the table, which RunOperations alone would not notice.
  ASSERT_EQ(cases.size(), 6u);
  RunOperations(fake, *api, bearer, cases);
}

// Rows for a status the operation documents expect its own result type and text followed by
// kErrorText. Rows with a null type expect the generic error naming the operation and the status,
// even for a 200 the operation does not list.
TEST_F(CatalogOperations, DocumentedAndUndocumentedStatuses) {
  const std::string cos = "/quorva/v1/cloud-instances/ci-1/cos-images";
  const std::string exp = "/quorva/v2/cloud-instances/ci-1/images/im-1/export";
  auto get = [&] {
    return TextOf(
        api->QuorvaImages->QuorvaImagesGet(qi::NewQuorvaImagesGetParams().WithImageID("x"), bearer));
  };
  // Passing std::nullopt sends the listing with no parameters record at all.
  auto all = [&] { return TextOf(api->QuorvaImages->QuorvaImagesGetall(std::nullopt, bearer)); };
  auto cosGet = [&] {
    return TextOf(api->QuorvaImages->QuorvaV1CloudinstancesCosimagesGet(
        qi::NewQuorvaV1CloudinstancesCosimagesGetParams().WithCloudInstanceID("ci-1"), bearer));
  };
  auto cosPost = [&] {
    return TextOf(api->QuorvaImages->QuorvaV1CloudinstancesCosimagesPost(CosPost(), bearer));
  };
  auto expGet = [&] {
    return TextOf(api->QuorvaImages->QuorvaV2ImagesExportGet(
        qi::NewQuorvaV2ImagesExportGetParams().WithCloudInstanceID("ci-1").WithImageID("im-1"), bearer));
  };
  auto expPost = [&] { return TextOf(api->QuorvaImages->QuorvaV2ImagesExportPost(ExportPost(), bearer)); };
  RunStatuses(
      fake, {
                {"catalog read 404", "GET", kCatalog + "/x", 404, get, IsA<qi::QuorvaImagesGetNotFound>,
                 "[GET " + kCatalog + "/{image_id}][404] quorvaImagesGetNotFound " + kErrorText},
                {"catalog read 403 is not documented", "GET", kCatalog + "/x", 403, get, nullptr,
                 GenericError("GET", kCatalog + "/{image_id}", "quorva.images.get", 403)},
                {"catalog listing 400", "GET", kCatalog, 400, all, IsA<qi::QuorvaImagesGetallBadRequest>,
                 "[GET " + kCatalog + "][400] quorvaImagesGetallBadRequest " + kErrorText},
                {"import job read 400 is not documented", "GET", cos, 400, cosGet, nullptr,
                 GenericError("GET", kCos, "quorva.v1.cloudinstances.cosimages.get", 400)},
                {"import job read 404", "GET", cos, 404, cosGet,
                 IsA<qi::QuorvaV1CloudinstancesCosimagesGetNotFound>,
                 "[GET " + kCos + "][404] quorvaV1CloudinstancesCosimagesGetNotFound " + kErrorText},
                {"import job start 403", "POST", cos, 403, cosPost,
                 IsA<qi::QuorvaV1CloudinstancesCosimagesPostForbidden>,
                 "[POST " + kCos + "][403] quorvaV1CloudinstancesCosimagesPostForbidden " + kErrorText},
                {"import job start 404 is not documented", "POST", cos, 404, cosPost, nullptr,
                 GenericError("POST", kCos, "quorva.v1.cloudinstances.cosimages.post", 404)},
                {"import job start 200 is not documented", "POST", cos, 200, cosPost, nullptr,
                 GenericError("POST", kCos, "quorva.v1.cloudinstances.cosimages.post", 200)},
                {"export job read 400 is not documented", "GET", exp, 400, expGet, nullptr,
                 GenericError("GET", kExport, "quorva.v2.images.export.get", 400)},
                {"export job start 404", "POST", exp, 404, expPost, IsA<qi::QuorvaV2ImagesExportPostNotFound>,
                 "[POST " + kExport + "][404] quorvaV2ImagesExportPostNotFound " + kErrorText},
                {"export job start 409", "POST", exp, 409, expPost, IsA<qi::QuorvaV2ImagesExportPostConflict>,
                 "[POST " + kExport + "][409] quorvaV2ImagesExportPostConflict " + kErrorText},
                {"export job start 403 is not documented", "POST", exp, 403, expPost, nullptr,
                 GenericError("POST", kExport, "quorva.v2.images.export.post", 403)},
                {"export job start 200 is not documented", "POST", exp, 200, expPost, nullptr,
                 GenericError("POST", kExport, "quorva.v2.images.export.post", 200)},
            });
}

TEST_F(CatalogOperations, RecordsBodiesAndQueriesLeftUnset) {
  // No record: a fresh one with the 30-second time-out and nothing set, so no query string.
  EXPECT_EQ(qi::NewQuorvaImagesGetallParams().timeout, std::chrono::seconds(30));
  // Sap starts unset, so no query is sent; an explicit false is still written as "sap=false".
  EXPECT_FALSE(qi::NewQuorvaImagesGetallParams().Sap);
  fake.On("GET", kCatalog, {200, R"({"images":[]})"});
  ASSERT_TRUE(api->QuorvaImages->QuorvaImagesGetall(std::nullopt, bearer));
  EXPECT_EQ(fake.LastRequest().query, "");
  ASSERT_TRUE(
      api->QuorvaImages->QuorvaImagesGetall(qi::NewQuorvaImagesGetallParams().WithSap(false), bearer));
  EXPECT_EQ(fake.LastRequest().query, "sap=false");

  fake.On("POST", "/quorva/v1/cloud-instances/ci-1/cos-images", {202, ""});
  auto started = api->QuorvaImages->QuorvaV1CloudinstancesCosimagesPost(CosPost(), bearer);
  ASSERT_TRUE(started);
  EXPECT_EQ(fake.LastRequest().body, "");  // no body set, none sent
  // An empty accepted answer still yields a payload, with both ID and Href unset.
  ASSERT_TRUE((*started)->Payload);
  EXPECT_FALSE((*started)->Payload->ID);
  EXPECT_FALSE((*started)->Payload->Href);

  // A response type can be built on its own; its code checks depend only on the type, with 403
  // counting as a client error and not as a success.
  qi::QuorvaV1CloudinstancesCosimagesPostForbidden forbidden;
  EXPECT_EQ(forbidden.Code(), 403);
  EXPECT_TRUE(forbidden.IsClientError());
  EXPECT_FALSE(forbidden.IsSuccess());
  EXPECT_TRUE(forbidden.IsCode(403));
  EXPECT_FALSE(forbidden.IsCode(401));
}

// The transport hands the export start a successful catalog-read result; the client then exits
// with code 2 and a message naming the operation and the foreign result type.
TEST(CatalogContract, ForeignSuccessesStopTheProcess) {
  using Wrong = WrongResultTransport<qi::QuorvaImagesGetOK>;
  EXPECT_EXIT((void)qi::New(std::make_shared<Wrong>())
                  ->QuorvaV2ImagesExportPost(std::nullopt, platform::openapi::BearerToken("t")),
              ::testing::ExitedWithCode(2),
              ContractStopPattern("quorva.v2.images.export.post", "QuorvaImagesGetOK"));
}

}  // namespace
}  // namespace images_api_test

// The seven image operations of a cloud instance against the fake service: one table of
// successful calls (what goes out, the success text that comes back), then the statuses each
// operation documents or does not, the two successes of the creation, and the stock listing's
// query switches.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "api_operations.h"
#include "client/quorva_images/quorva_images_client.h"

namespace images_api_test {
namespace {

using namespace quorva::testing;
namespace qi = client::quorva_images;

// Runs seven generated image operations of a cloud instance against the fake service through the
// shared OpCase table and RunStatuses helpers. Each answer is paired with the text the client
// echoes for it: keys sorted, fields the answer lacks written as null, dates with milliseconds and
// null entries kept in place. Further tests check that the creation tells a 200 answer from a 201
// one, that an empty deletion answer has a null payload, and that the stock listing sends only the
// query switches that are set.
const std::string kImages = "/quorva/v1/cloud-instances/{cloud_instance_id}/images";
const std::string kImage = kImages + "/{image_id}";
const std::string kStock = "/quorva/v1/cloud-instances/{cloud_instance_id}/stock-images";

const std::string kImageJSON =
    R"({"imageID":"im-1","name":"a","size":2.5,"specifications":{"imageType":"stock"},)"
    R"("volumes":[null,{"bootable":true,"name":"v","size":1,"volumeID":"v-1"}],"creationDate":"2024-01-02T03:04:05Z"})";
// Every field missing from kImageJSON is written as null, and the null volume keeps its place in
// the array.
const std::string kImageText =
    R"({"creationDate":"2024-01-02T03:04:05.000Z","imageID":"im-1","lastUpdateDate":null,"name":"a","servers":null,)"
    R"("size":2.5,"specifications":{"imageType":"stock"},"storagePool":null,"storageType":null,)"
    R"("volumes":[null,{"bootable":true,"name":"v","size":1,"volumeID":"v-1"}]})";
// The text of an image whose fields are all absent, which is what an empty 200 body decodes to.
const std::string kNullImage =
    R"({"creationDate":null,"imageID":null,"lastUpdateDate":null,"name":null,"servers":null,"size":null,)"
    R"("storagePool":null,"storageType":null,"volumes":null})";

// The record for reading im-1 of ci-1, shared by the table row and the status tests.
auto Get() {
  return qi::NewQuorvaCloudinstancesImagesGetParams().WithCloudInstanceID("ci-1").WithImageID("im-1");
}

std::vector<OpCase> ImageCases() {
  models::CreateImage create;
  create.ImageID = "stock-1";
  create.Source = "root-project";
  models::ExportImage exportBody;
  exportBody.AccessKey = "AK";
  exportBody.BucketName = "b";
  exportBody.SecretKey = "SK";
  const std::string list =
      R"({"images":[{"imageID":"im-1","name":"a","specifications":{"imageType":"stock"}},null]})";
  // Each listed reference is echoed with all its fields, missing ones as null, and the null entry
  // stays in the list.
  const std::string listText =
      R"({"images":[{"creationDate":null,"description":null,"href":null,"imageID":"im-1","lastUpdateDate":null,)"
      R"("name":"a","specifications":{"imageType":"stock"},"state":null,"storagePool":null,"storageType":null},null]})";
  return {
      {"quorva.cloudinstances.images.delete",
       "DELETE",
       "/quorva/v1/cloud-instances/ci-1/images/im-1",
       "",
       "",
       {200, "{}"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaImages->QuorvaCloudinstancesImagesDelete(
             qi::NewQuorvaCloudinstancesImagesDeleteParams().WithCloudInstanceID("ci-1").WithImageID("im-1"),
             auth));
       },
       "[DELETE " + kImage + "][200] quorvaCloudinstancesImagesDeleteOK {}"},
      {"quorva.cloudinstances.images.export.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/images/im-1/export",
       "",
       "{\"accessKey\":\"AK\",\"bucketName\":\"b\",\"secretKey\":\"SK\"}\n",
       {202, R"({"taskID":"t-1","n":1.50})"},
       [exportBody](auto& api, auto& auth) {
         // The answer's 1.50 is echoed as written, not reformatted to 1.5, while the keys are
         // sorted.
         return TextOf(api.QuorvaImages->QuorvaCloudinstancesImagesExportPost(
             qi::NewQuorvaCloudinstancesImagesExportPostParams()
                 .WithCloudInstanceID("ci-1")
                 .WithImageID("im-1")
                 .WithBody(exportBody),
             auth));
       },
       "[POST " + kImage +
           R"(/export][202] quorvaCloudinstancesImagesExportPostAccepted {"n":1.50,"taskID":"t-1"})"},
      {"quorva.cloudinstances.images.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/images/im-1",
       "",
       "",
       {200, kImageJSON},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaImages->QuorvaCloudinstancesImagesGet(Get(), auth));
       },
       "[GET " + kImage + "][200] quorvaCloudinstancesImagesGetOK " + kImageText},
      {"quorva.cloudinstances.images.getall",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/images",
       "",
       "",
       {200, list},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaImages->QuorvaCloudinstancesImagesGetall(
             qi::NewQuorvaCloudinstancesImagesGetallParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kImages + "][200] quorvaCloudinstancesImagesGetallOK " + listText},
      {"quorva.cloudinstances.images.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/images",
       "",
       "{\"imageID\":\"stock-1\",\"source\":\"root-project\"}\n",
       {201, kImageJSON},
       [create](auto& api, auto& auth) {
         // The create model is sent with only its two set fields, followed by a newline.
         return TextOf(api.QuorvaImages->QuorvaCloudinstancesImagesPost(
             qi::NewQuorvaCloudinstancesImagesPostParams().WithCloudInstanceID("ci-1").WithBody(create),
             auth));
       },
       "[POST " + kImages + "][201] quorvaCloudinstancesImagesPostCreated " + kImageText},
      {"quorva.cloudinstances.stockimages.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/stock-images/st%2F1%3F",
       "",
       "",
       {200, ""},
       [](auto& api, auto& auth) {
         // The ID "st/1?" is percent-encoded in the path as st%2F1%3F, and the empty 200 body
         // still yields kNullImage.
         return TextOf(api.QuorvaImages->QuorvaCloudinstancesStockimagesGet(
             qi::NewQuorvaCloudinstancesStockimagesGetParams().WithCloudInstanceID("ci-1").WithImageID(
                 "st/1?"),
             auth));
       },
       "[GET " + kStock + "/{image_id}][200] quorvaCloudinstancesStockimagesGetOK " + kNullImage},
      {"quorva.cloudinstances.stockimages.getall",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/stock-images",
       "sap=false&vtl=true",
       "",
       {200, R"({"images":[]})"},
       [](auto& api, auto& auth) {
         // Both switches set give the query "sap=false&vtl=true", in that order.
         return TextOf(api.QuorvaImages->QuorvaCloudinstancesStockimagesGetall(
             qi::NewQuorvaCloudinstancesStockimagesGetallParams()
                 .WithCloudInstanceID("ci-1")
                 .WithSap(false)
                 .WithVtl(true),
             auth));
       },
       "[GET " + kStock + R"(][200] quorvaCloudinstancesStockimagesGetallOK {"images":[]})"},
  };
}

class ImageOperations : public ApiTest {};

TEST_F(ImageOperations, EachOperationEndToEnd) {
  auto cases = ImageCases();
  // Catches a row dropped from the table, which RunOperations alone would not notice.
  ASSERT_EQ(cases.size(), 7u);
  RunOperations(fake, *api, bearer, cases);
}

// Most operations get one status they document and one they do not; the stock listing has only its
// documented 500.
TEST_F(ImageOperations, DocumentedAndUndocumentedStatuses) {
  const std::string image = "/quorva/v1/cloud-instances/ci-1/images/im-1";
  const std::string images = "/quorva/v1/cloud-instances/ci-1/images";
  const std::string stock = "/quorva/v1/cloud-instances/ci-1/stock-images";
  auto del = [&] {
    return TextOf(api->QuorvaImages->QuorvaCloudinstancesImagesDelete(
        qi::NewQuorvaCloudinstancesImagesDeleteParams().WithCloudInstanceID("ci-1").WithImageID("im-1"),
        bearer));
  };
  // Export is sent here without a body, as the status checks do not depend on one.
  auto exp = [&] {
    return TextOf(api->QuorvaImages->QuorvaCloudinstancesImagesExportPost(
        qi::NewQuorvaCloudinstancesImagesExportPostParams().WithCloudInstanceID("ci-1").WithImageID("im-1"),
        bearer));
  };
  auto get = [&] { return TextOf(api->QuorvaImages->QuorvaCloudinstancesImagesGet(Get(), bearer)); };
  auto post = [&] {
    return TextOf(api->QuorvaImages->QuorvaCloudinstancesImagesPost(
        qi::NewQuorvaCloudinstancesImagesPostParams().WithCloudInstanceID("ci-1"), bearer));
  };
  auto stockAll = [&] {
    return TextOf(api->QuorvaImages->QuorvaCloudinstancesStockimagesGetall(
        qi::NewQuorvaCloudinstancesStockimagesGetallParams().WithCloudInstanceID("ci-1"), bearer));
  };
  RunStatuses(fake,
              {
                  {"delete 410", "DELETE", image, 410, del, IsA<qi::QuorvaCloudinstancesImagesDeleteGone>,
                   "[DELETE " + kImage + "][410] quorvaCloudinstancesImagesDeleteGone " + kErrorText},
                  {"delete 404 is not documented", "DELETE", image, 404, del, nullptr,
                   GenericError("DELETE", kImage, "quorva.cloudinstances.images.delete", 404)},
                  {"export 422", "POST", image + "/export", 422, exp,
                   IsA<qi::QuorvaCloudinstancesImagesExportPostUnprocessableEntity>,
                   "[POST " + kImage +
                       "/export][422] quorvaCloudinstancesImagesExportPostUnprocessableEntity " + kErrorText},
                  {"export 200 is not documented", "POST", image + "/export", 200, exp, nullptr,
                   GenericError("POST", kImage + "/export", "quorva.cloudinstances.images.export.post", 200)},
                  {"get 404", "GET", image, 404, get, IsA<qi::QuorvaCloudinstancesImagesGetNotFound>,
                   "[GET " + kImage + "][404] quorvaCloudinstancesImagesGetNotFound " + kErrorText},
                  {"get 403 is not documented", "GET", image, 403, get, nullptr,
                   GenericError("GET", kImage, "quorva.cloudinstances.images.get", 403)},
                  {"post 409", "POST", images, 409, post, IsA<qi::QuorvaCloudinstancesImagesPostConflict>,
                   "[POST " + kImages + "][409] quorvaCloudinstancesImagesPostConflict " + kErrorText},
                  {"post 404 is not documented", "POST", images, 404, post, nullptr,
                   GenericError("POST", kImages, "quorva.cloudinstances.images.post", 404)},
                  {"stock listing 500", "GET", stock, 500, stockAll,
                   IsA<qi::QuorvaCloudinstancesStockimagesGetallInternalServerError>,
                   "[GET " + kStock + "][500] quorvaCloudinstancesStockimagesGetallInternalServerError " +
                       kErrorText},
              });
}

// A 200 answer fills only the OK result and a 201 fills only Created. A record without a body
// sends an empty request body.
TEST_F(ImageOperations, TheCreationTellsItsTwoSuccessesApartAndSendsNoBodyUnset) {
  const std::string path = "/quorva/v1/cloud-instances/ci-1/images";
  auto post = [&] {
    return api->QuorvaImages->QuorvaCloudinstancesImagesPost(
        qi::NewQuorvaCloudinstancesImagesPostParams().WithCloudInstanceID("ci-1"), bearer);
  };
  fake.On("POST", path, {200, R"({"name":"a"})"});
  auto ok = post();
  ASSERT_TRUE(ok);
  ASSERT_TRUE(ok->OK);
  EXPECT_FALSE(ok->Created);
  EXPECT_EQ(ok->OK->Payload->Name.value_or(""), "a");
  EXPECT_EQ(fake.LastRequest().body, "");

  // An empty 201 body still counts as Created.
  fake.On("POST", path, {201, ""});
  auto created = post();
  ASSERT_TRUE(created);
  EXPECT_FALSE(created->OK);
  ASSERT_TRUE(created->Created);
  EXPECT_TRUE(created->Created->Payload);  // an empty body gives an empty image, not an absent one
}

// An empty 200 body for a deletion gives a null payload, and the result's text ends in null.
TEST_F(ImageOperations, TheDeletionsEmptyAnswerHasNoPayload) {
  fake.On("DELETE", "/quorva/v1/cloud-instances/ci-1/images/im-1", {200, ""});
  auto res = api->QuorvaImages->QuorvaCloudinstancesImagesDelete(
      qi::NewQuorvaCloudinstancesImagesDeleteParams().WithCloudInstanceID("ci-1").WithImageID("im-1"),
      bearer);
  ASSERT_TRUE(res);
  EXPECT_TRUE((*res)->GetPayload().IsNull());
  EXPECT_EQ((*res)->Error(), "[DELETE " + kImage + "][200] quorvaCloudinstancesImagesDeleteOK null");
}

// Each case sets at most one switch. Only the switches that are set appear in the query, so
// setting none sends an empty query.
TEST_F(ImageOperations, TheStockListingSendsOnlyTheSwitchesSet) {
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/stock-images", {200, R"({"images":[]})"});
  struct Case {
    std::optional<bool> sap, vtl;
    std::string query;
  };
  for (const Case& c : std::vector<Case>{{{}, {}, ""}, {false, {}, "sap=false"}, {{}, true, "vtl=true"}}) {
    auto params = qi::NewQuorvaCloudinstancesStockimagesGetallParams().WithCloudInstanceID("ci-1");
    if (c.sap) params.SetSap(*c.sap);
    if (c.vtl) params.SetVtl(*c.vtl);
    ASSERT_TRUE(api->QuorvaImages->QuorvaCloudinstancesStockimagesGetall(params, bearer));
    EXPECT_EQ(fake.LastRequest().query, c.query);
  }
}

}  // namespace
}  // namespace images_api_test

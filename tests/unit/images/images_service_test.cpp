// The image service against the fake service: one table of its methods with their success and
// failure texts, the two successes of the creation, the two lookups of Describe, the multiple reads
// and the token failure.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/errors/sanitize.h"
#include "quorva/images/vantor_iaas_images.h"
#include "service_outcome.h"

namespace quorva::images {
namespace {

using quorva::testing::FakeService;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Drives VantorIaasImages through a client pointed at the fake service's host and port, and checks
// each method's request and the text its result renders to. Before each test the fixture clears
// the proxy environment, puts a vault holding token "at-1" in place and sends debug logging to
// stderr. Tests capture stderr either to keep that log out of the output or to match its lines.
// One loop runs every Call row against its success answer and then a 500 answer. The other tests
// cover Create's two success statuses, failed lookups, multi-image reads that carry on past a
// failure, and a missing token.
const std::string kImages = "/quorva/v1/cloud-instances/ci-1/images";
const std::string kStock = "/quorva/v1/cloud-instances/ci-1/stock-images";

// Sets only ImageID, the one field the multi-read tests give each reference.
models::ImageReference Ref(const std::string& id) {
  models::ImageReference ref;
  ref.ImageID = id;
  return ref;
}

class ImagesService : public ::testing::Test {
 protected:
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    // Every request must carry this token as "Bearer at-1"; the missing-token test clears it to
    // force the token failure before anything is sent.
    signIn.vault->token = "at-1";
  }

  // Declared before service because members are built in declaration order, and service's
  // initializer reads fake.HostPort().
  FakeService fake;
  VantorIaasImages service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::DebugLogToStderr debugLog;
};

using quorva::testing::Outcome;
// A missing name renders as "?", so an absent name cannot match an expected empty one.
std::string NameOf(const models::Image& i) {
  return i.Name.value_or("?");
}

// One row of the method table: the route the fake answers on, the success status and body it
// serves, a callable that runs the method and renders its result through Outcome, and the texts
// expected for the success and for a failure.
struct Call {
  std::string name;
  std::string method, target;
  int status;
  std::string answer;
  std::function<std::string(VantorIaasImages&)> run;
  std::string want;         // with the success answer
  std::string wantFailure;  // with a 500 answer {"description":"down"}
  // Empty means the request must carry no body; a set body is compared with a trailing newline
  // added, as the client sends it.
  std::string body = "";    // the request body, when one is sent
};

// The rows are built fresh on each call; import, exportBody and ids are copied into the lambdas
// that use them.
std::vector<Call> Calls() {
  models::CreateImage import;
  import.ImageName = "n";
  import.Source = "url";
  models::ExportImage exportBody;
  exportBody.AccessKey = "AK";
  exportBody.BucketName = "b";
  const std::string image = R"({"imageID":"im-1","name":"img"})";
  // Joins each ID with a trailing comma and writes "-" for a reference without one, so the listing
  // [a, null, b] renders as "a,-,b,".
  auto ids = [](const std::vector<models::ImageReference>& refs) {
    std::string out;
    for (const auto& r : refs) out += r.ImageID.value_or("-") + ",";
    return out;
  };
  // Only Create's failure text wraps the service's description with the action and the image ID;
  // every other row expects the bare "down". Create posts the stock ID with source "root-project".
  return {
      {"Create", "POST", kImages, 201, image,
       [](auto& s) { return Outcome<models::Image>(s.Create("ci-1", "stock-1"), NameOf); }, "ok:img",
       "error:Error while doing 'create' on \"stock-1\" Image:\n down",
       R"({"imageID":"stock-1","source":"root-project"})"},
      {"Import", "POST", kImages, 200, image,
       [import](auto& s) { return Outcome<models::Image>(s.Import("ci-1", import), NameOf); }, "ok:img",
       "error:down", R"({"imageName":"n","source":"url"})"},
      {"Delete", "DELETE", kImages + "/im-1", 200, "",
       [](auto& s) { return Outcome(s.Delete("ci-1", "im-1")); }, "ok:", "error:down"},
      {"Export", "POST", kImages + "/im-1/export", 202, R"({"taskID":"t-1"})",
       [exportBody](auto& s) {
         // Export yields a generic object; the rendering reads its taskID string, giving "ok:t-1".
         return Outcome<models::Object>(s.Export("ci-1", "im-1", exportBody),
                                        [](const auto& o) { return *o.Find("taskID")->AsString(); });
       },
       "ok:t-1", "error:down", R"({"accessKey":"AK","bucketName":"b"})"},
      {"Describe", "GET", kImages + "/my%20img", 200, image,
       [](auto& s) {
         // The name "my img" must reach the target as my%20img, and a non-stock Describe reports
         // its cloud ID, giving "img@ci-1".
         return Outcome<DescribedImage>(s.Describe("ci-1", "my img", false),
                                        [](const auto& d) { return NameOf(d.image) + "@" + d.cloudID; });
       },
       "ok:img@ci-1", "error:down"},
      {"Describe a stock image", "GET", kStock + "/st-1", 200, image,
       [](auto& s) {
         // The stock lookup goes to the stock-images route and leaves cloudID empty, so the text
         // ends at "@".
         return Outcome<DescribedImage>(s.Describe("ci-1", "st-1", true),
                                        [](const auto& d) { return NameOf(d.image) + "@" + d.cloudID; });
       },
       "ok:img@", "error:down"},
      {"Valid", "GET", kStock + "/st-1", 200, image,
       [](auto& s) { return Outcome(s.Valid("ci-1", "st-1", true)); }, "ok:", "error:down"},
      {"List keeps null entries", "GET", kImages, 200, R"({"images":[{"imageID":"a"},null,{"imageID":"b"}]})",
       [ids](auto& s) { return Outcome<std::vector<models::ImageReference>>(s.List("ci-1"), ids); },
       "ok:a,-,b,", "error:down"},
      {"ListAvailable", "GET", kStock, 200, R"({"images":[{"imageID":"s"}]})",
       [ids](auto& s) { return Outcome<std::vector<models::ImageReference>>(s.ListAvailable("ci-1"), ids); },
       "ok:s,", "error:down"},
  };
}

// Runs each row twice on one route: with the success answer, checking the single request's method,
// target, body and bearer header, and then with a 500 answer, checking the failure text.
TEST_F(ImagesService, EachMethodSendsItsRequestAndReadsItsAnswer) {
  for (const Call& call : Calls()) {
    SCOPED_TRACE(call.name);
    // Drops the previous row's routes and recorded requests, so the single-request count holds per
    // row.
    fake.Clear();
    fake.On(call.method, call.target, {call.status, call.answer});
    // The captured log is only discarded here, which keeps the debug output out of the test log.
    CaptureStderr();
    EXPECT_EQ(call.run(service), call.want);
    GetCapturedStderr();
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().method, call.method);
    EXPECT_EQ(fake.LastRequest().target, call.target);
    EXPECT_EQ(fake.LastRequest().body, call.body.empty() ? "" : call.body + "\n");
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");

    // The failure text only comes out if this 500 answer is what the next call on the same route
    // receives.
    fake.On(call.method, call.target, {500, R"({"description":"down"})"});
    CaptureStderr();
    EXPECT_EQ(call.run(service), call.wantFailure);
    GetCapturedStderr();
  }
}

// The same POST route answers 200 and then 201. A 200 makes Create log that the image existed, and
// a 201 logs the new ID as created. Import, given an empty model, logs the ID as imported and also
// logs the posted parameters.
TEST_F(ImagesService, CreationAndImportTellTheirAnswersApart) {
  fake.On("POST", kImages, {200, R"({"imageID":"old"})"});
  CaptureStderr();
  ASSERT_TRUE(service.Create("ci-1", "st-1"));
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("[debug] Image existed\n"));

  fake.On("POST", kImages, {201, R"({"imageID":"new"})"});
  CaptureStderr();
  ASSERT_TRUE(service.Create("ci-1", "st-1"));
  ASSERT_TRUE(service.Import("ci-1", {}));
  const std::string log = GetCapturedStderr();
  EXPECT_THAT(log,
              HasSubstr("[debug] Image created with ID: new (complete Image creation is not immediate)\n"));
  EXPECT_THAT(
      log, HasSubstr("[debug] Image imported with ID: new (complete Image importation is not immediate)\n"));
  EXPECT_THAT(log, HasSubstr("[debug] imagePostParam={"));
}

// Both lookups get a 404 with a description. Valid's error sanitizes to that description, and each
// call logs a Not found line: the non-stock one names the cloud and the stock one does not.
TEST_F(ImagesService, ALookupThatFailsIsLoggedAndReturned) {
  fake.On("GET", kImages + "/gone", {404, R"({"description":"no such image"})"});
  fake.On("GET", kStock + "/gone", {404, R"({"description":"no such image"})"});
  CaptureStderr();
  auto valid = service.Valid("ci-1", "gone", false);
  auto stock = service.Describe("ci-1", "gone", true);
  const std::string log = GetCapturedStderr();
  ASSERT_FALSE(valid);
  EXPECT_EQ(SanitizeError(valid.error()).Text(), "no such image");
  ASSERT_FALSE(stock);
  EXPECT_THAT(log, HasSubstr("[debug] Not found \"gone\" Image of \"ci-1\" Cloud: [GET "));
  EXPECT_THAT(log, HasSubstr("[debug] Not found \"gone\" Image: [GET "));
}

// b's 404 and the ID-less reference each add an error without stopping the read, and a and c are
// returned in their order.
TEST_F(ImagesService, MultipleReadsGoOnPastAFailure) {
  fake.On("GET", kImages + "/a", {200, R"({"imageID":"a"})"});
  fake.On("GET", kImages + "/b", {404, R"({"description":"no b"})"});
  fake.On("GET", kImages + "/c", {200, R"({"imageID":"c"})"});
  fake.On("GET", kStock + "/a", {200, R"({"imageID":"sa"})"});
  CaptureStderr();
  // A reference without an ID fails on its own: nothing is sent for it.
  ImagesRead read = service.GetImages("ci-1", {Ref("a"), Ref("b"), models::ImageReference{}, Ref("c")});
  // The available-images read uses the stock route, whose answer for a carries ID "sa", so its
  // result cannot be mistaken for the images route's.
  ImagesRead stock = service.GetAvailableImages("ci-1", {Ref("a")});
  GetCapturedStderr();
  ASSERT_EQ(read.images.size(), 2u);
  EXPECT_EQ(read.images[0].ImageID, "a");
  EXPECT_EQ(read.images[1].ImageID, "c");
  ASSERT_EQ(read.errors.size(), 2u);
  EXPECT_EQ(SanitizeError(read.errors[0]).Text(), "no b");
  // The error for the reference without an ID names the image_id field rather than a service
  // description.
  EXPECT_THAT(read.errors[1].Text(), HasSubstr("image_id"));
  ASSERT_EQ(stock.images.size(), 1u);
  EXPECT_EQ(stock.images[0].ImageID, "sa");
  // Four requests: a, b and c on the images route and a on the stock route; the ID-less reference
  // sends none.
  EXPECT_EQ(fake.Requests().size(), 4u);
}

// With the token emptied, List and Create return the same token error text and the multi-read
// records one error and no images. The fake sees no request at all.
TEST_F(ImagesService, AMissingTokenIsTheErrorOfEveryMethod) {
  signIn.vault->token.clear();
  CaptureStderr();
  auto listed = service.List("ci-1");
  auto created = service.Create("ci-1", "st-1");
  auto read = service.GetAvailableImages("ci-1", {Ref("a")});
  const std::string log = GetCapturedStderr();
  ASSERT_FALSE(listed);
  EXPECT_THAT(listed.error().Text(), ::testing::StartsWith("Error while retrieving valid bearer token:\n"));
  ASSERT_FALSE(created);
  EXPECT_EQ(created.error().Text(), listed.error().Text());
  ASSERT_EQ(read.errors.size(), 1u);
  EXPECT_TRUE(read.images.empty());
  EXPECT_THAT(log, HasSubstr("[debug] Error while retrieving valid bearer token:\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace quorva::images

// The cloud-instance service against the fake service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/clouds/vantor_iaas_clouds.h"
#include "quorva/errors/sanitize.h"

namespace quorva::clouds {
namespace {

using quorva::testing::FakeService;
using quorva::testing::OneTokenVault;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// List and GetKCN both read the tenant path; every other method uses the cloud path or a path
// below it.
const std::string kCloudPath = "/quorva/v1/cloud-instances/c-1";
const std::string kTenantPath = "/quorva/v1/tenants/t-1";

// Builds a reference that carries only the id, which is all the GetClouds tests set.
models::CloudInstanceReference Ref(const std::string& id) {
  models::CloudInstanceReference ref;
  ref.CloudInstanceID = id;
  return ref;
}

// debugLog sends debug entries to stderr for each test, which is why the tests capture stderr
// around calls. vault_ is a reference into signIn, so it must stay declared after signIn.
class CloudsService : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }

  FakeService fake;
  VantorIaasClouds clouds{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  const std::shared_ptr<OneTokenVault>& vault_ = signIn.vault;
  quorva::testing::DebugLogToStderr debugLog;
};

// Every method: the request it sends on success, and its failure for an error answer. What the
// failure says: the service's explanation (kept for SanitizeError) or a catalog text around it.
struct Call {
  std::string name;
  std::string method, path;
  std::string answerBody;  // of the success answer
  // Only Create overrides this default, answering 201.
  int successStatus = 200;
  std::function<std::string(VantorIaasClouds&)> run;  // "ok:<summary>" or "error:<sanitised text>"
};

// On failure the error first passes through SanitizeError, then its text follows "error:". On
// success the caller's summary turns the value into the part after "ok:".
template <class R>
std::string Outcome(const R& r, std::function<std::string(const typename R::value_type&)> summary) {
  if (!r) return "error:" + SanitizeError(r.error()).Text();
  return "ok:" + summary(*r);
}
// A void result has no summary, so success is just "ok:".
std::string Outcome(const std::expected<void, Error>& r) {
  return r ? "ok:" : "error:" + SanitizeError(r.error()).Text();
}

// body is copied into the Create lambda so it survives past this function; its name and region are
// what the first test expects in the request body.
std::vector<Call> Calls() {
  models::CloudInstancePublicCreate body;
  body.Name = "new";
  body.Region = "dal";
  return {
      {"Create", "POST", kCloudPath, R"({"cloudInstanceID":"c-2","name":"new"})", 201,
       [body](VantorIaasClouds& c) {
         return Outcome<std::expected<models::CloudInstance, Error>>(
             c.Create("c-1", body), [](const auto& v) { return v.CloudInstanceID.value_or("?"); });
       }},
      {"Delete", "DELETE", kCloudPath, R"({"deleted":true})", 200,
       [](VantorIaasClouds& c) {
         // The summary tells only whether Delete returned a payload; a body of {"deleted":true}
         // yields "payload".
         return Outcome<std::expected<std::optional<models::Object>, Error>>(
             c.Delete("c-1"), [](const auto& v) { return v ? "payload" : "none"; });
       }},
      {"Describe", "GET", kCloudPath, R"({"cloudInstanceID":"c-1","name":"one","region":"dal"})", 200,
       [](VantorIaasClouds& c) {
         return Outcome<std::expected<models::CloudInstance, Error>>(c.Describe("c-1"), [](const auto& v) {
           return v.Name.value_or("?") + "/" + v.Region.value_or("?");
         });
       }},
      {"GetKCN", "GET", kTenantPath, R"({"kcn":"k-42"})", 200,
       [](VantorIaasClouds& c) {
         return Outcome<std::expected<std::string, Error>>(c.GetKCN("t-1"), [](const auto& v) { return v; });
       }},
      {"GetRegions", "GET", kCloudPath + "/regions", R"([{"region":"dal","location":"Dallas"},null])", 200,
       [](VantorIaasClouds& c) {
         // Null entries are kept here. One region plus a null gives size 2 and the summary
         // "2:dal". The summary dereferences v[0], so the first entry must not be null.
         return Outcome<std::expected<std::vector<std::optional<models::CloudRegion>>, Error>>(
             c.GetRegions("c-1"),
             [](const auto& v) { return std::to_string(v.size()) + ":" + *v[0]->Region; });
       }},
      {"GetStorageTypes", "GET", kCloudPath + "/storage-types", R"({"dal":[{"type":"tier1"}]})", 200,
       [](VantorIaasClouds& c) {
         // The storage types are a map from region to a list; the summary reads the type of the
         // first entry for "dal".
         return Outcome<std::expected<std::optional<models::StorageTypes>, Error>>(
             c.GetStorageTypes("c-1"), [](const auto& v) { return v->at("dal")->at(0)->Type; });
       }},
      {"List", "GET", kTenantPath,
       R"({"cloudInstances":[{"cloudInstanceID":"c-1","name":"one"},null,{"cloudInstanceID":"c-2"}]})", 200,
       [](VantorIaasClouds& c) {
         // List drops null entries, so three entries with one null give "c-1,c-2,".
         return Outcome<std::expected<std::vector<models::CloudInstanceReference>, Error>>(
             c.List("t-1"), [](const auto& v) {
               std::string ids;
               for (const auto& r : v) ids += r.CloudInstanceID.value_or("?") + ",";
               return ids;
             });
       }},
      {"Valid", "GET", kCloudPath, R"({"cloudInstanceID":"c-1"})", 200,
       [](VantorIaasClouds& c) { return Outcome(c.Valid("c-1")); }},
  };
}

// Stderr is captured and discarded only to keep the debug log out of test output. The target must
// equal the path exactly, so these methods add no query string.
TEST_F(CloudsService, EachMethodSendsItsRequestAndReadsItsAnswer) {
  const std::map<std::string, std::string> expected = {
      {"Create", "ok:c-2"},    {"Delete", "ok:payload"},   {"Describe", "ok:one/dal"},
      {"GetKCN", "ok:k-42"},   {"GetRegions", "ok:2:dal"}, {"GetStorageTypes", "ok:tier1"},
      {"List", "ok:c-1,c-2,"}, {"Valid", "ok:"},
  };
  vault_->token = "at-1";
  for (const Call& call : Calls()) {
    fake.Clear();
    fake.On(call.method, call.path, {call.successStatus, call.answerBody});
    CaptureStderr();
    EXPECT_EQ(call.run(clouds), expected.at(call.name)) << call.name;
    GetCapturedStderr();
    ASSERT_EQ(fake.Requests().size(), 1u) << call.name;
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.method, call.method) << call.name;
    EXPECT_EQ(req.target, call.path) << call.name;
    EXPECT_EQ(*req.Header("Authorization"), "Bearer at-1") << call.name;
    if (call.name == "Create") {
      // The new instance's name and region travel in the body only.
      EXPECT_EQ(nlohmann::json::parse(req.body), nlohmann::json({{"name", "new"}, {"region", "dal"}}));
    }
  }
}

// Every method is answered with 500 and a description. Each failure text is that description,
// except List, which wraps it after "Error while retrieving valid Account:". Exactly one request
// per method shows there is no retry.
TEST_F(CloudsService, FailuresKeepTheServicesExplanationOrWrapIt) {
  const std::string why = "no such thing";
  const std::string listed = "Error while retrieving valid Account:\n " + why;
  vault_->token = "at-1";
  for (const Call& call : Calls()) {
    fake.Clear();
    fake.On(call.method, call.path, {500, R"({"description":"no such thing"})"});
    CaptureStderr();
    EXPECT_EQ(call.run(clouds), "error:" + (call.name == "List" ? listed : why)) << call.name;
    GetCapturedStderr();
    EXPECT_EQ(fake.Requests().size(), 1u) << call.name;
  }
}

// No token is set here. Each method returns the bearer-token failure, and the same text ends its
// debug entry. GetClouds over two references collects a single error and no clouds, and the fake
// receives nothing.
TEST_F(CloudsService, WithoutATokenNothingIsSent) {
  const std::string text =
      "Error while retrieving valid bearer token:\n Unable to get Access Token from \"credentials\" File:\n "
      "Auth "
      "credentials are missing";
  for (const Call& call : Calls()) {
    CaptureStderr();
    EXPECT_EQ(call.run(clouds), "error:" + text) << call.name;
    EXPECT_TRUE(GetCapturedStderr().ends_with("[debug] " + text + "\n")) << call.name;
  }
  CloudsRead read = clouds.GetClouds({Ref("c-1"), Ref("c-2")});
  EXPECT_TRUE(read.clouds.empty());
  ASSERT_EQ(read.errors.size(), 1u);
  EXPECT_EQ(read.errors[0].Text(), text);
  EXPECT_TRUE(fake.Requests().empty());
}

// GetClouds reads each reference in turn. Successes keep their order (c-1 then c-3), and the
// failure for c-2 is wrapped with the id. All three requests are sent, so one failure does not
// stop the rest. The 404 body uses "message" rather than "description", yet its text still
// surfaces.
TEST_F(CloudsService, GetCloudsReadsEveryReferenceAndGathersTheFailures) {
  vault_->token = "at-1";
  fake.On("GET", "/quorva/v1/cloud-instances/c-1", {200, R"({"cloudInstanceID":"c-1"})"});
  fake.On("GET", "/quorva/v1/cloud-instances/c-2", {404, R"({"message":"gone away"})"});
  fake.On("GET", "/quorva/v1/cloud-instances/c-3", {200, R"({"cloudInstanceID":"c-3"})"});
  CloudsRead read = clouds.GetClouds({Ref("c-1"), Ref("c-2"), Ref("c-3")});
  ASSERT_EQ(read.clouds.size(), 2u);
  EXPECT_EQ(read.clouds[0].CloudInstanceID, "c-1");
  EXPECT_EQ(read.clouds[1].CloudInstanceID, "c-3");
  ASSERT_EQ(read.errors.size(), 1u);
  EXPECT_EQ(read.errors[0].Text(), "Error while checking \"c-2\" Cloud:\n gone away");
  EXPECT_EQ(fake.Requests().size(), 3u);
}

// An empty body, "{}" and an empty list all give an empty list and an empty KCN. The debug entry
// shows "KCN = " followed by the empty value and a trailing space.
TEST_F(CloudsService, EmptyAnswers) {
  vault_->token = "at-1";
  // An account without cloud instances, or without a customer number.
  for (const char* body : {"", "{}", R"({"cloudInstances":[]})"}) {
    fake.On("GET", kTenantPath, {200, body});
    auto refs = clouds.List("t-1");
    ASSERT_TRUE(refs) << body;
    EXPECT_TRUE(refs->empty()) << body;
    CaptureStderr();
    auto kcn = clouds.GetKCN("t-1");
    EXPECT_EQ(GetCapturedStderr(), "[debug] GetTenant\n[debug] KCN =  \n");
    ASSERT_TRUE(kcn);
    EXPECT_EQ(*kcn, "");
  }
  // A deletion answered without a body is a success without payload.
  fake.On("DELETE", kCloudPath, {200, ""});
  CaptureStderr();
  auto deleted = clouds.Delete("c-1");
  // A deletion with no body still logs this debug line, naming "<nil>" as the error, even though
  // the result is a success holding an empty optional.
  EXPECT_EQ(GetCapturedStderr(), "[debug] unable to delete cloud instance c-1 due to error: <nil>\n");
  ASSERT_TRUE(deleted);
  EXPECT_FALSE(*deleted);
}

// Each failure leaves a debug entry: the tenant 404, the create 400 and the CheckCloudID 404.
// Create gets a default-built body, and its entry shows an empty account id between two spaces.
TEST_F(CloudsService, DebugEntriesOfFailures) {
  vault_->token = "at-1";
  fake.On("GET", kTenantPath, {404, "{}"});
  fake.On("POST", kCloudPath, {400, "{}"});
  fake.On("GET", kCloudPath, {404, "{}"});
  CaptureStderr();
  EXPECT_FALSE(clouds.GetKCN("t-1"));
  EXPECT_FALSE(clouds.Create("c-1", {}));
  EXPECT_FALSE(clouds.CheckCloudID("c-1"));
  std::string log = GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("[debug] \"t-1\" Tenant not found\n"));
  EXPECT_THAT(log,
              HasSubstr("[debug] unable to create cloud instance for account ID  based on cloud ID c-1\n"));
  EXPECT_THAT(log, HasSubstr("[debug] \"c-1\" Cloud not found\n"));
}

}  // namespace
}  // namespace quorva::clouds

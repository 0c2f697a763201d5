// The shapes the generator supports, exercised through the fixture description's client
// against the fake service: parameter kinds, several success statuses, bodies, default answers.

#include <gtest/gtest.h>

#include "apifixture/client/fixture_api_client.h"
#include "apifixture/client/widget_keys/widgetkeys_client.h"
#include "apifixture/client/widgets/widgets_client.h"
#include "fake_service.h"
#include "platform/http/curl_transport.h"
#include "quorva/client/vantor_iaas_client.h"

namespace {

using namespace apifixture::client;
using quorva::testing::FakeService;

class FixtureClient : public ::testing::Test {
 protected:
  FixtureClient() {
    auto http = std::make_shared<platform::http::Client>(std::make_shared<platform::http::CurlTransport>(),
                                                         std::chrono::seconds(5));
    auto runtime = std::make_shared<platform::openapi::Runtime>(fake.HostPort(), "/",
                                                                std::vector<std::string>{"http"}, http);
    api = New(runtime);
  }
  FakeService fake;
  std::shared_ptr<FixtureAPI> api;
  platform::openapi::AuthInfoWriter bearer = platform::openapi::BearerToken("t");
};

// The query checks below show the encoding rules. Keys come out in alphabetical order. A space
// becomes "+" and a literal "+" becomes %2B. Tags are joined with a comma, sent as %2C. limit is
// sent as 0 even when never set, while an empty filter string and an empty tag list are left out.
// A false deep is still sent.
TEST_F(FixtureClient, QueryAndHeaderParametersFollowTheirKinds) {
  // One route answers every case with an empty list, so only the request side differs from case to
  // case.
  fake.On("GET", "/v1/clouds/c1/widgets", {200, "[]"});
  struct Case {
    widgets::FixtureWidgetsGetallParams params;
    std::string query;
    const char* language;  // nullptr: no header
  };
  using P = widgets::FixtureWidgetsGetallParams;
  std::vector<Case> cases = {
      {P().WithCloudID("c1"), "limit=0", nullptr},
      {P().WithCloudID("c1").WithName("a b+c").WithLimit(-3), "limit=-3&name=a+b%2Bc", nullptr},
      {P().WithCloudID("c1").WithTags(std::vector<std::string>{"a", "b"}), "limit=0&tags=a%2Cb", nullptr},
      {P().WithCloudID("c1").WithTags(std::vector<std::string>{}), "limit=0", nullptr},
      {P().WithCloudID("c1").WithFilter("").WithDeep(false), "deep=false&limit=0", nullptr},
      {P().WithCloudID("c1").WithFilter("x=1").WithDeep(true), "deep=true&filter=x%3D1&limit=0", nullptr},
      {P().WithCloudID("c1").WithAcceptLanguage("de"), "limit=0", "de"},
  };
  // ASSERT_TRUE inside the loop stops at the first case whose call fails, so later cases are not
  // run after a failure.
  for (const auto& c : cases) {
    auto res = api->Widgets->FixtureWidgetsGetall(c.params, bearer);
    ASSERT_TRUE(res) << res.error().Text();
    // LastRequest is read straight after each call, so it belongs to that case and not to an
    // earlier one.
    auto req = fake.LastRequest();
    EXPECT_EQ(req.query, c.query);
    // Only the last case sets a language. Every other case checks that the header is missing, not
    // that it is empty.
    if (c.language) {
      ASSERT_TRUE(req.Header("Accept-Language")) << c.query;
      EXPECT_EQ(*req.Header("Accept-Language"), c.language);
    } else {
      EXPECT_FALSE(req.HasHeader("Accept-Language"));
    }
  }
}

// Each reserved character in a path value is percent-escaped: "/" to %2F, space to %20, "?" to
// %3F, "#" to %23 and "%" to %25. As a result "a/b c" stays one path segment instead of adding a
// level.
TEST_F(FixtureClient, PathParametersAreEscapedAsOneSegment) {
  // The route is registered in its escaped form, so the fake matches on the encoded path it
  // receives.
  fake.On("DELETE", "/v1/clouds/a%2Fb%20c/widgets/x%3Fy%23z%25", {202, ""});
  auto res = api->Widgets->FixtureWidgetsDelete(
      widgets::FixtureWidgetsDeleteParams().WithCloudID("a/b c").WithWidgetID("x?y#z%"));
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ(fake.LastRequest().path, "/v1/clouds/a%2Fb%20c/widgets/x%3Fy%23z%25");
}

// The three values are checked in a loop, and each must fail with an error that names widget_id.
// The check on the fake's request list is made only after all three, so it proves that none of
// them reached the wire.
TEST_F(FixtureClient, EmptyDotAndDotDotPathParametersAreRefusedBeforeSending) {
  // Each const char* in the braced list is copied into a std::string, so an empty literal becomes
  // an empty string value.
  for (std::string bad : {"", ".", ".."}) {
    auto res = api->Widgets->FixtureWidgetsDelete(
        widgets::FixtureWidgetsDeleteParams().WithCloudID("c1").WithWidgetID(bad));
    ASSERT_FALSE(res);
    EXPECT_NE(res.error().Text().find("widget_id"), std::string::npos) << res.error().Text();
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// The answer is 201, so only the Created slot is filled and OK stays empty. The payload is read
// from the answer's body, not echoed from the request.
TEST_F(FixtureClient, SeveralSuccessStatusesFillOneSlotEach) {
  fake.On("POST", "/v1/clouds/c1/widgets", {201, R"({"name":"w"})"});
  apifixture::models::Widget body;
  body.Name = "<w&>";
  // emplace gives Parts an empty list, which is written as "parts":[]. Labels, never set, is
  // written as null, so an empty list and an absent list stay distinct on the wire.
  body.Parts.emplace();
  auto res = api->Widgets->FixtureWidgetsPost(
      widgets::FixtureWidgetsPostParams().WithCloudID("c1").WithBody(body), bearer);
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_FALSE(res->OK);
  ASSERT_TRUE(res->Created);
  EXPECT_EQ(*res->Created->GetPayload()->Name, "w");

  auto req = fake.LastRequest();
  EXPECT_EQ(*req.Header("Content-Type"), "application/json");
  // Request bodies leave <, > and & as they are and end with a line end.
  EXPECT_EQ(req.body,
            "{\"name\":\"<w&>\",\"enabled\":false,\"created\":null,\"updated\":\"0001-01-01T00:00:00.000Z\","
            "\"parts\":[],\"labels\":null}\n");

  // Registering the same method and path again replaces the earlier answer. That is why the second
  // call sees 200 and fills OK instead of Created.
  fake.On("POST", "/v1/clouds/c1/widgets", {200, R"({"name":"w"})"});
  res = api->Widgets->FixtureWidgetsPost(widgets::FixtureWidgetsPostParams().WithCloudID("c1"), bearer);
  ASSERT_TRUE(res);
  EXPECT_TRUE(res->OK);
  EXPECT_FALSE(res->Created);
  EXPECT_TRUE(fake.LastRequest().body.empty());  // an absent body is not sent
}

// No bearer writer is passed here, so the request must go out without an Authorization header. The
// body record is held by value, so {"force":false} is sent even though the test never sets it.
TEST_F(FixtureClient, BodyHeldByValueIsAlwaysSentEvenOnDelete) {
  fake.On("DELETE", "/v1/clouds/c1/widgets/w1", {202, ""});
  auto res = api->Widgets->FixtureWidgetsDelete(
      widgets::FixtureWidgetsDeleteParams().WithCloudID("c1").WithWidgetID("w1"));
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ(fake.LastRequest().body, "{\"force\":false}\n");
  EXPECT_FALSE(fake.LastRequest().HasHeader("Authorization"));
  // A success result's Error() text has the same form as an error's. The empty 202 body shows as
  // null.
  EXPECT_EQ((*res)->Error(),
            "[DELETE /v1/clouds/{cloud_id}/widgets/{widget_id}][202] fixtureWidgetsDeleteAccepted null");
}

// 404 is documented for this operation without a payload. The text therefore stops at the result
// name, and ErrorPayload gives nullptr even though the service sent a description.
TEST_F(FixtureClient, DocumentedStatusWithoutPayload) {
  fake.On("DELETE", "/v1/clouds/c1/widgets/w1", {404, R"({"description":"gone"})"});
  auto res = api->Widgets->FixtureWidgetsDelete(
      widgets::FixtureWidgetsDeleteParams().WithCloudID("c1").WithWidgetID("w1"));
  ASSERT_FALSE(res);
  EXPECT_EQ(res.error().Text(),
            "[DELETE /v1/clouds/{cloud_id}/widgets/{widget_id}][404] fixtureWidgetsDeleteNotFound");
  EXPECT_EQ(quorva::client::ErrorPayload(res.error()), nullptr);
}

// The keys delete operation has only a default answer. A 404 therefore comes back as the typed
// default result, placed in the error, with the status kept in Code().
TEST_F(FixtureClient, DefaultAnswerOfAnErrorStatusIsTheError) {
  fake.On("DELETE", "/v1/clouds/c1/keys/k1", {404, R"({"message":"no such key"})"});
  auto res = api->WidgetKeys->FixtureKeysDelete(
      widget_keys::FixtureKeysDeleteParams().WithCloudID("c1").WithKeyName("k1"), bearer);
  ASSERT_FALSE(res);
  const auto* def = res.error().As<widget_keys::FixtureKeysDeleteDefault>();
  ASSERT_TRUE(def);
  EXPECT_EQ(def->Code(), 404);
  EXPECT_TRUE(def->IsClientError());
  // The default result's text uses the operation id plus "default" and appends the raw answer
  // body.
  EXPECT_EQ(
      res.error().Text(),
      R"([DELETE /v1/clouds/{cloud_id}/keys/{key_name}][404] fixture.keys.delete default {"message":"no such key"})");
  // The erased payload can be viewed as the shared Error model, and its message is parsed from the
  // body.
  const auto* payload = def->ErasedPayload().As<apifixture::models::Error>();
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->Message, "no such key");
}

// A success status that the operation does not document still fails the call. The default result
// is wrapped in a generic APIError whose text quotes it, and an empty body shows as {}.
TEST_F(FixtureClient, DefaultAnswerOfAnUndocumentedSuccessIsAnApiError) {
  fake.On("DELETE", "/v1/clouds/c1/keys/k1", {202, ""});
  auto res = api->WidgetKeys->FixtureKeysDelete(
      widget_keys::FixtureKeysDeleteParams().WithCloudID("c1").WithKeyName("k1"), bearer);
  ASSERT_FALSE(res);
  ASSERT_TRUE(res.error().As<platform::openapi::APIError>());
  EXPECT_EQ(res.error().Text(),
            "unexpected success response: content available as default response in error (status 202): "
            "'[DELETE /v1/clouds/{cloud_id}/keys/{key_name}][202] fixture.keys.delete default {}'");

  // With several success statuses too.
  fake.On("POST", "/v1/clouds/c1/keys", {204, ""});
  // With 201 documented for the keys post, an undocumented 204 fails in the same generic way and
  // names the status. A later 201 fills Created.
  auto post =
      api->WidgetKeys->FixtureKeysPost(widget_keys::FixtureKeysPostParams().WithCloudID("c1"), bearer);
  ASSERT_FALSE(post);
  EXPECT_NE(post.error().Text().find("(status 204)"), std::string::npos);
  fake.On("POST", "/v1/clouds/c1/keys", {201, R"({"name":"k"})"});
  post = api->WidgetKeys->FixtureKeysPost(widget_keys::FixtureKeysPostParams().WithCloudID("c1"), bearer);
  ASSERT_TRUE(post);
  EXPECT_TRUE(post->Created);
}

// Building the parameters sets no defaults. WithDefaults fills RedirectURL and clears UserID,
// which had been set before it, but the timeout survives because it is not an API parameter.
TEST_F(FixtureClient, DefaultsApplyOnlyThroughSetDefaults) {
  widgets::FixtureLoginParams p;
  EXPECT_FALSE(p.RedirectURL);
  p.WithUserID("u").WithTimeout(std::chrono::seconds(3)).WithDefaults();
  EXPECT_EQ(p.RedirectURL, "http://localhost/cb");
  EXPECT_FALSE(p.UserID);
  EXPECT_EQ(p.timeout, std::chrono::seconds(3));

  // The answer body is a JSON object with a list and a null, and Error() echoes it exactly as
  // received.
  fake.On("GET", "/v1/login", {200, R"({"a":["x"],"b":null})"});
  auto res = api->Widgets->FixtureLogin(p);
  ASSERT_TRUE(res) << res.error().Text();
  // UserID was cleared by WithDefaults, so redirect_url is the only query key. Its ":" and "/" are
  // escaped.
  EXPECT_EQ(fake.LastRequest().query, "redirect_url=http%3A%2F%2Flocalhost%2Fcb");
  EXPECT_EQ((*res)->Error(), R"([GET /v1/login][200] fixtureLoginOK {"a":["x"],"b":null})");
}

// Two fakes each count their own requests. After SetTransport, the same Widgets client sends its
// second login to the second runtime, so each fake sees exactly one request.
TEST(FixtureRoot, SetTransportReachesEveryTagClient) {
  FakeService first, second;
  first.On("GET", "/v1/login", {200, "{}"});
  second.On("GET", "/v1/login", {200, "{}"});
  auto http = std::make_shared<platform::http::Client>(std::make_shared<platform::http::CurlTransport>(),
                                                       std::chrono::seconds(5));
  // Both runtimes share one HTTP client, and they differ only in the fake's host and port. The
  // scheme list is passed empty.
  auto runtime = [&](const FakeService& f) {
    return std::make_shared<platform::openapi::Runtime>(f.HostPort(), "/", std::vector<std::string>{}, http);
  };
  auto api = New(runtime(first));
  // FixtureLogin is called with no arguments, so its parameters are all left unset.
  ASSERT_TRUE(api->Widgets->FixtureLogin());
  api->SetTransport(runtime(second));
  ASSERT_TRUE(api->Widgets->FixtureLogin());
  EXPECT_EQ(first.Requests().size(), 1u);
  EXPECT_EQ(second.Requests().size(), 1u);
}

}  // namespace

namespace {

// Each status has its own named result, whose name is the operation name followed by the status
// word. For example, 422 gives "fixtureEveryStatusUnprocessableEntity".
TEST_F(FixtureClient, EveryStatusWordNamesItsResult) {
  struct Case {
    int code;
    std::string word;
  };
  std::vector<Case> cases = {{200, "OK"},
                             {201, "Created"},
                             {202, "Accepted"},
                             {400, "BadRequest"},
                             {401, "Unauthorized"},
                             {403, "Forbidden"},
                             {404, "NotFound"},
                             {409, "Conflict"},
                             {410, "Gone"},
                             {422, "UnprocessableEntity"},
                             {429, "TooManyRequests"},
                             {500, "InternalServerError"},
                             {501, "NotImplemented"},
                             {504, "GatewayTimeout"}};
  for (const auto& c : cases) {
    fake.On("GET", "/v1/everything", {c.code, R"({"message":"m"})"});
    auto res = api->Widgets->FixtureEveryStatus();
    std::string want = "[GET /v1/everything][" + std::to_string(c.code) + "] fixtureEveryStatus" + c.word +
                       " {\"message\":\"m\"}";
    // Codes below 300 succeed and fill one slot. Codes from 300 up come back as the error.
    if (c.code < 300) {
      ASSERT_TRUE(res) << c.code;
      // The first filled slot is taken in the order OK, Created, Accepted. For example, with 201
      // OK is empty and Created is set, so Created is chosen. If none were set, the Accepted null
      // would be caught by the next assertion.
      const platform::openapi::Result* slot =
          res->OK        ? static_cast<platform::openapi::Result*>(res->OK.get())
          : res->Created ? static_cast<platform::openapi::Result*>(res->Created.get())
                         : res->Accepted.get();
      ASSERT_TRUE(slot);
      EXPECT_EQ(slot->Code(), c.code);
      EXPECT_TRUE(slot->IsSuccess());
      EXPECT_EQ(slot->String(), want);
    } else {
      ASSERT_FALSE(res) << c.code;
      const auto* result = res.error().As<platform::openapi::Result>();
      ASSERT_TRUE(result) << c.code;
      // Codes 400 to 499 count as client errors and 500 and up as server errors. No listed code
      // counts as a redirect.
      EXPECT_EQ(result->IsClientError(), c.code < 500);
      EXPECT_EQ(result->IsServerError(), c.code >= 500);
      EXPECT_FALSE(result->IsRedirect());
      EXPECT_EQ(res.error().Text(), want);
    }
  }
}

}  // namespace

// The broker's operations end to end: the generated client over the real transport against the
// fake service on loopback.

#include <gtest/gtest.h>

#include "client/iaas_service_broker/iaas_service_broker_client.h"
#include "client/storage_types/storage_types_client.h"
#include "fake_service.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"

namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::FakeService;

// Drives the generated broker client end to end: NewAPIClient builds it over the real HTTP
// transport, and a FakeService on loopback replies with the status, body, content type, headers
// and delay set through On. The tests check the request that arrives (method, target, query,
// headers) and how each answer becomes a result: documented statuses give typed responses or typed
// errors that carry the decoded payload, and the statuses tested here that are not documented give
// platform::openapi::APIError. Bodies that fail to decode, unusable content types, timeouts,
// expired contexts and refused connections also become errors. Later groups cover base-path
// joining, conversion through ToError, and certificate checks over HTTPS.
class BrokerApi : public ::testing::Test {
 protected:
  FakeService fake;
  // Members are built in order, so the service is already listening when its host and port are
  // read.
  std::shared_ptr<client::VantorIaasAPI> api =
      quorva::client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua");
  // The auth writer passed to operations that need a bearer token.
  platform::openapi::AuthInfoWriter bearer = platform::openapi::BearerToken("tok-123");
};

TEST_F(BrokerApi, VersionSendsTheBearerTokenAndReadsTheRegionHeader) {
  // The unknown field must be ignored when the body is decoded.
  fake.On("GET", "/broker/v1/version",
          {200,
           R"({"version":"abc","buildDate":"2024-01-02","unknown":1})",
           "application/json",
           {{"X-Zelt-Region", "us-east"}}});
  auto res = api->IaasServiceBroker->ServiceBrokerVersion(std::nullopt, bearer);
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ((*res)->XZeltRegion, "us-east");
  EXPECT_EQ((*res)->GetPayload()->Version, "abc");
  EXPECT_EQ((*res)->GetPayload()->BuildDate, "2024-01-02");
  // Error() on a success record shows the payload encoded again with sorted keys and without the
  // unknown field.
  EXPECT_EQ(
      (*res)->Error(),
      R"([GET /broker/v1/version][200] serviceBrokerVersionOK {"buildDate":"2024-01-02","version":"abc"})");

  auto req = fake.LastRequest();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.target, "/broker/v1/version");
  ASSERT_TRUE(req.Header("Authorization"));
  EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-123");
  EXPECT_EQ(*req.Header("User-Agent"), "quorva/test-ua");
  EXPECT_EQ(*req.Header("Accept"), "application/json");
  // A GET with no body carries no Content-Type.
  EXPECT_FALSE(req.HasHeader("Content-Type"));
  EXPECT_TRUE(req.body.empty());
}

TEST_F(BrokerApi, VersionWithoutRegionHeaderLeavesItEmpty) {
  fake.On("GET", "/broker/v1/version", {200, R"({"version":"abc"})"});
  auto res = api->IaasServiceBroker->ServiceBrokerVersion(std::nullopt, bearer);
  ASSERT_TRUE(res);
  EXPECT_EQ((*res)->XZeltRegion, "");
}

TEST_F(BrokerApi, DocumentedErrorStatusCarriesTheErrorPayload) {
  // 400 is a documented status for version, so the error is the typed
  // ServiceBrokerVersionBadRequest.
  fake.On("GET", "/broker/v1/version", {400, R"({"description":"bad <thing>","code":7})"});
  auto res = api->IaasServiceBroker->ServiceBrokerVersion(std::nullopt, bearer);
  ASSERT_FALSE(res);
  const auto* bad = res.error().As<client::iaas_service_broker::ServiceBrokerVersionBadRequest>();
  ASSERT_TRUE(bad);
  EXPECT_TRUE(bad->IsClientError());
  EXPECT_FALSE(bad->IsSuccess());
  EXPECT_TRUE(bad->IsCode(400));
  EXPECT_EQ(
      res.error().Text(),
      R"([GET /broker/v1/version][400] serviceBrokerVersionBadRequest {"code":7,"description":"bad \u003cthing\u003e"})");
  // ErrorPayload reaches into the typed error for its models::Error payload; for the generic error
  // it gives null.
  const models::Error* payload = quorva::client::ErrorPayload(res.error());
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->Description, "bad <thing>");
}

TEST_F(BrokerApi, UndocumentedStatusGivesTheGenericApiError) {
  struct Case {
    int status;
    std::string body, contentType;
  };
  // A 401 with a JSON body, a 503 with none, an HTML page and even the success code 201 all fall
  // outside the documented answers, so each becomes the generic error.
  for (const Case& c : {Case{401, R"({"description":"nope"})", "application/json"}, Case{503, "", ""},
                        Case{502, "<html><body>bad gateway</body></html>", "text/html; charset=utf-8"},
                        Case{201, "{}", "application/json"}}) {
    fake.On("GET", "/broker/v1/version", {c.status, c.body, c.contentType});
    auto res = api->IaasServiceBroker->ServiceBrokerVersion(std::nullopt, bearer);
    ASSERT_FALSE(res);
    const auto* apiErr = res.error().As<platform::openapi::APIError>();
    ASSERT_TRUE(apiErr) << c.status;
    EXPECT_EQ(apiErr->Code, c.status);
    // In every case the text shows {} whatever the body was.
    EXPECT_EQ(res.error().Text(),
              "[GET /broker/v1/version] serviceBroker.version (status " + std::to_string(c.status) + "): {}");
    EXPECT_EQ(quorva::client::ErrorPayload(res.error()), nullptr);
  }
}

TEST_F(BrokerApi, HealthIsSentWithoutAuthorisation) {
  fake.On("GET", "/broker/v1/health", {200, R"({"status":"ok"})"});
  auto res = api->IaasServiceBroker->ServiceBrokerHealth();
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ(*(*res)->GetPayload()->Status, "ok");
  EXPECT_FALSE(fake.LastRequest().HasHeader("Authorization"));
}

TEST_F(BrokerApi, HeadHealthReadsNoBodyAndGivesAFreshRecord) {
  fake.On("HEAD", "/broker/v1/health", {200, ""});
  // HEAD reads no body, yet GetPayload gives a record whose fields are unset, printed as null.
  auto res = api->IaasServiceBroker->ServiceBrokerHealthHead();
  ASSERT_TRUE(res) << res.error().Text();
  ASSERT_TRUE((*res)->GetPayload());
  EXPECT_FALSE((*res)->GetPayload()->Status);
  EXPECT_EQ(fake.LastRequest().method, "HEAD");
  EXPECT_EQ((*res)->String(), "[HEAD /broker/v1/health][200] serviceBrokerHealthHeadOK {\"status\":null}");
}

TEST_F(BrokerApi, StorageTypesDecodeIntoTheMapAndValidate) {
  // The state "paused" decodes without error; only Validate rejects it afterwards.
  fake.On("GET", "/broker/v1/storage-types",
          {200, R"({"r1":[{"type":"tier1","state":"paused","default":true}],"r2":[]})"});
  auto res = api->StorageTypes->ServiceBrokerStoragetypesGet();
  ASSERT_TRUE(res) << res.error().Text();
  const auto& types = (*res)->GetPayload();
  ASSERT_TRUE(types);
  ASSERT_EQ(types->size(), 2u);
  const auto& r1 = *types->at("r1");
  ASSERT_EQ(r1.size(), 1u);
  EXPECT_EQ(r1[0]->Type, "tier1");
  EXPECT_TRUE(r1[0]->Default);
  auto v = types->Validate();
  ASSERT_FALSE(v);
  // The failure path joins map key, index and field: r1.0.state.
  EXPECT_EQ(v.error().Text(),
            "validation failure list:\nr1.0.state in body should be one of [active inactive]");
  EXPECT_FALSE(fake.LastRequest().HasHeader("Authorization"));
}

TEST_F(BrokerApi, StorageTypesEmptyBodyGivesAnAbsentMap) {
  fake.On("GET", "/broker/v1/storage-types", {200, ""});
  auto res = api->StorageTypes->ServiceBrokerStoragetypesGet();
  ASSERT_TRUE(res) << res.error().Text();
  // An empty body leaves the payload absent, printed as null.
  EXPECT_FALSE((*res)->GetPayload());
  EXPECT_EQ((*res)->Error(), "[GET /broker/v1/storage-types][200] serviceBrokerStoragetypesGetOK null");
}

TEST_F(BrokerApi, StorageTypesServerErrorIsTheTypedResult) {
  // 500 is documented for storage types, so even an empty body gives the typed error, with an
  // empty payload object.
  fake.On("GET", "/broker/v1/storage-types", {500, ""});
  auto res = api->StorageTypes->ServiceBrokerStoragetypesGet();
  ASSERT_FALSE(res);
  EXPECT_EQ(res.error().Text(),
            "[GET /broker/v1/storage-types][500] serviceBrokerStoragetypesGetInternalServerError {}");
  ASSERT_TRUE(quorva::client::ErrorPayload(res.error()));
}

TEST_F(BrokerApi, BodiesThatDoNotDecodeFailTheCall) {
  // Truncated JSON, a number where a string belongs, an array where an object belongs, and 2000
  // unclosed brackets must all fail decoding.
  for (std::string body :
       std::vector<std::string>{"{\"status\":", "{\"status\":5}", "[1,2]", std::string(2000, '[')}) {
    fake.On("GET", "/broker/v1/health", {200, body});
    auto res = api->IaasServiceBroker->ServiceBrokerHealth();
    ASSERT_FALSE(res) << body;
    // A decoding failure carries no response value, only text.
    EXPECT_EQ(res.error().Value(), nullptr);
    EXPECT_FALSE(res.error().Text().empty());
  }
}

TEST_F(BrokerApi, ContentTypeChoosesTheConsumer) {
  // A malformed content type fails while it is being parsed; a well-formed type with no consumer
  // is refused next; and the match ignores case and parameters such as charset.
  fake.On("GET", "/broker/v1/health", {200, "{}", "foo/"});
  auto res = api->IaasServiceBroker->ServiceBrokerHealth();
  ASSERT_FALSE(res);
  EXPECT_EQ(res.error().Text(), "parse content type: mime: expected token after slash");

  fake.On("GET", "/broker/v1/health", {200, "{}", "image/png"});
  res = api->IaasServiceBroker->ServiceBrokerHealth();
  ASSERT_FALSE(res);
  EXPECT_EQ(res.error().Text(), "no consumer: \"image/png\"");

  fake.On("GET", "/broker/v1/health", {200, R"({"status":"ok"})", "Application/JSON; charset=utf-8"});
  res = api->IaasServiceBroker->ServiceBrokerHealth();
  ASSERT_TRUE(res) << res.error().Text();
}

TEST_F(BrokerApi, TestTimeoutSendsTheIntegerAndKeepsNumberTexts) {
  // Number texts must come back as written: 1.50 keeps its trailing zero and the integer, too
  // large for 64 bits, is not rounded, while keys are sorted.
  fake.On("GET", "/broker/v1/test/timeout", {200, R"({"b":1.50,"a":[10000000000000000000001,true,null]})"});
  auto res = api->IaasServiceBroker->ServiceBrokerTestTimeout(
      client::iaas_service_broker::ServiceBrokerTestTimeoutParams().WithT(0));
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ(fake.LastRequest().query, "t=0");
  EXPECT_EQ(
      (*res)->Error(),
      R"([GET /broker/v1/test/timeout][200] serviceBrokerTestTimeoutOK {"a":[10000000000000000000001,true,null],"b":1.50})");
}

TEST_F(BrokerApi, TheRequestTimeoutEndsASlowAnswer) {
  // The answer is held back for 1500 ms, and the 200 ms request timeout must end the call well
  // before that.
  fake.On("GET", "/broker/v1/health",
          {200, R"({"status":"ok"})", "application/json", {}, std::chrono::milliseconds(1500)});
  auto params =
      client::iaas_service_broker::ServiceBrokerHealthParams().WithTimeout(std::chrono::milliseconds(200));
  auto start = std::chrono::steady_clock::now();
  auto res = api->IaasServiceBroker->ServiceBrokerHealth(params);
  ASSERT_FALSE(res);
  // 1200 ms leaves margin over the 200 ms timeout while staying under the 1500 ms delay.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1200));
  EXPECT_NE(res.error().Text().find("context deadline exceeded"), std::string::npos) << res.error().Text();
}

TEST_F(BrokerApi, ACancelledContextEndsTheCall) {
  fake.On("GET", "/broker/v1/health",
          {200, R"({"status":"ok"})", "application/json", {}, std::chrono::milliseconds(1500)});
  // Here the deadline comes from the context rather than the params' timeout, and the error text
  // is the same.
  auto ctx = platform::http::Context::WithTimeout(std::chrono::milliseconds(200));
  auto res = api->IaasServiceBroker->ServiceBrokerHealth(
      client::iaas_service_broker::ServiceBrokerHealthParams().WithContext(ctx));
  ASSERT_FALSE(res);
  EXPECT_NE(res.error().Text().find("context deadline exceeded"), std::string::npos) << res.error().Text();
}

TEST_F(BrokerApi, NoServiceListeningIsATransportError) {
  int port;
  {
    // The service is destroyed at the end of the block, so nothing listens on its port afterwards.
    FakeService gone;
    port = gone.Port();
  }
  auto dead = quorva::client::NewAPIClient("127.0.0.1:" + std::to_string(port), "/");
  auto res = dead->IaasServiceBroker->ServiceBrokerHealth();
  ASSERT_FALSE(res);
  // The transport error names the method and the full URL in quotes.
  EXPECT_NE(res.error().Text().find("GET \"http://127.0.0.1:"), std::string::npos) << res.error().Text();
}

TEST(BrokerApiBasePath, BasePathIsJoinedWithTheOperationPath) {
  FakeService fake;
  fake.On("GET", "/v2/broker/v1/health", {200, R"({"status":"ok"})"});
  fake.On("GET", "/broker/v1/health", {200, R"({"status":"root"})"});
  // Base paths with or without slashes join the same way; an empty base and "/" both mean the
  // root.
  for (auto [base, want] : {std::pair{"v2", "ok"}, {"/v2/", "ok"}, {"", "root"}, {"/", "root"}}) {
    auto api = quorva::client::NewAPIClient(fake.HostPort(), base);
    auto res = api->IaasServiceBroker->ServiceBrokerHealth();
    ASSERT_TRUE(res) << base << ": " << res.error().Text();
    EXPECT_EQ(*(*res)->GetPayload()->Status, want) << base;
  }
}

}  // namespace

namespace {

TEST_F(BrokerApi, FailuresBecomeProgramErrorsWithTheServiceExplanation) {
  fake.On("GET", "/broker/v1/version", {400, R"({"error":"e","message":"m"})"});
  auto res = api->IaasServiceBroker->ServiceBrokerVersion(std::nullopt, bearer);
  ASSERT_FALSE(res);
  // ToError wraps the client error as an APIFailure that still holds the typed error, and
  // PayloadText takes the message field.
  quorva::Error err = quorva::client::ToError(res.error());
  EXPECT_EQ(err.Text(),
            R"([GET /broker/v1/version][400] serviceBrokerVersionBadRequest {"error":"e","message":"m"})");
  EXPECT_EQ(err.PayloadText(), "m");
  ASSERT_TRUE(err.As<quorva::client::APIFailure>());
  EXPECT_TRUE(err.As<quorva::client::APIFailure>()
                  ->err.As<client::iaas_service_broker::ServiceBrokerVersionBadRequest>());

  // The Location points at a port where nothing is listening.
  fake.On("GET", "/broker/v1/version", {302, "", "", {{"Location", "http://127.0.0.1:1/elsewhere"}}});
  res = api->IaasServiceBroker->ServiceBrokerVersion(std::nullopt, bearer);
  ASSERT_FALSE(res);  // redirects are not followed: the 3xx reaches the reader
  EXPECT_EQ(res.error().Text(), "[GET /broker/v1/version] serviceBroker.version (status 302): {}");
  // The generic error has no payload, so there is no payload text.
  EXPECT_FALSE(quorva::client::ToError(res.error()).PayloadText());
}

}  // namespace

namespace {

// Over HTTPS the service's certificate is always verified: against the system's trust store, or
// the bundle that SSL_CERT_FILE names.
TEST(BrokerApiTls, CertificatesAreVerified) {
  // kTls serves HTTPS with the certificate found in the file that CertificateFile names.
  FakeService fake(FakeService::Mode::kTls);
  fake.On("GET", "/broker/v1/health", {200, R"({"status":"secure"})"});
  // The scheme rule sends this host over HTTPS (it does not begin with "localhost:").
  std::string host = "LOCALHOST:" + std::to_string(fake.Port());

  // With no bundle named, the system trust store does not accept this service's certificate, and
  // the call fails with an error about the certificate.
  unsetenv("SSL_CERT_FILE");
  auto untrusted = quorva::client::NewAPIClient(host, "/")->IaasServiceBroker->ServiceBrokerHealth();
  ASSERT_FALSE(untrusted);
  EXPECT_NE(untrusted.error().Text().find("GET \"https://LOCALHOST:"), std::string::npos)
      << untrusted.error().Text();
  EXPECT_NE(untrusted.error().Text().find("certificate"), std::string::npos) << untrusted.error().Text();

  // Naming the service's own certificate as the bundle makes the same call succeed; the variable
  // is cleared again so later tests see the default.
  setenv("SSL_CERT_FILE", FakeService::CertificateFile().c_str(), 1);
  auto trusted = quorva::client::NewAPIClient(host, "/")->IaasServiceBroker->ServiceBrokerHealth();
  unsetenv("SSL_CERT_FILE");
  ASSERT_TRUE(trusted) << trusted.error().Text();
  EXPECT_EQ(*(*trusted)->GetPayload()->Status, "secure");
  // Only the trusted call is recorded as a request; the failed handshake adds none.
  EXPECT_EQ(fake.Requests().size(), 1u);
}

}  // namespace

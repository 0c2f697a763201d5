// The authentication operations as described in the API description: paths, parameters, bodies,
// which requests carry the bearer token, and how answers are read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "client/authentication/authentication_client.h"
#include "fake_service.h"
#include "quorva/client/vantor_iaas_client.h"

namespace {

using namespace client::authentication;
using quorva::testing::FakeService;

// All operations go through the client built by NewAPIClient against the fake, and
// bearer-protected calls are given the "tok" writer.
class AuthOperations : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }
  FakeService fake;
  std::shared_ptr<client::VantorIaasAPI> api =
      quorva::client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua");
  // This holds a reference into the Authentication client owned by api. Because api is declared
  // first, api is constructed before auth and outlives every use of it.
  ClientService& auth = *api->Authentication;
  platform::openapi::AuthInfoWriter bearer = platform::openapi::BearerToken("tok");
};

// Each case gives the expected method, path and whether a bearer header is sent. Operations that
// take no parameters are called with none, or with nullopt together with the bearer writer.
TEST_F(AuthOperations, MethodsPathsAndAuthorisation) {
  struct Case {
    const char* method;
    const char* path;
    bool bearer;
    std::function<bool()> call;
  } cases[] = {
      {"GET", "/auth/v1/callback", false, [&] { return auth.ServiceBrokerAuthCallback().has_value(); }},
      {"POST", "/auth/v1/device/code", false,
       [&] { return auth.ServiceBrokerAuthDeviceCodePost().has_value(); }},
      {"POST", "/auth/v1/device/token", false,
       [&] { return auth.ServiceBrokerAuthDeviceTokenPost().has_value(); }},
      {"GET", "/auth/v1/info/token", true,
       [&] { return auth.ServiceBrokerAuthInfoToken(std::nullopt, bearer).has_value(); }},
      {"GET", "/auth/v1/info/user", true,
       [&] { return auth.ServiceBrokerAuthInfoUser(std::nullopt, bearer).has_value(); }},
      {"GET", "/auth/v1/login", false, [&] { return auth.ServiceBrokerAuthLogin().has_value(); }},
      {"GET", "/auth/v1/logout", true,
       [&] { return auth.ServiceBrokerAuthLogout(std::nullopt, bearer).has_value(); }},
      {"GET", "/auth/v1/refresh-token", true,
       [&] { return auth.ServiceBrokerAuthRefreshToken(std::nullopt, bearer).has_value(); }},
      {"GET", "/auth/v1/registration", false,
       [&] { return auth.ServiceBrokerAuthRegistration().has_value(); }},
      {"GET", "/auth/v1/callback-registration", false,
       [&] { return auth.ServiceBrokerAuthRegistrationCallback().has_value(); }},
      {"DELETE", "/auth/sa/c1", true,
       [&] {
         return auth.ServiceBrokerAuthSaDelete(ServiceBrokerAuthSaDeleteParams().WithClientID("c1"), bearer)
             .has_value();
       }},
      {"GET", "/auth/sa/c1", true,
       [&] {
         return auth.ServiceBrokerAuthSaGet(ServiceBrokerAuthSaGetParams().WithClientID("c1"), bearer)
             .has_value();
       }},
      {"GET", "/auth/sa", true,
       [&] { return auth.ServiceBrokerAuthSaGetall(std::nullopt, bearer).has_value(); }},
      {"POST", "/auth/sa/c1", true,
       [&] {
         return auth.ServiceBrokerAuthSaPost(ServiceBrokerAuthSaPostParams().WithClientID("c1"), bearer)
             .has_value();
       }},
      {"PUT", "/auth/sa/c1", true,
       [&] {
         return auth.ServiceBrokerAuthSaPut(ServiceBrokerAuthSaPutParams().WithClientID("c1"), bearer)
             .has_value();
       }},
      {"POST", "/auth/v1/token", false, [&] { return auth.ServiceBrokerAuthTokenPost().has_value(); }},
  };
  for (const Case& c : cases) {
    // The service account list answers with an array because its payload is read as a list, as
    // ReadingAnswers shows. Every other route answers with an object.
    fake.On(c.method, c.path, {200, std::string(c.path) == "/auth/sa" ? "[]" : "{}"});
    EXPECT_TRUE(c.call()) << c.path;
    auto req = fake.LastRequest();
    EXPECT_EQ(req.method, c.method) << c.path;
    // The whole target equals the path, so no query string is added when no query parameter is
    // set.
    EXPECT_EQ(req.target, c.path);
    EXPECT_EQ(req.HasHeader("Authorization"), c.bearer) << c.path;
    if (c.bearer) EXPECT_EQ(*req.Header("Authorization"), "Bearer tok");
  }
}

// As in the cases below, query keys come out in alphabetical order. Empty strings and empty lists
// are left out. WithDefaults supplies access_type=online, and the regions list is joined with a
// comma sent as %2C.
TEST_F(AuthOperations, QueryParameters) {
  fake.On("GET", "/auth/v1/login", {200, "{}"});
  fake.On("GET", "/auth/v1/registration", {200, "{}"});
  struct Case {
    std::function<void()> call;
    const char* query;
  } cases[] = {
      {[&] { auth.ServiceBrokerAuthLogin(ServiceBrokerAuthLoginParams()); }, ""},
      {[&] { auth.ServiceBrokerAuthLogin(ServiceBrokerAuthLoginParams().WithDefaults()); },
       "access_type=online"},
      {[&] { auth.ServiceBrokerAuthLogin(ServiceBrokerAuthLoginParams().WithAccessType("")); }, ""},
      {[&] {
         auth.ServiceBrokerAuthLogin(ServiceBrokerAuthLoginParams()
                                         .WithAccessType("offline")
                                         .WithRedirectURL("http://localhost:1/callback")
                                         .WithUserID("u"));
       },
       "access_type=offline&redirect_url=http%3A%2F%2Flocalhost%3A1%2Fcallback&user_id=u"},
      {[&] { auth.ServiceBrokerAuthRegistration(ServiceBrokerAuthRegistrationParams()); }, ""},
      {[&] {
         auth.ServiceBrokerAuthRegistration(ServiceBrokerAuthRegistrationParams()
                                                .WithRegions(std::vector<std::string>{})
                                                .WithRedirectURL(""));
       },
       ""},
      {[&] {
         auth.ServiceBrokerAuthRegistration(ServiceBrokerAuthRegistrationParams()
                                                .WithEntitlementID("e")
                                                .WithKcn("k")
                                                .WithPlan("p")
                                                .WithRegions(std::vector<std::string>{"r1", "r2"})
                                                .WithTenantID("t"));
       },
       "entitlement_id=e&kcn=k&plan=p&regions=r1%2Cr2&tenant_id=t"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(fake.LastRequest().query, c.query);
  }

  // SetDefaults clears what was set and keeps the call's time-out.
  auto params = ServiceBrokerAuthLoginParams().WithRedirectURL("r").WithUserID("u").WithTimeout(
      std::chrono::seconds(7));
  // SetDefaults resets AccessType to "online" and clears RedirectURL and UserID. The time-out is a
  // call setting, not a parameter, so it stays at 7 seconds.
  params.SetDefaults();
  EXPECT_EQ(params.AccessType.value_or(""), "online");
  EXPECT_FALSE(params.RedirectURL);
  EXPECT_FALSE(params.UserID);
  EXPECT_EQ(params.timeout, std::chrono::seconds(7));
}

// The device token body is a record held by value, so "{}" goes out even when nothing is set. The
// service account body is optional, so it is only sent once set. Its keys come out in alphabetical
// order, and unset lists are written as null. The token post sends no body here.
TEST_F(AuthOperations, Bodies) {
  fake.On("POST", "/auth/v1/device/token", {200, "{}"});
  auth.ServiceBrokerAuthDeviceTokenPost();
  EXPECT_EQ(fake.LastRequest().body, "{}\n");  // the body record is always sent

  fake.On("POST", "/auth/sa/c1", {200, "{}"});
  auth.ServiceBrokerAuthSaPost(ServiceBrokerAuthSaPostParams().WithClientID("c1"), bearer);
  EXPECT_EQ(fake.LastRequest().body, "");
  models::ServiceAccountRequest body;
  body.Name = "robot";
  auth.ServiceBrokerAuthSaPost(ServiceBrokerAuthSaPostParams().WithClientID("c1").WithBody(body), bearer);
  EXPECT_EQ(fake.LastRequest().body, "{\"cloud_ids\":null,\"name\":\"robot\",\"tenant_ids\":null}\n");

  fake.On("POST", "/auth/v1/token", {200, "{}"});
  auth.ServiceBrokerAuthTokenPost();
  EXPECT_EQ(fake.LastRequest().body, "");
}

// An empty 200 body gives a null payload. An undocumented 404 gives the generic APIError, carrying
// the method, the path template, the operation id and the status.
TEST_F(AuthOperations, ReadingAnswers) {
  fake.On("DELETE", "/auth/sa/c1", {200, ""});
  auto deleted = auth.ServiceBrokerAuthSaDelete(ServiceBrokerAuthSaDeleteParams().WithClientID("c1"), bearer);
  ASSERT_TRUE(deleted) << deleted.error().Text();
  EXPECT_TRUE((*deleted)->Payload.IsNull());

  fake.On("DELETE", "/auth/sa/c1", {404, "{}"});
  deleted = auth.ServiceBrokerAuthSaDelete(ServiceBrokerAuthSaDeleteParams().WithClientID("c1"), bearer);
  ASSERT_FALSE(deleted);
  const auto* apiErr = deleted.error().As<platform::openapi::APIError>();
  ASSERT_TRUE(apiErr);
  EXPECT_EQ(apiErr->OperationName, "[DELETE /auth/sa/{client_id}] serviceBroker.auth.sa.delete");
  EXPECT_EQ(apiErr->Code, 404);

  // 429 is documented for the token post, so its text uses the named result and appends the body.
  fake.On("POST", "/auth/v1/token", {429, R"({"message":"slow down"})"});
  auto token = auth.ServiceBrokerAuthTokenPost();
  ASSERT_FALSE(token);
  EXPECT_EQ(
      token.error().Text(),
      R"([POST /auth/v1/token][429] serviceBrokerAuthTokenPostTooManyRequests {"message":"slow down"})");

  fake.On("POST", "/auth/v1/device/token", {429, "{}"});
  auto device = auth.ServiceBrokerAuthDeviceTokenPost();
  ASSERT_FALSE(device);
  // The documented 429 of the device token post can be read back as its typed result, which
  // reports a client error.
  const auto* tooMany = device.error().As<ServiceBrokerAuthDeviceTokenPostTooManyRequests>();
  ASSERT_TRUE(tooMany);
  EXPECT_TRUE(tooMany->IsClientError());

  // Statuses that an operation does not document give the generic API error.
  auto errorOf = [](const auto& res) {
    return res ? std::optional<platform::openapi::Error>() : res.error();
  };
  // The same status can be undocumented for one operation and documented for another. For example,
  // 429 is undocumented for device code but named for device token. Each undocumented status gives
  // a generic APIError that keeps the status code.
  struct Undocumented {
    const char* method;
    const char* path;
    int status;
    std::function<std::optional<platform::openapi::Error>()> call;
  } undocumented[] = {
      {"POST", "/auth/v1/device/token", 401,
       [&] { return errorOf(auth.ServiceBrokerAuthDeviceTokenPost()); }},
      {"POST", "/auth/v1/device/code", 400, [&] { return errorOf(auth.ServiceBrokerAuthDeviceCodePost()); }},
      {"POST", "/auth/v1/device/code", 429, [&] { return errorOf(auth.ServiceBrokerAuthDeviceCodePost()); }},
      {"GET", "/auth/v1/info/user", 401,
       [&] { return errorOf(auth.ServiceBrokerAuthInfoUser(std::nullopt, bearer)); }},
      {"GET", "/auth/v1/logout", 204,
       [&] { return errorOf(auth.ServiceBrokerAuthLogout(std::nullopt, bearer)); }},
  };
  for (const Undocumented& u : undocumented) {
    fake.On(u.method, u.path, {u.status, ""});
    std::optional<platform::openapi::Error> err = u.call();
    ASSERT_TRUE(err) << u.path << " " << u.status;
    const auto* generic = err->As<platform::openapi::APIError>();
    ASSERT_TRUE(generic) << u.path << " " << u.status;
    EXPECT_EQ(generic->Code, u.status);
  }

  fake.On("GET", "/auth/v1/logout", {200, ""});
  auto out = auth.ServiceBrokerAuthLogout(std::nullopt, bearer);
  ASSERT_TRUE(out);
  EXPECT_TRUE((*out)->Payload.IsNull());
  // A logout payload that is an array of mixed types is kept as received, and Error() echoes it.
  fake.On("GET", "/auth/v1/logout", {200, R"(["a",1])"});
  out = auth.ServiceBrokerAuthLogout(std::nullopt, bearer);
  ASSERT_TRUE(out);
  EXPECT_EQ((*out)->Error(), R"([GET /auth/v1/logout][200] serviceBrokerAuthLogoutOK ["a",1])");

  // A null entry in the listed array becomes an empty pointer instead of failing the read, so the
  // list keeps both entries.
  fake.On("GET", "/auth/sa", {200, R"([{"client_id":"c1","cloud_ids":["x"]},null])"});
  auto all = auth.ServiceBrokerAuthSaGetall(std::nullopt, bearer);
  ASSERT_TRUE(all);
  ASSERT_TRUE((*all)->Payload);
  ASSERT_EQ((*all)->Payload->size(), 2u);
  EXPECT_EQ((*(*all)->Payload)[0]->ClientID.value_or(""), "c1");
  EXPECT_FALSE((*(*all)->Payload)[1]);
}

}  // namespace

// Service-account credentials: building them from a key file, the signed assertion and the
// JWT-bearer exchange against the fake token endpoint.

#include "platform/oauth/service_account.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "fake_google_token.h"
#include "fake_service.h"
#include "platform/http/curl_transport.h"
#include "test_keys.h"

namespace platform::oauth {
namespace {

using quorva::testing::FakeGoogleTokenEndpoint;
using quorva::testing::FakeService;
using quorva::testing::Keys;
using ::testing::HasSubstr;
using ::testing::Not;
using Clock = std::chrono::system_clock;

const std::vector<std::string> kScopes = {"openid", "email", "profile"};

std::string KeyFile(const std::string& pem, const std::string& tokenURI, const std::string& kid = "kid-7") {
  return nlohmann::json({{"type", "service_account"},
                         {"private_key_id", kid},
                         {"private_key", pem},
                         {"client_email", "robot@p.iam.gserviceaccount.com"},
                         {"token_uri", tokenURI}})
      .dump();
}

std::vector<std::string> Split(const std::string& jwt) {
  std::vector<std::string> parts;
  std::size_t start = 0, dot;
  while ((dot = jwt.find('.', start)) != std::string::npos) {
    parts.push_back(jwt.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(jwt.substr(start));
  return parts;
}

class ServiceAccount : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }
};

// Made after the fakes, so that its open connections are closed before they stop.
http::Client NewClient() {
  return http::Client(std::make_shared<http::CurlTransport>(), std::chrono::seconds(10));
}

TEST_F(ServiceAccount, TheAssertionIsAnRS256JWTWithTheClaimsOfTheGrant) {
  const auto at = Clock::time_point(std::chrono::seconds(1'800'000'000));
  for (const std::string* pem : {&Keys().goodPEM, &Keys().goodPKCS1PEM}) {
    for (const std::string kid : {"kid-7", ""}) {
      auto creds =
          ServiceAccountCredentials::FromJSON(KeyFile(*pem, "https://issuer.example/token", kid), kScopes);
      ASSERT_TRUE(creds) << creds.error();
      EXPECT_EQ(creds->TokenURI(), "https://issuer.example/token");
      auto jwt = creds->Assertion(at);
      ASSERT_TRUE(jwt) << jwt.error();
      auto parts = Split(*jwt);
      ASSERT_EQ(parts.size(), 3u);
      for (const auto& p : parts) EXPECT_EQ(p.find_first_of("+/="), std::string::npos) << p;
      const std::string header = quorva::testing::Base64URLDecode(parts[0]);
      EXPECT_EQ(header, kid.empty() ? R"({"alg":"RS256","typ":"JWT"})"
                                    : R"({"alg":"RS256","typ":"JWT","kid":"kid-7"})");
      EXPECT_EQ(nlohmann::json::parse(quorva::testing::Base64URLDecode(parts[1])),
                nlohmann::json({{"iss", "robot@p.iam.gserviceaccount.com"},
                                {"scope", "openid email profile"},
                                {"aud", "https://issuer.example/token"},
                                {"iat", 1'800'000'000},
                                {"exp", 1'800'003'600}}));
      EXPECT_TRUE(quorva::testing::VerifiedByGoodKey(parts[0] + "." + parts[1],
                                                     quorva::testing::Base64URLDecode(parts[2])));
    }
  }
  // An absent token_uri means Google's endpoint, which is also the audience.
  auto creds = ServiceAccountCredentials::FromJSON(KeyFile(Keys().goodPEM, ""), kScopes);
  ASSERT_TRUE(creds);
  EXPECT_EQ(creds->TokenURI(), "https://oauth2.googleapis.com/token");
}

TEST_F(ServiceAccount, KeyFilesThatGiveNoCredentials) {
  const std::string uri = "https://issuer.example/token";
  nlohmann::json noEmail = nlohmann::json::parse(KeyFile(Keys().goodPEM, uri));
  noEmail.erase("client_email");
  nlohmann::json user = nlohmann::json::parse(KeyFile(Keys().goodPEM, uri));
  user["type"] = "authorized_user";
  struct Case {
    std::string json, error;
  } cases[] = {
      {KeyFile(Keys().ecPEM, uri), "the private key is not an RSA key"},
      {KeyFile(Keys().encryptedPEM, uri), "the private key is not an unencrypted private key in PEM form"},
      {KeyFile("-----BEGIN PRIVATE KEY-----\nnot base64\n-----END PRIVATE KEY-----\n", uri),
       "the private key is not an unencrypted private key in PEM form"},
      {KeyFile("", uri), "the file holds no private_key"},
      {noEmail.dump(), "the file names no client_email"},
      {user.dump(), "the file holds no service-account key"},
      {KeyFile(Keys().goodPEM, "http://issuer.example/token"),
       "the token endpoint is not usable: plain http is accepted for this machine only"},
      {"{\"private_key\": \"-----BEGIN", "invalid JSON at line 1, column 28"},
  };
  for (const Case& c : cases) {
    auto creds = ServiceAccountCredentials::FromJSON(c.json, kScopes);
    ASSERT_FALSE(creds) << c.error;
    EXPECT_EQ(creds.error(), c.error);
    EXPECT_THAT(creds.error(), Not(HasSubstr("BEGIN")));
  }
}

TEST_F(ServiceAccount, AGoodExchangeGivesTheTokenWithItsExpiryFromTheLocalClock) {
  FakeGoogleTokenEndpoint google;
  google.expected.keyID = "kid-7";
  google.expected.clientEmail = "robot@p.iam.gserviceaccount.com";
  const auto before = Clock::now();
  auto creds = ServiceAccountCredentials::FromJSON(KeyFile(Keys().goodPEM, google.TokenURI()), kScopes);
  ASSERT_TRUE(creds) << creds.error();
  const auto client = NewClient();
  auto token = creds->FetchToken(client);
  ASSERT_TRUE(token) << token.error();
  EXPECT_EQ(token->accessToken, google.accessToken);
  EXPECT_EQ(token->tokenType, "Bearer");
  EXPECT_EQ(token->refreshToken, "");
  EXPECT_GE(token->expiry, before + std::chrono::seconds(3599));
  EXPECT_LE(token->expiry, Clock::now() + std::chrono::seconds(3599));

  auto exchanges = google.Exchanges();
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0].refusal, "");
  EXPECT_EQ(exchanges[0].method, "POST");
}

TEST_F(ServiceAccount, AFailedExchangeIsAnErrorWithoutTheAssertion) {
  FakeGoogleTokenEndpoint google;
  google.expected.keyID = "kid-7";
  google.expected.clientEmail = "robot@p.iam.gserviceaccount.com";
  FakeService fake;
  auto creds = ServiceAccountCredentials::FromJSON(KeyFile(Keys().otherPEM, google.TokenURI()), kScopes);
  ASSERT_TRUE(creds) << creds.error();
  const auto client = NewClient();
  auto token = creds->FetchToken(client);
  ASSERT_FALSE(token);
  EXPECT_EQ(token.error(),
            "the token endpoint answered with status 400: invalid_grant (Invalid JWT Signature.)");

  // Answers of an endpoint that is not Google's, each refused with its own reason.
  auto other = ServiceAccountCredentials::FromJSON(
      KeyFile(Keys().goodPEM, "http://" + fake.HostPort() + "/token"), kScopes);
  ASSERT_TRUE(other);
  struct Case {
    quorva::testing::CannedAnswer answer;
    std::string error;
  } cases[] = {
      {{500, "<html>oops</html>", "text/html"}, "the token endpoint answered with status 500"},
      {{302, "", "", {{"Location", "https://elsewhere.example/"}}},
       "the token endpoint answered with status 302"},
      {{200, "not json", "text/plain"}, "the token endpoint's answer is not a JSON object"},
      {{200, R"({"token_type":"Bearer","expires_in":3600})"},
       "the token endpoint's answer holds no access token"},
      {{200, R"({"access_token":"at","token_type":"Bearer"})"},
       "the token endpoint's answer holds no usable expires_in"},
      {{200, R"({"access_token":"at","expires_in":"3600"})"},
       "the token endpoint's answer holds no usable expires_in"},
      {{200, R"({"access_token":"at","expires_in":-5})"},
       "the token endpoint's answer holds no usable expires_in"},
      {{200, R"({"access_token":"at","expires_in":1e300})"},
       "the token endpoint's answer holds no usable expires_in"},
  };
  for (const Case& c : cases) {
    fake.On("POST", "/token", c.answer);
    auto r = other->FetchToken(client);
    ASSERT_FALSE(r) << c.error;
    EXPECT_EQ(r.error(), c.error);
  }
  // An endpoint that echoes the assertion back does not get it into the error.
  httplib::Server echo;
  echo.Post("/token", [](const httplib::Request& req, httplib::Response& res) {
    const std::string assertion = req.body.substr(req.body.find("assertion=") + 10);
    res.status = 400;
    res.set_content(nlohmann::json({{"error", assertion}, {"error_description", "got " + assertion}}).dump(),
                    "application/json");
  });
  echo.set_keep_alive_max_count(1);
  const int port = echo.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { echo.listen_after_bind(); });
  while (!echo.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto echoing = ServiceAccountCredentials::FromJSON(
      KeyFile(Keys().goodPEM, "http://127.0.0.1:" + std::to_string(port) + "/token"), kScopes);
  ASSERT_TRUE(echoing);
  auto echoed = echoing->FetchToken(client);
  echo.stop();
  serving.join();
  ASSERT_FALSE(echoed);
  EXPECT_EQ(echoed.error(), "the token endpoint answered with status 400: <assertion> (got <assertion>)");

  // Nothing listening.
  const std::string closed = "http://127.0.0.1:1/token";
  auto unreachable = ServiceAccountCredentials::FromJSON(KeyFile(Keys().goodPEM, closed), kScopes);
  ASSERT_TRUE(unreachable);
  auto r = unreachable->FetchToken(client);
  ASSERT_FALSE(r);
  EXPECT_THAT(r.error(), HasSubstr("the token request failed: "));
}

}  // namespace
}  // namespace platform::oauth

// The small encodings of the service-account exchange: base64url, form bodies, the token endpoint
// rule and the key file's JSON.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/oauth/base64url.h"
#include "platform/oauth/form.h"
#include "platform/oauth/key_file.h"
#include "platform/oauth/token_endpoint.h"

namespace platform::oauth {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(Base64URL, EncodesWithoutPaddingInTheURLAlphabet) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "-_-_"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Base64URLEncode(in), out) << in;
}

TEST(Form, EncodesNamesAndValuesInOrder) {
  EXPECT_EQ(
      FormEncode({{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"}, {"assertion", "a.b-c_d~"}}),
      "grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Ajwt-bearer&assertion=a.b-c_d~");
  EXPECT_EQ(FormEncode({{"a b", "x&y=z+/\xC3\xA9"}}), "a+b=x%26y%3Dz%2B%2F%C3%A9");
  EXPECT_EQ(FormEncode({}), "");
}

TEST(TokenEndpoint, EmptyMeansGooglesDefault) {
  EXPECT_EQ(kGoogleTokenURL, "https://oauth2.googleapis.com/token");
  EXPECT_EQ(ResolveTokenEndpoint("").value_or("refused"), "https://oauth2.googleapis.com/token");
}

TEST(TokenEndpoint, HttpsAnywhereAndPlainHttpOnlyToThisMachine) {
  for (const char* ok :
       {"https://oauth2.googleapis.com/token", "HTTPS://id.example.com:8443/o/token?x=1",
        "https://[2001:db8::1]/token", "http://localhost/token", "http://LocalHost:8080/t",
        "http://127.0.0.1:5000/token", "http://127.255.0.9/", "http://[::1]:9/token", "http://127.0.0.1"}) {
    EXPECT_EQ(ResolveTokenEndpoint(ok).value_or("refused"), ok);
  }
  for (const char* bad : {"http://oauth2.googleapis.com/token",
                          "http://127.0.0.1@evil.example/token",
                          "https://user:pw@example.com/token",
                          "http://localhost.evil.example/token",
                          "http://128.0.0.1/",
                          "http://127.0.0.01/",
                          "http://127.0.0/",
                          "http://0x7f.0.0.1/",
                          "http://[::2]/",
                          "http://127.0.0.1:99999/",
                          "http://127.0.0.1:/",
                          "http://127.0.0.1:8a/",
                          "https:///token",
                          "https://:443/token",
                          "https://exa mple.com/",
                          "https://example.com\\@x/",
                          "https://example.com/\ttoken",
                          "ftp://example.com/token",
                          "file:///etc/passwd",
                          "oauth2.googleapis.com/token",
                          "//example.com/token",
                          "https://[::1/token",
                          "https://ex%61mple.com/"}) {
    auto r = ResolveTokenEndpoint(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_THAT(r.error(), HasSubstr("the token endpoint is not usable: ")) << bad;
    EXPECT_THAT(r.error(), Not(HasSubstr("example"))) << "the value is not repeated";
  }
}

TEST(KeyFile, ReadsTheMembersThatSigningInNeeds) {
  auto key = ReadServiceAccountKey(
      R"({"type":"service_account","project_id":"p","private_key_id":"k1","private_key":"PEM","client_email":"a@b","token_uri":"https://t/","extra":{"x":[1]}})");
  ASSERT_TRUE(key) << key.error();
  EXPECT_EQ(key->type, "service_account");
  EXPECT_EQ(key->privateKeyID, "k1");
  EXPECT_EQ(key->privateKey, "PEM");
  EXPECT_EQ(key->clientEmail, "a@b");
  EXPECT_EQ(key->tokenURI, "https://t/");

  auto sparse = ReadServiceAccountKey(R"({"type":null})");
  ASSERT_TRUE(sparse);
  EXPECT_EQ(sparse->type, "");
  EXPECT_EQ(sparse->tokenURI, "");
  EXPECT_EQ(ReadCredentialType(R"({"type":"authorized_user","private_key":7})").value_or("?"),
            "authorized_user");
  EXPECT_EQ(ReadCredentialType("{}").value_or("?"), "");
}

TEST(KeyFile, ErrorsNameThePositionAndNeverQuoteTheContent) {
  struct Case {
    std::string json, error;
  } cases[] = {
      {"", "invalid JSON at line 1, column 1"},
      {"{\n  \"private_key\": \"-----BEGIN SECRET\n\"}", "invalid JSON at line 2, column 36"},
      {"{\"private_key\": \"SECRET\",}", "invalid JSON at line 1, column 26"},
      {"{\"type\": \"service_account\"} SECRET", "invalid JSON at line 1, column 29"},
      {"[\"SECRET\"]", "the content is not a JSON object"},
      {"\"SECRET\"", "the content is not a JSON object"},
      {"{\"type\": [\"SECRET\"]}", "the member \"type\" is not a text"},
  };
  for (const Case& c : cases) {
    auto r = ReadCredentialType(c.json);
    ASSERT_FALSE(r) << c.json;
    EXPECT_EQ(r.error(), c.error) << c.json;
    EXPECT_THAT(r.error(), Not(HasSubstr("SECRET")));
  }
  auto r = ReadServiceAccountKey(R"({"type":"service_account","private_key":{"SECRET":1}})");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "the member \"private_key\" is not a text");
}

}  // namespace
}  // namespace platform::oauth

// The token, identity and service-account payloads: validation, JSON forms and masked prints.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/service_account.h"
#include "models/service_account_request.h"
#include "models/service_accounts.h"
#include "models/token.h"
#include "models/token_extra.h"
#include "models/token_request.h"
#include "models/user_info.h"
#include "platform/values/sprintf.h"

namespace {

using ::testing::HasSubstr;

// Checks the generated payload models by decoding JSON with Read and then turning Validate's
// result into text with Failure, where an empty string means the payload passed. Each case pins
// down the exact failure text: a "validation failure list:" header, then one line per failing
// field, with nested fields and array positions joined by dots. The last test formats decoded
// tokens with the platform's Sprintf and checks that the token values do not appear in %+v or %v
// output, while a plain field such as the type does.
template <class M>
M Read(std::string_view json) {
  // A failed decode is reported as a test failure, but the partly filled model is still returned,
  // so the caller's assertions run on whatever was read.
  M m;
  auto st = m.UnmarshalBinary(json);
  EXPECT_TRUE(st) << json;
  return m;
}

template <class M>
std::string Failure(const M& m) {
  auto v = m.Validate();
  // A successful Validate carries no error text, so the empty string stands for a valid payload.
  return v ? "" : v.error().Text();
}

TEST(Payloads, Validation) {
  // Empty strings satisfy the required rule; only an absent key fails, as the next case shows for
  // type.
  EXPECT_EQ(Failure(Read<models::Token>(
                R"({"accessToken":"","expires":"2026-06-01T12:00:00Z","refreshToken":"","type":""})")),
            "");
  EXPECT_EQ(Failure(Read<models::Token>(
                R"({"accessToken":"","expires":"2026-06-01T12:00:00Z","refreshToken":""})")),
            "validation failure list:\ntype in body is required");
  // The enum check is case-sensitive: "CLI" fails while "cli" passes.
  EXPECT_EQ(Failure(Read<models::TokenRequest>(R"({"refreshToken":"r","source":"CLI"})")),
            "validation failure list:\nsource in body should be one of [web cli]");
  EXPECT_EQ(Failure(Read<models::TokenRequest>(R"({"refreshToken":"r","source":"cli"})")), "");
  // A nested failure is prefixed with its field path, token.expires; HasSubstr is used because
  // only this line of the list is checked.
  EXPECT_THAT(
      Failure(Read<models::TokenExtra>(
          R"({"expiresIn":1,"serverTime":"2026-06-01T12:00:00Z","valid":true,"token":{"accessToken":"a","refreshToken":"r","type":"t"}})")),
      HasSubstr("\ntoken.expires in body is required"));
  EXPECT_EQ(Failure(Read<models::ServiceAccount>(R"({"client_id":""})")), "");
  // An explicit null counts as absent for a required field, unlike the empty string above.
  EXPECT_EQ(Failure(Read<models::ServiceAccount>(R"({"client_id":null})")),
            "validation failure list:\nclient_id in body is required");
  // Array failures are named by position, so the element at index 2, which has only a name,
  // reports 2.client_id.
  EXPECT_THAT(Failure(Read<models::ServiceAccounts>(R"([{"client_id":"a"},null,{"name":"n"}])")),
              HasSubstr("\n2.client_id in body is required"));
}

TEST(Payloads, JsonForms) {
  models::UserInfo user;
  user.Email = "a@x";
  user.ID = "u1";
  user.Name = "Ann";
  // The unset list is written as null rather than left out, and keys come out in alphabetical
  // order.
  EXPECT_EQ(user.MarshalBinary().value_or(""), R"({"email":"a@x","id":"u1","memberOf":null,"name":"Ann"})");

  models::ServiceAccountRequest request;
  request.Name = "robot";
  EXPECT_EQ(request.MarshalBinary().value_or(""), R"({"cloud_ids":null,"name":"robot","tenant_ids":null})");
  request.Name = "";
  // An empty Name is left out altogether, while the null lists stay.
  EXPECT_EQ(request.MarshalBinary().value_or(""), R"({"cloud_ids":null,"tenant_ids":null})");
}

TEST(Payloads, GenericPrintsMaskTokens) {
  auto token = Read<models::Token>(
      R"({"accessToken":"secret-at","expires":"2026-06-01T12:00:00Z","refreshToken":"secret-rt","type":"Bearer"})");
  // %+v prints field names too, and the token values must be masked even in that form.
  std::string shown = platform::values::Sprintf("%+v", token);
  EXPECT_THAT(shown, ::testing::Not(HasSubstr("secret")));
  EXPECT_THAT(shown, HasSubstr("Bearer"));
  auto request = Read<models::TokenRequest>(R"({"refreshToken":"secret-rt","source":"cli"})");
  EXPECT_THAT(platform::values::Sprintf("%v", request), ::testing::Not(HasSubstr("secret")));
}

}  // namespace

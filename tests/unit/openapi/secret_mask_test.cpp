// Masking a request's secrets in what the service answered, and finding them in a request body.

#include "platform/openapi/secret_mask.h"

#include <gtest/gtest.h>

namespace platform::openapi {
namespace {

TEST(MaskSecrets, FindsEverySpellingOfASecret) {
  const std::vector<std::string> secrets = {"k/1+x", "tok", "tokenlonger"};
  struct Case {
    std::string in, want;
  } cases[] = {
      {"no secret here", "no secret here"},
      {R"({"d":"key k/1+x"})", R"({"d":"key ********"})"},
      {R"({"d":"key k\/1\u002bx","n":1.50})", R"({"d":"key ********","n":1.50})"},
      {R"({"d":"\u0074ok and \"q\""})", R"({"d":"******** and \"q\""})"},
      {R"(["tokenlonger", "tok"])", R"(["********", "********"])"},
      {"plain text k/1+x, tok.", "plain text ********, ********."},
      {R"({"a":"x\ny", "b": "unclosed k\/1+x)", R"({"a":"x\ny", "b": "unclosed k\/1+x)"},
      {R"({"tok":"v"})", R"({"********":"v"})"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskSecrets(c.in, secrets), c.want) << c.in;
  EXPECT_EQ(MaskSecrets("tok", {}), "tok");
}

TEST(RequestSecrets, TakesWhatSecretKeysHoldAndTheAuthorizationCredentials) {
  static constexpr std::string_view kKeys[] = {"authKey", "keys"};
  SetSecretKeys(kKeys);
  const std::string body =
      R"({"accept":{"authKey":"k-1","name":"n"},"list":[{"authKey":"k-2"},{"authKey":""}],)"
      R"("keys":{"a":"k-3","b":["k-4",5]},"authKeyNot":"plain"})"
      "\n";
  EXPECT_EQ(RequestSecrets(body, "Bearer tok-9"),
            (std::vector<std::string>{"k-1", "k-3", "k-4", "k-2", "tok-9"}));
  EXPECT_EQ(RequestSecrets("", ""), std::vector<std::string>{});
  EXPECT_EQ(RequestSecrets("not json", "bare"), std::vector<std::string>{"bare"});
  SetSecretKeys({});
}

}  // namespace
}  // namespace platform::openapi

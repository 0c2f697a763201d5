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

// A secret echoed with any of its bytes percent-encoded, in either case of hex digits, is masked
// whole; a spelling that stops short or an escape that is not one leaves the text as it was.
TEST(MaskSecrets, FindsASecretWhateverOfItIsPercentEncoded) {
  const std::vector<std::string> secrets = {"RT/sec+ret=\xC3\xA9x", "a b", "5%off"};
  struct Case {
    std::string in, want;
  } cases[] = {
      {"t=RT/sec+ret=\xC3\xA9x;", "t=********;"},
      {"t=RT%2Fsec%2Bret%3D%C3%A9x;", "t=********;"},              // an encoder of a query
      {"t=RT%2fsec%2bret%3d%c3%a9x;", "t=********;"},              // lower-case hex
      {"t=RT%2Fsec%2bret%3D%c3%a9x;", "t=********;"},              // mixed case
      {"t=RT/sec%2Bret%3D%C3%A9x;", "t=********;"},                // "/" left as it is
      {"t=RT%2Fsec+ret=%C3%A9x;", "t=********;"},                  // an encoder of a path segment
      {"t=RT%2Fsec+ret%3D%C3%A9x;", "t=********;"},                // a form
      {"t=%52%54%2F%73ec+ret=\xC3%A9x;", "t=********;"},           // letters encoded too, one byte of two
      {"t=RT%2Fsec%2Bret%3D%C3%A9", "t=RT%2Fsec%2Bret%3D%C3%A9"},  // the last byte missing
      {"t=RT%2Fsec%2Bret%3D%C3%A", "t=RT%2Fsec%2Bret%3D%C3%A"},    // cut inside an escape
      {"t=RT%2Gsec+ret=\xC3\xA9x", "t=RT%2Gsec+ret=\xC3\xA9x"},    // no escape
      {"t=RT%%2Fsec+ret=\xC3\xA9x", "t=RT%%2Fsec+ret=\xC3\xA9x"},
      {"a+b a%20b a b a_b", "******** ******** ******** a_b"},  // a blank as a form writes it
      {"5%off 5%25off 5%2off", "******** ******** 5%2off"},     // a "%" as it is or encoded
      {R"({"d":"RT\u0025\u0032Fsec%2Bret%3D%C3%A9x"})", R"({"d":"********"})"},  // JSON escapes too
  };
  for (const auto& c : cases) EXPECT_EQ(MaskSecrets(c.in, secrets), c.want) << c.in;
  EXPECT_EQ(MaskSecretsInJSON(R"({"d":"RT%2Fsec%2Bret%3D%C3%A9x"})", secrets), R"({"d":"********"})");
}

// Spellings of two secrets that overlap are masked as one: nothing of either shows.
TEST(MaskSecrets, OverlappingSecretsAreMaskedAsOne) {
  const std::vector<std::string> secrets = {"xab", "abcdef", "%25"};
  EXPECT_EQ(MaskSecrets("xabcdef!", secrets), "********!");
  EXPECT_EQ(MaskSecrets("xab abcdef xab", secrets), "******** ******** ********");
  EXPECT_EQ(MaskSecrets("x%61bcd%65f!", secrets), "********!");
  EXPECT_EQ(MaskSecrets("%2525 %25", secrets), "******** ********");
  EXPECT_EQ(MaskSecrets("xa", secrets), "xa");
  EXPECT_EQ(MaskSecrets("xab", {"", "b"}), "xa********");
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

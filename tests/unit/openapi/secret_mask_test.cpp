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

// A secret that repeats itself: occurrences that overlap are one span, a run one byte short of it
// stays, and a near miss longer than the secret does not hide the occurrence that follows it.
TEST(MaskSecrets, FindsASecretThatRepeatsItself) {
  const std::string a4096(4096, 'A');
  std::string encoded;  // every other byte percent-encoded
  for (int i = 0; i < 4096; ++i) encoded += i % 2 ? "%41" : "A";
  const std::string cut = encoded.substr(0, encoded.size() - 1);  // its last escape cut short
  struct Case {
    std::string secret, in, want;
  } cases[] = {
      {a4096, "x" + a4096 + "y", "x********y"},
      {a4096, "x" + a4096.substr(1) + "y", "x" + a4096.substr(1) + "y"},
      {a4096, "x" + a4096 + a4096 + "A y", "x******** y"},
      {a4096, a4096.substr(1) + "B" + a4096, a4096.substr(1) + "B********"},
      {a4096, "x" + encoded + "y", "x********y"},
      {a4096, "x" + cut, "x" + cut},
      {"ababab", "abababab ababa abababa", "******** ababa ********a"},
      {"ababab", "ababaababab ab%61b%41b", "ababa******** ab%61b%41b"},
      {"ababab", "ab%61%62ab", "********"},
      {std::string(100, 'a') + "b", std::string(300, 'a') + "b", std::string(200, 'a') + "********"},
      {"aab", "aabaab aaab", "**************** a********"},  // occurrences that only touch
  };
  for (const auto& c : cases) EXPECT_EQ(MaskSecrets(c.in, {c.secret}), c.want) << c.in.substr(0, 40);
}

// A spelling may take only part of an escape at either end, and a secret that holds an escape as
// it is, or both a blank and a "+", reads the text that spells it either way.
TEST(MaskSecrets, FindsSpellingsThatCutEscapesOrReadThemEitherWay) {
  struct Case {
    std::string secret, in, want;
  } cases[] = {
      {"41B", "%41%42", "%********"},    // its first bytes the end of an escape
      {"A%", "%41%42", "********42"},    // its last byte the start of one
      {"1%", "%41%42", "%4********42"},  // in two escapes
      {"4", "%41", "%********1"},        // inside one
      {"x%2Fy", "x%2Fy x%252Fy x%2fy x/y", "******** ******** x%2fy x/y"},
      {"%41%41", "%41%2541%41%41 AA", "******** AA"},
      {"abcd%41", "%61%62%63%64%41", "********"},  // its other bytes all encoded before it
      {"a b+c", "a+b+c a%20b%2Bc a+b c", "******** ******** a+b c"},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskSecrets(c.in, {c.secret}), c.want) << c.secret << " in " << c.in;
}

// A literal that does not close leaves the literals after it as they were found before: one that
// begins after its fault (at the fault itself, for a bad \u digit that is a quote) is still masked,
// and none begins at the escaped quotes inside it. The secret is spelled with an escape here, so
// only the pass over literals can find it.
TEST(MaskSecrets, ALiteralThatDoesNotCloseHidesNoLiteralAfterIt) {
  const std::vector<std::string> secrets = {"tok"};
  std::string unclosed;
  for (int i = 0; i < 50'000; ++i) unclosed += "\"\\";
  const std::string control = "\x01";
  struct Case {
    std::string in, want;
  } cases[] = {
      {R"(["a\"b)" + control + R"(c, "\u0074ok"])",
       R"(["a\"b)" + control + R"(c, "********"])"},                     // a control
      {R"(["a\"b\xc, "\u0074ok"])", R"(["a\"b\xc, "********"])"},        // a bad escape
      {R"(["a\"b\u12"\u0074ok"])", R"(["a\"b\u12"********"])"},          // a bad \u digit
      {R"(["\u0074ok", "a\"\u0074ok)", R"(["********", "a\"\u0074ok)"},  // the end
      {unclosed + "u0074ok", unclosed + "u0074ok"},                      // many, the last with the secret
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MaskSecretsInJSON(c.in, secrets), c.want) << c.in.substr(0, 40);
    EXPECT_EQ(MaskSecrets(c.in, secrets), c.want) << c.in.substr(0, 40);
  }
  EXPECT_EQ(MaskSecrets("tok" + unclosed + "tok", secrets), "********" + unclosed + "********");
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

// A large answer whose memory is given back while it is decoded reads the same as one that is kept.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "models/error.h"
#include "platform/openapi/response.h"

namespace {

using platform::openapi::JSONConsumer;
using platform::payload::JsonReader;

std::string LargeAnswer() {
  std::string text = "[";
  for (int i = 0; i < 60'000; ++i) {
    if (i > 0) text += ',';
    text += fmt::format(
        R"({{"code":{},"description":"record {} of a large answer, with \"escapes\" and caf\u00e9",)"
        R"("message":"m{}"}})",
        i, i, i);
  }
  return text + "]";
}

std::vector<models::Error> Decode(const std::string& body, bool disposable) {
  std::vector<models::Error> out;
  auto st = JSONConsumer().Consume(
      body, [&out](JsonReader& r) { return platform::payload::Read(r, out, "payload"); }, disposable);
  EXPECT_TRUE(st) << (st ? "" : st.error().text);
  return out;
}

TEST(LargeAnswer, GivingBackItsMemoryAsItIsReadChangesNothingRead) {
  const std::string text = LargeAnswer();
  ASSERT_GT(text.size(), std::size_t{6} << 20);
  const auto kept = Decode(text, false);
  std::string body = text;
  const auto given = Decode(body, true);
  // What was read was given back: its memory now reads as zeros.
  EXPECT_EQ(body[body.size() / 2], '\0');
  EXPECT_EQ(body.front(), '[');
  ASSERT_EQ(kept.size(), 60'000u);
  ASSERT_EQ(given.size(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_EQ(*given[i].MarshalBinary(), *kept[i].MarshalBinary()) << i;
  }
  EXPECT_EQ(given.back().Message, "m59999");
  EXPECT_EQ(given.back().Description, "record 59999 of a large answer, with \"escapes\" and caf\xC3\xA9");
}

}  // namespace

// Standard base64: the padded encoding and the check that tells encoded text from other text.

#include "platform/textio/base64.h"

#include <gtest/gtest.h>

namespace platform::textio {
namespace {

TEST(Base64Encode, PadsToWholeQuanta) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("f"), "Zg==");
  EXPECT_EQ(Base64Encode("fo"), "Zm8=");
  EXPECT_EQ(Base64Encode("foo"), "Zm9v");
  EXPECT_EQ(Base64Encode("#!/bin/sh\n"), "IyEvYmluL3NoCg==");
  EXPECT_EQ(Base64Encode(std::string("\xff\xfe", 2)), "//4=");
}

TEST(Base64InvalidAt, AcceptsPaddedTextWithLineBreaksOnly) {
  struct Case {
    std::string text;
    std::optional<std::size_t> at;
  };
  const std::vector<Case> cases = {
      {"", std::nullopt},
      {"Zm9v", std::nullopt},
      {"Zm9vYmFy\nZm9v\r\n", std::nullopt},
      {"Zg==", std::nullopt},
      {"Zg=\n=\n", std::nullopt},
      {"Zm8=", std::nullopt},
      {"\n\n", std::nullopt},
      {"Zm9", 0},  // an unfinished quantum
      {"Zm9vY", 4},
      {"Zg=", 3},       // the second padding character is missing
      {"Zg==Zm9v", 4},  // nothing may follow the padding
      {"Z===", 1},
      {"Zm 9v", 2},  // blanks are not skipped
      {"#!/bin/sh\n", 0},
      {"Zm9v-_", 4},  // the URL alphabet is not the standard one
  };
  for (const Case& c : cases) EXPECT_EQ(Base64InvalidAt(c.text), c.at) << c.text;
}

}  // namespace
}  // namespace platform::textio

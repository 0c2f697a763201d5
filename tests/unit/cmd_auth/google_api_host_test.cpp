// The host of Google's token information: the setting, or Google's own.

#include <gtest/gtest.h>

#include "quorva/cmd/auth/authsa/google_token_info.h"

namespace quorva::cmd::auth::authsa {
namespace {

TEST(GoogleAPIHost, TakesHostAndPortOnly) {
  EXPECT_EQ(GoogleAPIHost("").value(), "www.googleapis.com");
  EXPECT_EQ(GoogleAPIHost("127.0.0.1:8443").value(), "127.0.0.1:8443");
  EXPECT_EQ(GoogleAPIHost("oauth.example.com").value(), "oauth.example.com");
  for (const char* bad :
       {"host/path", "user@host", "host?q", "host#f", "ho st", "host\t", "host\n", "a\\b"}) {
    EXPECT_FALSE(GoogleAPIHost(bad)) << bad;
  }
}

}  // namespace
}  // namespace quorva::cmd::auth::authsa

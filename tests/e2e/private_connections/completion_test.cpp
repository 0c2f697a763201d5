// The names that the shells' completion request offers for describe and update.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/private_connections/connections.h"

namespace {

using quorva::testing::kConnectionsPath;
using quorva::testing::kDisabled;
using quorva::testing::kEnabled;
using quorva::testing::RunResult;

class Completion : public quorva::testing::Connections {};

TEST_F(Completion, OffersTheConnectionNames) {
  for (const char* verb : {"describe", "update"}) {
    fake.Clear();
    fake.On("GET", kConnectionsPath,
            {200, R"({"private_connections":[)" + kEnabled + "," + kDisabled + "]}"});
    RunResult r = sb.Run({"__complete", "private-connections", verb, ""});
    EXPECT_EQ(r.status, 0) << verb << r.err;
    EXPECT_EQ(r.out, "east link\nwest\n:4\n") << verb;
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }
}

TEST_F(Completion, AFailedListOffersNothing) {
  fake.On("GET", kConnectionsPath, {500, R"({"message":"down"})"});
  RunResult r = sb.Run({"__complete", "private-connections", "describe", ""});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, ":4\n");
  // Without a cloud instance the listing ends the request, which the scripts take as no candidates.
  WriteConfig({});
  RunResult noCloud = sb.Run({"__complete", "private-connections", "describe", ""});
  EXPECT_EQ(noCloud.status, 1);
  EXPECT_EQ(noCloud.out, "");
}

}  // namespace

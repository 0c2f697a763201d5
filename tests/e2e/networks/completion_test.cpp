// Network names offered by the hidden completion request, for the commands that take them.

#include <gtest/gtest.h>

#include "e2e/networks/networks_fixture.h"

namespace networks_e2e {
namespace {

using quorva::testing::RunResult;

using NetworkCompletion = Networks;

TEST_F(NetworkCompletion, OffersTheNamesOfTheConfiguredCloudInstance) {
  fake.On("GET", kNets, {200, R"({"networks":[{"name":"a"},{"networkID":"no-name"},null,{"name":"b"}]})"});
  for (const std::string verb : {"delete", "describe", "update"}) {
    fake.Clear();
    RunResult r = sb.Run({"__complete", "compute", "networks", verb, ""});
    EXPECT_EQ(r.status, 0) << verb;
    EXPECT_EQ(r.out, "a\nb\n:4\n") << verb;
    EXPECT_EQ(r.err, "") << verb;
    ASSERT_EQ(fake.Requests().size(), 1u) << verb;
    EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
  }
  // Without a cloud instance, or when the list fails, nothing is offered.
  fake.Clear();
  fake.On("GET", kNets, {500, "{}"});
  EXPECT_EQ(sb.Run({"__complete", "compute", "networks", "describe", ""}).out, ":4\n");
  WriteConfig({{"tenantID", "t-1"}});
  EXPECT_EQ(sb.Run({"__complete", "compute", "networks", "delete", "x"}).out, ":4\n");
  EXPECT_EQ(fake.Requests().size(), 1u);
}

}  // namespace
}  // namespace networks_e2e

// Placement-group names offered by the hidden completion request on describe and delete.

#include "e2e/pgroups/pgroups_fixture.h"

namespace pgroups_e2e {
namespace {

using Completion = PGroups;

TEST_F(Completion, OffersTheGroupNamesOnDescribeAndDelete) {
  fake.On("GET", kGroups,
          {200, R"({"placementGroups":[{"name":"a"},{"id":"no-name"},null,{"name":""},{"name":"b"}]})"});
  for (const std::string verb : {"delete", "describe"}) {
    fake.Clear();
    RunResult r = sb.Run({"__complete", "compute", "pgroups", verb, ""});
    EXPECT_EQ(r.status, 0) << verb;
    EXPECT_EQ(r.out, "a\nb\n:4\n") << verb;
    EXPECT_EQ(r.err, "") << verb;
    EXPECT_EQ(Sent(), std::vector<std::string>{"GET " + kGroups}) << verb;
  }
  // The other commands have no provider: nothing is asked, and the shell's default applies.
  fake.Clear();
  for (const std::string verb : {"add", "create", "list", "remove"}) {
    EXPECT_EQ(sb.Run({"__complete", "compute", "pgroups", verb, ""}).out, ":0\n") << verb;
  }
  EXPECT_TRUE(fake.Requests().empty());
  // Without a cloud instance, or when the list fails, nothing is offered.
  fake.On("GET", kGroups, {500, "{}"});
  EXPECT_EQ(sb.Run({"__complete", "compute", "pgroups", "describe", ""}).out, ":4\n");
  WriteConfig({{"tenantID", "t-1"}});
  EXPECT_EQ(sb.Run({"__complete", "compute", "pgroups", "delete", "x"}).out, ":4\n");
  EXPECT_EQ(fake.Requests().size(), 1u);
}

}  // namespace
}  // namespace pgroups_e2e

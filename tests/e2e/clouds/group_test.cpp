// The `compute clouds` group itself.

#include "clouds_fixture.h"

namespace clouds_e2e {
namespace {

// With no verb, the group prints its help to stdout, exits 1, and makes no request. Each verb is
// matched as an indented entry followed by a space, so "list" is checked on its own line and not
// found inside "list-regions".
TEST_F(CloudsCmd, GroupAlonePrintsItsHelpAndFails) {
  RunResult r = Run({});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, ::testing::StartsWith(
                         "Commands to manage Cloud Instance(s).\n Possibility to list, describe Cloud "
                         "Instance(s)\n\nUsage:\n"));
  for (const char* verb : {"create", "delete", "describe", "list", "list-regions", "syspools"}) {
    EXPECT_THAT(r.out, ::testing::HasSubstr(std::string("\n  ") + verb + " ")) << verb;
  }
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace clouds_e2e

// The `compute instances` group: its help, and a word it does not know.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/instances/instances_fixture.h"

namespace instances_e2e {
namespace {

using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST_F(Instances, GroupWithoutAKnownWordPrintsItsHelpAndFails) {
  // Only the explicit --help request exits with status 0.
  RunResult help = sb.Run({"compute", "instances", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out,
              StartsWith("VM Instances management commands.\n Possibility to create, list, describe, "
                         "update, delete a VM Instance.\n"));
  EXPECT_THAT(help.out, ::testing::ContainsRegex("\n  create +Create a VM Instance\n"));
  // Both the bare group and the misspelled "creat" print the same help text but exit with 1;
  // "creat" is not accepted as a prefix of create.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"compute", "instances"}, {"compute", "instances", "creat"}}) {
    RunResult r = sb.Run(words);
    EXPECT_EQ(r.status, 1) << words.back();
    EXPECT_EQ(r.out, help.out) << words.back();
  }
  // Neither help nor the unknown word sends any request.
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace instances_e2e

// Completion of pool and SPP placement-group names through the completion request.

#include "spp_fixture.h"

namespace spp_e2e {
namespace {

class SppCompletion : public SppTest {};

// Each completion issues exactly one listing, skips null entries, prints one name per line and
// ends with the line ":4".
TEST_F(SppCompletion, PoolsAndGroupsOfferTheirNames) {
  fake.On("GET", kPools, {200, R"({"sharedProcessorPools":[{"name":"p_1"},null,{"name":"p_2"}]})"});
  fake.On("GET", kGroups, {200, R"({"sppPlacementGroups":[{"name":"g1"}]})"});
  struct Case {
    std::vector<std::string> words;
    std::string out, path;
  };
  // Pool names are offered for the pool commands' positional argument and for the --spp/-s value
  // of pgroup add and remove. Group names are offered for the pgroup commands' positional
  // argument.
  std::vector<Case> cases = {
      {{"describe", ""}, "p_1\np_2\n:4\n", kPools},
      {{"delete", "p"}, "p_1\np_2\n:4\n", kPools},
      {{"update", ""}, "p_1\np_2\n:4\n", kPools},
      {{"pgroup", "add", "g1", "--spp", ""}, "p_1\np_2\n:4\n", kPools},
      {{"pgroup", "remove", "g1", "-s", ""}, "p_1\np_2\n:4\n", kPools},
      {{"pgroup", "describe", ""}, "g1\n:4\n", kGroups},
      {{"pgroup", "delete", ""}, "g1\n:4\n", kGroups},
      {{"pgroup", "add", ""}, "g1\n:4\n", kGroups},
      {{"pgroup", "remove", ""}, "g1\n:4\n", kGroups},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    fake.Clear();
    std::vector<std::string> words = {"__complete", "compute", "spp"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    RunResult r = sb.Run(words);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    // Exactly one request per completion means candidates come from a single listing call.
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().target, c.path);
  }
}

// A failed listing still exits 0 and prints only the closing ":4" line, with no candidates.
TEST_F(SppCompletion, AFailedListingOffersNothing) {
  fake.On("GET", kPools, {500, R"({"description":"down"})"});
  RunResult r = sb.Run({"__complete", "compute", "spp", "describe", ""});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, ":4\n");
}

}  // namespace
}  // namespace spp_e2e

// Completion of cloud-instance IDs, and the 30-second answer cache of the providers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quorva/clouds/clouds.h"
#include "quorva/util/completion/cache.h"
#include "quorva/util/completion/clouds.h"

namespace quorva::util::completion {
namespace {

using ::testing::ElementsAre;

// A cloud-instance service whose List answers what the test sets, counting the calls.
class ListOnlyClouds final : public clouds::Clouds {
 public:
  // List returns this on every call, and the test swaps it between steps to move from failure to
  // success and back.
  std::expected<std::vector<models::CloudInstanceReference>, Error> answer;
  // Counts List calls, which tells a cached answer apart from a fresh fetch.
  int calls = 0;

  std::expected<std::vector<models::CloudInstanceReference>, Error> List(std::string_view) override {
    ++calls;
    return answer;
  }
  // Completion reaches only List; the other operations return an error.
  std::expected<models::CloudInstance, Error> Create(std::string_view, const models::CloudInstancePublicCreate&) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<std::optional<models::Object>, Error> Delete(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::CloudInstance, Error> Describe(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  clouds::CloudsRead GetClouds(const std::vector<models::CloudInstanceReference>&) override { return {}; }
  std::expected<std::string, Error> GetKCN(std::string_view) override { return std::unexpected(Error("unused")); }
  std::expected<std::vector<std::optional<models::CloudRegion>>, Error> GetRegions(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<std::optional<models::StorageTypes>, Error> GetStorageTypes(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<void, Error> Valid(std::string_view) override { return std::unexpected(Error("unused")); }
};

// Either field can be left empty, to test how candidates treat missing IDs and names.
models::CloudInstanceReference Ref(std::optional<std::string> id, std::optional<std::string> name) {
  models::CloudInstanceReference r;
  r.CloudInstanceID = std::move(id);
  r.Name = std::move(name);
  return r;
}

TEST(CloudsCompletion, IDsWithTheirNamesKeptForAWhile) {
  auto fake = std::make_shared<ListOnlyClouds>();
  // clouds::Service is process-wide, so the test installs the fake and puts the saved service back
  // at its end.
  auto saved = clouds::Service;
  clouds::Service = fake;
  platform::cli::Command cmd("describe");

  // A failing List gives no candidates but keeps the no-file directive, so the shell does not
  // offer file names instead.
  fake->answer = std::unexpected(Error("down"));
  auto got = ValidArgsClouds(cmd, {}, "");
  EXPECT_TRUE(got.candidates.empty());
  EXPECT_EQ(got.directive, kShellCompDirectiveNoFileComp);

  // Only references with a non-empty ID become candidates. "ci-1" gets its name after a tab as the
  // description, and "ci-2" stands alone because it has no name. The null and empty IDs are
  // dropped. The "ignored" argument and the "c" prefix do not filter the list.
  fake->answer = std::vector{Ref("ci-1", "one"), Ref("ci-2", std::nullopt), Ref(std::nullopt, "lost"), Ref("", "x")};
  got = ValidArgsClouds(cmd, {"ignored"}, "c");
  EXPECT_THAT(got.candidates, ElementsAre("ci-1\tone", "ci-2"));
  EXPECT_EQ(got.directive, kShellCompDirectiveNoFileComp);
  // Two calls show that the failed first fetch left nothing cached.
  EXPECT_EQ(fake->calls, 2);  // the failure kept nothing

  // A fetch would return this empty list. Getting the old list back, with calls still at 2, shows
  // the third completion came from the cache.
  fake->answer = std::vector<models::CloudInstanceReference>{};
  EXPECT_THAT(ValidArgsClouds(cmd, {}, "").candidates, ElementsAre("ci-1\tone", "ci-2"));
  EXPECT_EQ(fake->calls, 2);
  clouds::Service = saved;
}

TEST(ProviderCache, KeepsAnAnswerThirtySecondsAndEmptyOnesOnlyWhenAsked) {
  // The clock lambda reads now by reference, so each += below moves the cache's time by an exact
  // amount.
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
  auto clock = [&] { return now; };
  int fetches = 0;
  std::vector<std::string> answer = {"a"};
  auto fetch = [&]() -> std::optional<std::vector<std::string>> {
    ++fetches;
    return answer;
  };

  // false: an empty answer is not kept, so the next Get fetches again.
  ProviderCache cache(false, clock);
  EXPECT_THAT(cache.Get(fetch), ElementsAre("a"));
  now += std::chrono::seconds(29);
  answer = {"b"};
  EXPECT_THAT(cache.Get(fetch), ElementsAre("a"));
  EXPECT_EQ(fetches, 1);
  now += std::chrono::seconds(1);  // 30 seconds: fetched again
  EXPECT_THAT(cache.Get(fetch), ElementsAre("b"));
  EXPECT_EQ(fetches, 2);

  // Another 30 seconds makes the "b" entry stale. Each Get fetches an empty answer, and nothing is
  // kept, so fetches goes from 2 to 4.
  answer = {};
  now += std::chrono::seconds(30);
  EXPECT_TRUE(cache.Get(fetch).empty());
  EXPECT_TRUE(cache.Get(fetch).empty());
  EXPECT_EQ(fetches, 4);  // an empty answer is asked again

  // true keeps an empty answer: two Gets cost one fetch, and the count goes from 4 to 5.
  ProviderCache keepsEmpty(true, clock);
  EXPECT_TRUE(keepsEmpty.Get(fetch).empty());
  EXPECT_TRUE(keepsEmpty.Get(fetch).empty());
  EXPECT_EQ(fetches, 5);
}

}  // namespace
}  // namespace quorva::util::completion

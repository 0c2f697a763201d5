// The completion providers' caches (with a clock the test moves) and their candidates, over a
// fake cloud-instance service that counts its calls.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "quorva/util/completion/clouds.h"
#include "quorva/util/completion/storage_types.h"

namespace {

using namespace std::chrono_literals;
using quorva::Error;
using quorva::util::completion::CachedList;
using quorva::util::completion::CloudsFetch;
using quorva::util::completion::Offer;
using quorva::util::completion::StorageTypesFetch;
using Time = std::chrono::steady_clock::time_point;

// Each answer is a settable field, so a test picks success, an empty answer or failure. The
// counters record how often List, Describe and GetStorageTypes ran.
class FakeClouds final : public quorva::clouds::Clouds {
 public:
  int listCalls = 0, describeCalls = 0, typesCalls = 0;
  // The account passed to the latest List. It shows the fetch uses the account callable it was
  // built with.
  std::string lastAccount;
  // Defaults are an empty list, a default CloudInstance and an empty StorageTypes map. Tests then
  // edit only what they need, in place, through -> and **.
  std::expected<std::vector<models::CloudInstanceReference>, Error> list =
      std::vector<models::CloudInstanceReference>{};
  std::expected<models::CloudInstance, Error> cloud = models::CloudInstance{};
  std::expected<std::optional<models::StorageTypes>, Error> types = models::StorageTypes{};

  std::expected<std::vector<models::CloudInstanceReference>, Error> List(
      std::string_view accountID) override {
    ++listCalls;
    lastAccount = accountID;
    return list;
  }
  std::expected<models::CloudInstance, Error> Describe(std::string_view) override {
    ++describeCalls;
    return cloud;
  }
  std::expected<std::optional<models::StorageTypes>, Error> GetStorageTypes(std::string_view) override {
    ++typesCalls;
    return types;
  }
  std::expected<models::CloudInstance, Error> Create(std::string_view,
                                                     const models::CloudInstancePublicCreate&) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<std::optional<models::Object>, Error> Delete(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  quorva::clouds::CloudsRead GetClouds(const std::vector<models::CloudInstanceReference>&) override {
    return {};
  }
  std::expected<std::string, Error> GetKCN(std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<std::vector<std::optional<models::CloudRegion>>, Error> GetRegions(
      std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<void, Error> Valid(std::string_view) override { return std::unexpected(Error("unused")); }
};

class FakeConfigure final : public quorva::config::Configure {
 public:
  // Resetting this makes GetCloudID fail, which the no-cloud-instance case below depends on.
  std::optional<std::string> cloudID = "cloud-1";
  std::expected<std::string, Error> GetAccountID() override { return "acct-1"; }
  std::expected<std::string, Error> GetCloudID() override {
    if (cloudID) return *cloudID;
    return std::unexpected(Error("cloud-instance is not set"));
  }
  // Returns an empty string when the cloud ID is unset, where the production method's behaviour is
  // not shown.
  std::string MustGetCloudID() override { return cloudID.value_or(""); }
  std::expected<std::string, Error> SetAccountID(std::string_view) override { return ""; }
  std::expected<std::string, Error> SetCloudID(std::string_view) override { return ""; }
};

models::CloudInstanceReference Ref(std::optional<std::string> id, std::optional<std::string> name) {
  models::CloudInstanceReference r;
  r.CloudInstanceID = std::move(id);
  r.Name = std::move(name);
  return r;
}

// State is optional so that entries without one can be tested.
models::StorageType Type(std::string type, std::optional<std::string> state, bool isDefault = false) {
  models::StorageType t;
  t.Type = std::move(type);
  t.State = std::move(state);
  t.Default = isDefault;
  return t;
}

// A clock that only moves when the test moves it.
struct TestClock {
  // The clock starts at 1000 hours past the epoch. Get returns a callable that reads now through
  // this, so the TestClock must outlive any cache holding that callable.
  Time now{std::chrono::hours(1000)};
  quorva::util::completion::Clock Get() {
    return [this] { return now; };
  }
};

TEST(CompletionCache, ReusesAnAnswerForLessThanThirtySeconds) {
  FakeClouds clouds;
  clouds.list = std::vector{Ref("c-1", "one")};
  TestClock clock;
  CachedList cache(CloudsFetch([] { return "acct-1"; }, clouds), false, clock.Get());

  // The first Get fetches and stores "c-1" with its name after a tab. Just under 30 seconds later
  // the stored copy is returned without a second List.
  EXPECT_EQ(cache.Get(), std::vector<std::string>{"c-1\tone"});
  clock.now += 30s - 1ns;
  EXPECT_EQ(cache.Get(), std::vector<std::string>{"c-1\tone"});
  EXPECT_EQ(clouds.listCalls, 1);
  clock.now += 1ns;  // exactly 30 seconds: fetched again
  clouds.list = std::vector{Ref("c-2", std::nullopt)};
  EXPECT_EQ(cache.Get(), std::vector<std::string>{"c-2"});
  EXPECT_EQ(clouds.listCalls, 2);
  // The callable's "acct-1" is what reached List.
  EXPECT_EQ(clouds.lastAccount, "acct-1");
}

TEST(CompletionCache, EmptyAnswersAndFailuresAreFetchedAgain) {
  FakeClouds clouds;
  TestClock clock;
  CachedList cache(CloudsFetch([] { return "acct-1"; }, clouds), false, clock.Get());
  // The default list is empty. It is not kept, so both Gets fetch and listCalls reaches 2.
  EXPECT_TRUE(cache.Get().empty());
  EXPECT_TRUE(cache.Get().empty());
  EXPECT_EQ(clouds.listCalls, 2);

  // A failure is not kept either. The success right after it is fetched and returned at once,
  // bringing the calls to 4.
  clouds.list = std::unexpected(Error("unable to reach the service"));
  EXPECT_TRUE(cache.Get().empty());
  clouds.list = std::vector{Ref("c-1", std::nullopt)};
  EXPECT_EQ(cache.Get(), std::vector<std::string>{"c-1"});
  EXPECT_EQ(clouds.listCalls, 4);

  // A failure after a good answer leaves that answer in place once it is old.
  clock.now += 31s;
  // After 31 seconds the stale entry is fetched again. With the fetch failing, Get returns empty
  // rather than the earlier "c-1", and listCalls is 5.
  clouds.list = std::unexpected(Error("down"));
  EXPECT_TRUE(cache.Get().empty());
  EXPECT_EQ(clouds.listCalls, 5);
}

TEST(CompletionCache, TheStorageTypeProviderReusesAnEmptyAnswer) {
  FakeClouds clouds;
  FakeConfigure configure;
  // The default types map is empty, so no region finds an entry.
  clouds.cloud->Region = "europe-west";  // not in the map: no types
  TestClock clock;
  // true keeps this empty answer. The second Get calls neither Describe nor GetStorageTypes, and
  // 30 seconds later both are called again, so describeCalls is 2.
  CachedList cache(StorageTypesFetch(configure, clouds), true, clock.Get());
  EXPECT_TRUE(cache.Get().empty());
  EXPECT_TRUE(cache.Get().empty());
  EXPECT_EQ(clouds.describeCalls, 1);
  EXPECT_EQ(clouds.typesCalls, 1);
  clock.now += 30s;
  EXPECT_TRUE(cache.Get().empty());
  EXPECT_EQ(clouds.describeCalls, 2);
}

// Four threads call Get on one cache while the fetch tracks how many callers are inside it at
// once. most staying at 1 shows fetches do not overlap.
TEST(CompletionCache, OneCallerAtATime) {
  std::atomic<int> inside = 0, most = 0, calls = 0;
  // Built with only the fetch, so the other constructor arguments take their defaults.
  CachedList cache([&]() -> std::optional<std::vector<quorva::util::completion::Candidate>> {
    most = std::max(most.load(), ++inside);
    std::this_thread::sleep_for(5ms);
    --inside;
    ++calls;
    return std::vector<quorva::util::completion::Candidate>{{"x"}};
  });
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&] { EXPECT_EQ(cache.Get(), std::vector<std::string>{"x"}); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(most, 1);
  EXPECT_EQ(calls, 1);  // the later callers found the first one's answer
}

// Candidates follow the list's order. The form is ID, tab, name, with the name left off when it is
// empty or missing. Null and empty IDs are dropped, and a colon stays as it is in both fields.
TEST(CloudCandidates, IDWithTheNameAsDescriptionSkippingEntriesWithoutID) {
  FakeClouds clouds;
  clouds.list = std::vector{Ref("c-1", "one"), Ref(std::nullopt, "no id"), Ref("", "empty id"),
                            Ref("c-2", ""),    Ref("c-3", std::nullopt),   Ref("c:4", "with: colon")};
  CachedList cache(CloudsFetch([] { return "acct-1"; }, clouds));
  auto offered = Offer(cache);
  EXPECT_EQ(offered.candidates, (std::vector<std::string>{"c-1\tone", "c-2", "c-3", "c:4\twith: colon"}));
  // Offer pairs the candidates with the directive that turns off file completion.
  EXPECT_EQ(offered.directive, platform::cli::kCompleteNoFiles);
}

TEST(StorageTypeCandidates, ActiveTypesOfTheCloudsRegion) {
  FakeClouds clouds;
  FakeConfigure configure;
  // The region "us-east1" finds its types under the key "us-east".
  clouds.cloud->Region = "us-east1";
  (**clouds.types)["us-east"] = models::RegionStorageTypes{
      Type("standard", "active"), Type("ssd", "active", true), Type("old", "inactive"),
      Type("nostate", std::nullopt), Type("cased", "Active")};
  CachedList cache(StorageTypesFetch(configure, clouds), true);
  // Only the exact state "active" passes: "inactive", "Active" and a missing state are dropped.
  // ssd comes first even though the map lists standard before it.
  EXPECT_EQ(cache.Get(), (std::vector<std::string>{"ssd", "standard"}));
}

TEST(StorageTypeCandidates, NothingWithoutCloudRegionOrAnswer) {
  struct Case {
    const char* name;
    std::function<void(FakeClouds&, FakeConfigure&)> arrange;
    int describeCalls;
  };
  // Each case breaks one step of the fetch, and describeCalls shows where the chain stops. With no
  // cloud ID, Describe is never reached; every other case calls it once. All cases give no
  // candidates.
  const std::vector<Case> cases = {
      {"no cloud instance configured", [](FakeClouds&, FakeConfigure& c) { c.cloudID.reset(); }, 0},
      {"describe fails", [](FakeClouds& s, FakeConfigure&) { s.cloud = std::unexpected(Error("gone")); }, 1},
      {"types fail", [](FakeClouds& s, FakeConfigure&) { s.types = std::unexpected(Error("down")); }, 1},
      {"no region", [](FakeClouds& s, FakeConfigure&) { s.cloud->Region.reset(); }, 1},
      {"empty region", [](FakeClouds& s, FakeConfigure&) { s.cloud->Region = ""; }, 1},
      {"an answer without types", [](FakeClouds& s, FakeConfigure&) { s.types = std::nullopt; }, 1},
  };
  for (const auto& c : cases) {
    // Fresh fakes for each case keep the counters apart. This baseline would yield "ssd", so an
    // empty result comes only from the case's change.
    FakeClouds clouds;
    FakeConfigure configure;
    clouds.cloud->Region = "us-east";
    (**clouds.types)["us-east"] = models::RegionStorageTypes{Type("ssd", "active")};
    c.arrange(clouds, configure);
    CachedList cache(StorageTypesFetch(configure, clouds), true);
    EXPECT_TRUE(cache.Get().empty()) << c.name;
    EXPECT_EQ(clouds.describeCalls, c.describeCalls) << c.name;
  }
}

}  // namespace

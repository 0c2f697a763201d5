// Completion of private-connection names: the candidates, and the cache of the last answer.

#include <gtest/gtest.h>

#include "quorva/cmd/private_connections/valid_args.h"
#include "quorva/private_connections/private_connections.h"

namespace quorva::cmd::private_connections {
namespace {

namespace svc = quorva::private_connections;
using Clock = std::chrono::steady_clock;

// A service that answers List with what the test says and counts the calls.
class CountingService final : public svc::PrivateConnections {
 public:
  // Checks ValidArgsPrivateConnections, which offers connection names from the installed service
  // and keeps them in a CandidateCache. The fixture swaps svc::Service for a CountingService and
  // installs a cache whose clock is the test's own now. TearDown restores both, so time moves only
  // when a test changes now. lists counts List calls, which shows when the cache answered instead
  // of the service.
  std::expected<std::vector<svc::PrivateConnection>, Error> answer;
  int lists = 0;

  std::expected<svc::PrivateConnection, Error> Describe(const std::string&) override { return {}; }
  std::expected<std::vector<svc::PrivateConnection>, Error> List() override {
    ++lists;
    return answer;
  }
  std::expected<svc::PrivateConnection, Error> Update(const std::string&,
                                                      const models::PrivateConnectionUpdate&) override {
    return {};
  }
};

class PrivateConnectionNames : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = svc::Service;
    svc::Service = service;
    // TearDown clears this pointer before the fixture, and the cache inside it, is destroyed.
    SetPrivateConnectionsCache(&cache);
  }
  void TearDown() override {
    SetPrivateConnectionsCache(nullptr);
    svc::Service = saved;
  }
  std::vector<std::string> Complete() {
    platform::cli::Command cmd("describe");
    auto got = ValidArgsPrivateConnections(cmd, {"ignored"}, "ignored");
    // Every completion must also ask for no file completion. The arguments and partial word given
    // do not narrow the candidates in these tests.
    EXPECT_EQ(got.directive, kNoFileComp);
    return got.candidates;
  }
  static std::vector<svc::PrivateConnection> Named(std::vector<std::string> names) {
    std::vector<svc::PrivateConnection> list;
    for (auto& n : names) {
      svc::PrivateConnection c;
      c.ID = "id-" + n;
      c.Name = n;
      list.push_back(std::move(c));
    }
    return list;
  }

  Clock::time_point now{};
  // The clock lambda reads now through this, so later changes to now take effect.
  CandidateCache cache{[this] { return now; }};
  std::shared_ptr<CountingService> service = std::make_shared<CountingService>();
  std::shared_ptr<svc::PrivateConnections> saved;
};

TEST_F(PrivateConnectionNames, EveryNameInTheServicesOrder) {
  service->answer = Named({"b", "", "a c"});
  EXPECT_EQ(Complete(), (std::vector<std::string>{"b", "", "a c"}));
}

TEST_F(PrivateConnectionNames, TheLastAnswerIsKeptFor30Seconds) {
  service->answer = Named({"one"});
  EXPECT_EQ(Complete(), std::vector<std::string>{"one"});
  service->answer = Named({"two"});
  // At 29 seconds the kept "one" is still served without a List call. At 30 seconds it has
  // expired, so an answer is kept for under 30 seconds.
  now += std::chrono::seconds(29);
  EXPECT_EQ(Complete(), std::vector<std::string>{"one"});
  EXPECT_EQ(service->lists, 1);
  now += std::chrono::seconds(1);
  EXPECT_EQ(Complete(), std::vector<std::string>{"two"});
  EXPECT_EQ(service->lists, 2);
}

TEST_F(PrivateConnectionNames, EmptyAnswersAndFailuresAreAskedAgain) {
  service->answer = Named({});
  EXPECT_TRUE(Complete().empty());
  service->answer = std::unexpected(Error("down"));
  EXPECT_TRUE(Complete().empty());
  service->answer = Named({"x"});
  EXPECT_EQ(Complete(), std::vector<std::string>{"x"});
  // Neither the empty answer nor the failure was kept, so each of the three completions called
  // List.
  EXPECT_EQ(service->lists, 3);
  // A failure after a good answer leaves the kept list alone.
  service->answer = std::unexpected(Error("down"));
  // After 31 seconds the kept list is stale and List fails, so nothing is offered. Moving the
  // clock back shows that the failure did not throw away the kept "x".
  now += std::chrono::seconds(31);
  EXPECT_TRUE(Complete().empty());
  now -= std::chrono::seconds(31);
  EXPECT_EQ(Complete(), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace quorva::cmd::private_connections

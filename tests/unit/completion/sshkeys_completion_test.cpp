// Completion of SSH-key names: the candidates of the fetch and its cache.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quorva/util/completion/sshkeys.h"

namespace quorva::util::completion {
namespace {

using ::testing::ElementsAre;

// An SSH-key service whose List answers what the test sets, counting the calls.
class ListOnlySSHkeys final : public sshkeys::SSHkeys {
 public:
  std::expected<std::vector<models::SSHKey>, Error> answer;
  int calls = 0;
  std::string lastAccount;

  std::expected<std::vector<models::SSHKey>, Error> List(std::string_view accountID) override {
    ++calls;
    lastAccount = accountID;
    return answer;
  }
  std::expected<models::SSHKey, Error> Create(const models::SSHKey&, std::string_view) override {
    return Unused();
  }
  std::expected<void, Error> Delete(std::string_view, std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::SSHKey, Error> Describe(std::string_view, std::string_view) override {
    return Unused();
  }
  std::expected<models::SSHKey, Error> Get(std::string_view, std::string_view) override { return Unused(); }
  std::expected<models::SSHKey, Error> Update(std::string_view, const models::SSHKey&,
                                              std::string_view) override {
    return Unused();
  }
  std::expected<void, Error> Valid(std::string_view) override { return std::unexpected(Error("unused")); }

 private:
  static std::expected<models::SSHKey, Error> Unused() { return std::unexpected(Error("unused")); }
};

models::SSHKey Named(std::optional<std::string> name) {
  models::SSHKey k;
  k.Name = std::move(name);
  return k;
}

TEST(SSHKeysCompletion, NamesOfTheAccountsKeysKeptForAWhile) {
  ListOnlySSHkeys service;
  CachedList list(SSHKeysFetch([] { return std::string("acct-1"); }, service));

  // A failure offers nothing and keeps nothing.
  service.answer = std::unexpected(Error("down"));
  EXPECT_TRUE(Offer(list).candidates.empty());

  service.answer = std::vector<models::SSHKey>{Named("k1"), Named(std::nullopt), Named(""), Named("my key")};
  EXPECT_THAT(Offer(list).candidates, ElementsAre("k1", "my key"));
  // The second call within 30 seconds is answered from the cache.
  EXPECT_THAT(Offer(list).candidates, ElementsAre("k1", "my key"));
  EXPECT_EQ(service.calls, 2);
  EXPECT_EQ(service.lastAccount, "acct-1");
}

}  // namespace
}  // namespace quorva::util::completion

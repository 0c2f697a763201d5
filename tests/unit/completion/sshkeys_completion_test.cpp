// Completion of SSH-key names.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quorva/sshkeys/sshkeys.h"
#include "quorva/util/completion/cache.h"
#include "quorva/util/completion/sshkeys.h"

namespace quorva::util::completion {
namespace {

using ::testing::ElementsAre;

// An SSH-key service whose List answers what the test sets, counting the calls.
class ListOnlySSHkeys final : public sshkeys::SSHkeys {
 public:
  std::expected<std::vector<models::SSHKey>, Error> answer;
  int calls = 0;

  std::expected<std::vector<models::SSHKey>, Error> List(std::string_view) override {
    ++calls;
    return answer;
  }
  std::expected<models::SSHKey, Error> Create(const models::SSHKey&, std::string_view) override { return Unused(); }
  std::expected<void, Error> Delete(std::string_view, std::string_view) override {
    return std::unexpected(Error("unused"));
  }
  std::expected<models::SSHKey, Error> Describe(std::string_view, std::string_view) override { return Unused(); }
  std::expected<models::SSHKey, Error> Get(std::string_view, std::string_view) override { return Unused(); }
  std::expected<models::SSHKey, Error> Update(std::string_view, const models::SSHKey&, std::string_view) override {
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
  auto fake = std::make_shared<ListOnlySSHkeys>();
  auto saved = sshkeys::Service;
  sshkeys::Service = fake;
  platform::cli::Command cmd("describe");

  // A failure offers nothing and keeps nothing.
  fake->answer = std::unexpected(Error("down"));
  auto got = ValidArgsSSHKeys(cmd, {}, "");
  EXPECT_TRUE(got.candidates.empty());
  EXPECT_EQ(got.directive, kShellCompDirectiveNoFileComp);

  fake->answer = std::vector<models::SSHKey>{Named("k1"), Named(std::nullopt), Named(""), Named("my key")};
  got = ValidArgsSSHKeys(cmd, {}, "m");
  EXPECT_THAT(got.candidates, ElementsAre("k1", "my key"));
  EXPECT_EQ(got.directive, kShellCompDirectiveNoFileComp);
  // The second call within 30 seconds is answered from the cache.
  got = ValidArgsSSHKeys(cmd, {}, "");
  EXPECT_THAT(got.candidates, ElementsAre("k1", "my key"));
  EXPECT_EQ(fake->calls, 2);
  sshkeys::Service = saved;
}

}  // namespace
}  // namespace quorva::util::completion

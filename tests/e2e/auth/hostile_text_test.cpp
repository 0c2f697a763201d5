// Names and IDs from the service, and the flags as the user typed them, are shown on one line in
// the sign-ins' lines and prompts: none can act on the terminal or start a line of its own.

#include "hostile_text.h"

#include "e2e/auth/login_fixture.h"

namespace quorva::testing {
namespace {

class HostileSignIn : public LoginTest {
 protected:
  std::string KeyFlag() { return KeyFile(google.KeyFile(Keys().goodPEM)).string(); }
  void Expect(const RunResult& r) {
    EXPECT_TRUE(Clean(r.out));
    EXPECT_TRUE(Clean(r.err));
    EXPECT_NE((r.out + r.err).find("\\x1b[2J"), std::string::npos) << r.out << r.err;
  }
};

TEST_F(HostileSignIn, TheAuthenticatedAsLineAndTheAccountPrompt) {
  fake.On("GET", "/auth/v1/info/user",
          {200, nlohmann::json(
                    {{"email", kHostile}, {"id", "u-1"}, {"memberOf", {kHostile, "acc-1"}}, {"name", "R"}})
                    .dump()});
  RunResult r = Login({"-s", KeyFlag()}, "1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("You have authenticated as:\n\n\ta\\x1b[2J"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  [0]: a\\x1b[2J\\x1b]0;owned\\a\\r\\n[error] fake\\u009b\\x7f\n  [1]: acc-1\n"),
            std::string::npos)
      << r.out;
  Expect(r);
}

TEST_F(HostileSignIn, TheAccountFlagAsTypedAndTheMemberships) {
  fake.On("GET", "/auth/v1/info/user",
          {200, nlohmann::json({{"email", "r@example.com"}, {"memberOf", {kHostile, "acc-1"}}, {"name", "R"}})
                    .dump()});
  RunResult r = Login({"-s", KeyFlag(), "-a", "nosuch\r\n[error] fake"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(
      r.err.find("[error] You specified --account of nosuch\\r\\n[error] fake but you are only a member "
                 "of the following:\n\n\t- a\\x1b[2J"),
      std::string::npos)
      << r.err;
  Expect(r);
}

TEST_F(HostileSignIn, TheCloudPromptAndTheCloudInstanceFlag) {
  Account("acc-1", {{"cloud-1", kHostile}, {"cloud-2", "Two"}});
  RunResult prompted = Login({"-s", KeyFlag()}, "1\n");
  EXPECT_EQ(prompted.status, 0) << prompted.err;
  EXPECT_NE(prompted.out.find("  [0]: a\\x1b[2J"), std::string::npos) << prompted.out;
  EXPECT_NE(prompted.out.find("[error] fake\\u009b\\x7f (cloud-1)\n  [1]: Two (cloud-2)\n"),
            std::string::npos)
      << prompted.out;
  Expect(prompted);

  RunResult named = Login({"-s", KeyFlag(), "-c", "nosuch\n[error] fake"});
  EXPECT_EQ(named.status, 1);
  EXPECT_NE(
      named.err.find("You specified --cloudInstance of nosuch\\n[error] fake but the only ones available "
                     "to you are:\n\n\t- a\\x1b[2J"),
      std::string::npos)
      << named.err;
  Expect(named);
}

}  // namespace
}  // namespace quorva::testing

// `config set cloud` and `config set account` through the binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "signed_in.h"

namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Account t-1 with cloud c-old is stored. AccountClouds registers t-1's listing with c-1 and c-2,
// which the refusal messages name as the possible values.
class ConfigSetCloud : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-old"}});
    AccountClouds("t-1", {{"c-1", "one"}, {"c-2", "two"}});
  }
};

// One describe request checks the ID. On success only cloudid changes and tenantid is kept.
TEST_F(ConfigSetCloud, AReachableCloudIsStored) {
  fake.On("GET", "/quorva/v1/cloud-instances/c-2", {200, R"({"cloudInstanceID":"c-2"})"});
  RunResult r = sb.Run({"config", "set", "cloud", "c-2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Config()["core"], nlohmann::json({{"tenantid", "t-1"}, {"cloudid", "c-2"}}));
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_EQ(fake.LastRequest().method, "GET");
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");
}

TEST_F(ConfigSetCloud, AnUnusableCloudShowsTheAccountsClouds) {
  const std::string text =
      "[error] Error: cannot set \"c-9\" Cloud ID in config.\n For \"t-1\" account ID, \"c-9\" CloudID value "
      "is not "
      "valid.\n Possible values for CloudID are: \"c-1,c-2\".\n";
  // Why the ID is refused is not shown: a 404 and a 500 alike.
  for (CannedAnswer answer : {CannedAnswer{404, R"({"description":"not found here"})"},
                              CannedAnswer{500, R"({"description":"service down"})"}}) {
    // Whatever the status, c-9 is refused with the account's cloud list, and the stored cloud
    // stays c-old.
    fake.On("GET", "/quorva/v1/cloud-instances/c-9", answer);
    RunResult r = sb.Run({"config", "set", "cloud", "c-9"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, text) << answer.status;
    EXPECT_EQ(Config()["core"]["cloudid"], "c-old");
  }
  // The account's listing fails too: its own error is shown.
  fake.On("GET", "/quorva/v1/tenants/t-1", {403, R"({"message":"not your account"})"});
  // Once the account's own listing fails with 403, its message replaces the list of possible
  // values.
  RunResult r = sb.Run({"config", "set", "cloud", "c-9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] Error: cannot set \"c-9\" Cloud ID in config.\n Error while retrieving valid Account:\n "
            "not your "
            "account\n");
  EXPECT_EQ(Config()["core"]["cloudid"], "c-old");
}

TEST_F(ConfigSetCloud, WithoutAUsableSignInNothingIsStored) {
  const std::string start =
      "[error] Error: cannot set \"c-1\" Cloud ID in config.\n Error while retrieving valid bearer token:\n "
      "Unable to "
      "get Access Token from \"credentials\" File:\n ";
  // An expired token whose renewal is refused.
  sb.WriteFile("quorva/credentials",
               quorva::testing::credfile::Credentials(
                   "at-old", "Bearer", "rt-1", std::chrono::system_clock::now() - std::chrono::hours(2)));
  // The token is expired and its renewal gets a 400, so the error ends with the refresh failure.
  fake.On("POST", "/auth/v1/token", {400, R"({"description":"refresh token revoked"})"});
  RunResult r = sb.Run({"config", "set", "cloud", "c-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, StartsWith(start + "Unable to refresh token: "));
  // Every recorded request went to the token endpoint, so the cloud was never described.
  for (const auto& req : fake.Requests()) EXPECT_EQ(req.target, "/auth/v1/token");

  SignOut();
  fake.Clear();
  // With no credentials at all, the command fails without sending any request.
  r = sb.Run({"config", "set", "cloud", "c-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            start +
                "Auth credentials are missing: try to get new credentials by performing authentication "
                "steps.\n");
  EXPECT_TRUE(fake.Requests().empty());
  EXPECT_EQ(Config()["core"]["cloudid"], "c-old");
}

// A missing cloud ID and an extra account ID are both refused before any request is sent.
TEST_F(ConfigSetCloud, WrongArguments) {
  RunResult r = sb.Run({"config", "set", "cloud"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              StartsWith("Error: required argument not set:\n- CloudID\n\nTo help determie the arguments to "
                         "pass use the following command:\n- quorva compute clouds list\n"));
  r = sb.Run({"config", "set", "account", "t-1", "t-2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              StartsWith("Error: provided too many arguments.  You must provide exactly 1:\n- AccountID\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(ConfigSetCloud, UnwritableConfig) {
  // Root ignores mode bits, so the read-only folder would not block the write.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  fake.On("GET", "/quorva/v1/cloud-instances/c-2", {200, R"({"cloudInstanceID":"c-2"})"});
  const std::string config = sb.ReadFile("quorva/config.json");
  // Mode 0500 leaves the app folder unwritable, so the new config cannot be stored.
  ASSERT_EQ(chmod(sb.appDir().c_str(), 0500), 0);
  RunResult r = sb.Run({"config", "set", "cloud", "c-2"});
  // Restored at once, before the checks, so that a failing EXPECT still leaves the sandbox
  // writable.
  chmod(sb.appDir().c_str(), 0700);
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("[error] Error while setting core.cloudID to \"c-2\" into config:\n "));
  // The config must be byte for byte as before, with no partial write.
  EXPECT_EQ(sb.ReadFile("quorva/config.json"), config);
}

// A change that cannot take its lock is refused like one that cannot be written.
TEST_F(ConfigSetCloud, AChangeThatCannotBeLockedIsRefused) {
  fake.On("GET", "/quorva/v1/cloud-instances/c-2", {200, R"({"cloudInstanceID":"c-2"})"});
  const std::string config = sb.ReadFile("quorva/config.json");
  // A directory at the lock file's path makes opening the lock fail, so the change is refused.
  std::filesystem::create_directory(sb.appDir() / "config.json.lock");
  RunResult r = sb.Run({"config", "set", "cloud", "c-2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              HasSubstr("[error] Error while setting core.cloudID to \"c-2\" into config:\n cannot open the "
                        "lock file "));
  EXPECT_EQ(sb.ReadFile("quorva/config.json"), config);
}

// Account t-1 with cloud c-old is stored. Core builds the expected core section from an account
// and a cloud.
class ConfigSetAccount : public quorva::testing::SignedIn {
 protected:
  void SetUp() override {
    SignedIn::SetUp();
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-old"}});
  }
  nlohmann::json Core(const std::string& account, const std::string& cloud) {
    return {{"tenantid", account}, {"cloudid", cloud}};
  }
};

// t-9 is not among the signed-in user's accounts t-1 and t-2. After sign-out the user and the
// account list are both empty, so even t-1 is refused.
TEST_F(ConfigSetAccount, NotAMemberOfTheAccount) {
  RunResult r = sb.Run({"config", "set", "account", "t-9"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] Error: cannot set \"t-9\" account ID in config.\n For \"Ann\" User, \"t-9\" account ID "
            "value is "
            "not valid.\n Possible values for account ID are: \"t-1,t-2\".\n");
  // Nobody signed in: no user and no accounts.
  SignOut();
  r = sb.Run({"config", "set", "account", "t-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] Error: cannot set \"t-1\" account ID in config.\n For \"\" User, \"t-1\" account ID "
            "value is not "
            "valid.\n Possible values for account ID are: \"\".\n");
  EXPECT_EQ(Config()["core"], Core("t-1", "c-old"));
  // Neither run sent a request: membership is judged without the service.
  EXPECT_TRUE(fake.Requests().empty());
}

// A change that cannot be stored fails with its error's lines kept, whichever setting it changes.
TEST_F(ConfigSetAccount, AChangeThatCannotBeStoredKeepsTheLinesOfItsError) {
  // t-2 has one cloud, so the account change gets past choosing a cloud and reaches the write that
  // fails on the lock.
  AccountClouds("t-2", {{"c-2", "two"}});
  std::filesystem::create_directory(sb.appDir() / "config.json.lock");
  // The lock failure follows a newline and a space, and it names the lock's full path.
  const std::string lockFailure = " cannot open the lock file " + (sb.appDir() / "config.json.lock").string();
  struct Row {
    std::vector<std::string> words;
    std::string err;
  };
  const std::vector<Row> rows = {
      {{"config", "set", "account", "t-2"},
       "[error] Error while setting core.tenantID to \"t-2\" into config:\n" + lockFailure},
      {{"config", "feature", "enable", "spp"},
       "[error] Failed to enable feature spp: Error while setting features.spp to \"true\" into config:\n" +
           lockFailure},
  };
  for (const Row& row : rows) {
    RunResult r = sb.Run(row.words);
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, StartsWith(row.err)) << row.words.front();
    // The error must use real line breaks, never the two characters backslash and n.
    EXPECT_EQ(r.err.find("\\n"), std::string::npos) << r.err;
  }
  EXPECT_EQ(Config()["core"], Core("t-1", "c-old"));
}

// The "0\n" input would pick the first cloud if a prompt were shown; an empty stdout shows that
// none was. "c-3" is c-1's name and c-3's ID, and the ID wins. "two" names both c-2 and c-4, and
// c-2, listed first, is stored.
TEST_F(ConfigSetAccount, TheNamedCloudIsStoredWithoutAsking) {
  AccountClouds("t-2", {{"c-1", "c-3"}, {"c-2", "two"}, {"c-3", "three"}, {"c-4", "two"}});
  struct Case {
    std::string named, stored;
  } cases[] = {{"two", "c-2"}, {"c-3", "c-3"}, {"three", "c-3"}};  // an ID wins over a name
  for (const Case& c : cases) {
    RunResult r = sb.Run({"config", "set", "account", "t-2", "--cloudInstance", c.named}, "0\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Config()["core"], Core("t-2", c.stored)) << c.named;
  }
  EXPECT_EQ(fake.LastRequest().target, "/quorva/v1/tenants/t-2");
  EXPECT_EQ(*fake.LastRequest().Header("Authorization"), "Bearer at-1");

  // Names match case-sensitively, so "Two" matches nothing. The error lists each cloud as name
  // (ID), in listing order.
  RunResult r = sb.Run({"config", "set", "account", "t-2", "-c", "Two"});
  EXPECT_EQ(r.status, 1);
  const std::string text =
      "You specified --cloudInstance of Two but the only ones available to you are:\n\n\t- c-3 (c-1)\n\t- "
      "two "
      "(c-2)\n\t- three (c-3)\n\t- two (c-4)\n";
  EXPECT_EQ(r.err,
            "[error] " + text + "\n[error] " + text + "\n");  // the selection's text, then the command's
}

TEST_F(ConfigSetAccount, TheOnlyCloudIsTakenAtOnce) {
  AccountClouds("t-2", {{"c-7", "seven"}});
  RunResult r = sb.Run({"config", "set", "account", "t-2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Config()["core"], Core("t-2", "c-7"));
}

// The input gives "3" and "-1" (out of range), "abc" (not a number), an empty line, and then "1",
// which picks c-2. The list is printed before each of the five reads.
TEST_F(ConfigSetAccount, TheUserPicksFromTheNumberedList) {
  AccountClouds("t-2", {{"c-1", "one"}, {"c-2", "two"}, {"c-3", "three"}});
  const std::string list =
      "\nYou have in your Billing Account several clouds, which cloud would you like to use: \n"
      "  [0]: one (c-1)\n  [1]: two (c-2)\n  [2]: three (c-3)\n\n";
  RunResult r = sb.Run({"config", "set", "account", "t-2"}, "3\n-1\nabc\n\n1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, list + list + list + list + list);
  EXPECT_EQ(r.err,
            "[error] Selection is not in range [0-2]\n"
            "[error] Selection is not in range [0-2]\n"
            "[error] Unable to read console input selection: \"abc\" is not a whole number\n"
            "[error] Unable to read console input selection: no number was entered\n");
  EXPECT_EQ(Config()["core"], Core("t-2", "c-2"));

  // At the end of the input the choice fails once; the account stays stored, the cloud unchanged.
  for (const std::string& input : {std::string(""), std::string("7\n")}) {
    // The config is reset before each input, since the previous run stored t-2.
    WriteConfig({{"tenantID", "t-1"}, {"cloudID", "c-old"}});
    // "" ends at once, while "7\n" is first out of range and then ends. Both report end of input
    // twice, once from the selection and once from the command.
    r = sb.Run({"config", "set", "account", "t-2"}, input);
    EXPECT_EQ(r.status, 1);
    const std::string endText = "[error] Unable to read console input selection: end of input\n";
    EXPECT_TRUE(r.err.ends_with(endText + endText)) << r.err;
    EXPECT_EQ(Config()["core"], Core("t-2", "c-old"));
  }
}

// The listing's 500 description appears under two prefixes, and the whole text is printed twice.
TEST_F(ConfigSetAccount, TheAccountsCloudsCannotBeHad) {
  const std::string prefix = "Unable to get Clouds from \"t-2\" Billing Account:\n ";
  fake.On("GET", "/quorva/v1/tenants/t-2", {500, R"({"description":"tenant store down"})"});
  RunResult r = sb.Run({"config", "set", "account", "t-2"});
  EXPECT_EQ(r.status, 1);
  const std::string text =
      "[error] " + prefix + "Error while retrieving valid Account:\n tenant store down\n";
  EXPECT_EQ(r.err, text + text);

  // An empty listing gets its own message. In both cases t-2 is stored while the cloud stays
  // c-old.
  AccountClouds("t-2", {});
  r = sb.Run({"config", "set", "account", "t-2"});
  EXPECT_EQ(r.status, 1);
  const std::string none = "[error] Your account t-2 does not have access to any cloud instances.\n";
  EXPECT_EQ(r.err, none + none);
  EXPECT_EQ(Config()["core"], Core("t-2", "c-old"));
}

}  // namespace

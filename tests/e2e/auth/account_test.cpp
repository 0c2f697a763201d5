// The end of every sign-in: a still-valid sign-in kept, the billing account and the cloud instance
// taken from the flags or the numbered prompts, and the configuration shown.

#include "e2e/auth/login_fixture.h"

namespace quorva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Signed in once with the key file; every test then starts from that stored sign-in.
class SignedIn : public LoginTest {
 protected:
  // Every test starts already signed in with the good key, and recorded requests are cleared.
  // Expectations on fake then count only what the test itself does.
  void SetUp() override {
    LoginTest::SetUp();
    ASSERT_EQ(Login({"-s", KeyFile(google.KeyFile(Keys().goodPEM)).string()}).status, 0);
    fake.Clear();
  }
  // Makes the user a member of three accounts. Only acc-0 and acc-2 get a cloud instance, and the
  // sign-in is pinned to acc-0 with -a so no prompt runs.
  void ThreeAccounts() {
    User({"acc-0", "acc-1", "acc-2"});
    // Each of these accounts gets one instance, named "Cloud", whose ID is cloud-of- plus the
    // account ID.
    for (const char* id : {"acc-0", "acc-2"}) Account(id, {{std::string("cloud-of-") + id, "Cloud"}});
    ASSERT_EQ(Login({"-s", KeyFile(google.KeyFile(Keys().goodPEM)).string(), "-a", "acc-0"}).status, 0);
    fake.Clear();
  }
  // The prompt printed before each attempt, with indexes 0 to 2 for the three memberships.
  static constexpr const char* kAccountList =
      "\nYou are a member of more than one Billing Account, which account would you like to use: \n"
      "  [0]: acc-0\n  [1]: acc-1\n  [2]: acc-2\n\n";
};

TEST_F(SignedIn, AStillValidSignInIsKeptAndNothingIsAsked) {
  // The config is emptied, yet the expected output still shows acc-1 and cloud-1.
  WriteConfig(nlohmann::json::object());
  RunResult r = Login({});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      r.out,
      "Attention: quorva currently has a valid configuration for \"Robot\" user (\"" +
          google.expected.clientEmail +
          "\" mail)\n\n If you would like to login as a different user, please run:\n  quorva auth revoke\n  "
          "quorva auth login\n\nYou are successfully logged with the following configuration:\naccountID: "
          "acc-1\ncloudID: cloud-1\ncloudName: Cloud One\nregion: us-east1\n");
  // Only the tenant and cloud instance are read; no sign-in request is made.
  EXPECT_THAT(Calls(), ElementsAre("GET /quorva/v1/tenants/acc-1", "GET /quorva/v1/cloud-instances/cloud-1"));
  // The one exchange is the one from SetUp; keeping the sign-in adds none.
  EXPECT_EQ(google.Exchanges().size(), 1u);
  EXPECT_EQ(Core("tenantid"), "acc-1");
  EXPECT_EQ(Core("cloudid"), "cloud-1");
  ExpectNoSecrets(r);
}

TEST_F(SignedIn, AnArgumentIsRefusedBeforeAnythingRuns) {
  // Any positional argument fails with status 1 and no request.
  RunResult r = Login({"extra"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("provided too many arguments."));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(SignedIn, TheAccountIsChosenFromTheNumberedList) {
  ThreeAccounts();
  // Out of range both ways, not a number, then the second account.
  RunResult r = Login({}, "3\n-1\nabc\n1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string fourLists;
  for (int i = 0; i < 4; ++i) fourLists += kAccountList;
  EXPECT_THAT(r.out, HasSubstr(fourLists));
  EXPECT_THAT(r.err,
              HasSubstr("[error] Selection is not in range [0-2]\n[error] Selection is not in range [0-2]\n"
                        "[error] Unable to read console input selection: "));
  EXPECT_THAT(r.out, HasSubstr("accountID: acc-1\ncloudID: cloud-1\n"));
  EXPECT_EQ(Core("tenantid"), "acc-1");
  EXPECT_EQ(Core("cloudid"), "cloud-1");
}

TEST_F(SignedIn, ClosedInputEndsTheAccountChoice) {
  ThreeAccounts();
  WriteConfig({{"tenantid", "acc-0"}, {"cloudid", "cloud-of-acc-0"}});
  // Empty input ends at once. "9\n" fails the range check and then finds the input closed. Both
  // end with the manual-setup hint.
  for (const std::string input : {"", "9\n"}) {
    RunResult r = Login({}, input);
    EXPECT_EQ(r.status, 1) << input;
    EXPECT_THAT(r.err, HasSubstr("[error] Unable to read console input selection: ")) << input;
    EXPECT_THAT(r.err,
                HasSubstr("[error] You will need to set your Account and Cloud Instance manually via:\n\n\t"
                          "quorva config set account <ACCOUNT>\n\tquorva config set cloud <CLOUD>\n"));
    // The stored account stays acc-0, and no request is sent.
    EXPECT_EQ(Core("tenantid"), "acc-0");
    EXPECT_TRUE(fake.Requests().empty());
  }
}

TEST_F(SignedIn, TheAccountFlagMustNameAMembershipExactly) {
  ThreeAccounts();
  // Matching is case-sensitive: ACC-1 is not acc-1, so the membership list is printed and nothing
  // is sent.
  RunResult r = Login({"-a", "ACC-1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              HasSubstr("[error] You specified --account of ACC-1 but you are only a member of the "
                        "following:\n\n\t- acc-0\n\t- acc-1\n\t- acc-2\n\n[error] You will need to set your "
                        "Account and Cloud Instance manually via:"));
  EXPECT_TRUE(fake.Requests().empty());

  // The long form --account picks acc-2 without a prompt, and acc-2's only instance becomes the
  // cloud.
  r = Login({"--account", "acc-2"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, Not(HasSubstr("[0]:")));
  EXPECT_EQ(Core("tenantid"), "acc-2");
  EXPECT_EQ(Core("cloudid"), "cloud-of-acc-2");
}

TEST_F(SignedIn, NoBillingAccount) {
  User({});
  // With no membership, even the key-file sign-in fails.
  ASSERT_EQ(Login({"-s", KeyFile(google.KeyFile(Keys().goodPEM)).string()}).status, 1);
  RunResult r = Login({});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("[error] Warning: You are currently not a member of any billing accounts\n"));
  RunResult named = Login({"-a", "acc-1"});
  // The list of memberships is empty, so the message shows one blank entry.
  EXPECT_THAT(named.err,
              HasSubstr("You specified --account of acc-1 but you are only a member of the following:\n"
                        "\n\t- \n"));
}

TEST_F(SignedIn, TheCloudInstanceIsNamedOrChosen) {
  Account("acc-1", {{"cloud-1", "Cloud One"}, {"cloud-2", "Cloud Two", "eu-de"}});
  // -c matches the instance by its name; its region is shown and its ID is stored.
  RunResult byName = Login({"-c", "Cloud Two"});
  ASSERT_EQ(byName.status, 0) << byName.err;
  EXPECT_THAT(byName.out, HasSubstr("cloudID: cloud-2\ncloudName: Cloud Two\nregion: eu-de\n"));
  EXPECT_EQ(Core("cloudid"), "cloud-2");

  // An unknown instance fails and lists each instance as name (ID).
  RunResult unknown = Login({"--cloudInstance", "cloud-9"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_THAT(unknown.err,
              HasSubstr("You specified --cloudInstance of cloud-9 but the only ones available to you "
                        "are:\n\n\t- Cloud One (cloud-1)\n\t- Cloud Two (cloud-2)\n"));
  EXPECT_THAT(unknown.err,
              HasSubstr("[error] You will need to set your Cloud Instance manually via:\n\n\tquorva "
                        "config set cloud <CLOUD>\n"));

  // x cannot be read; 0 then picks the first instance, cloud-1.
  RunResult prompted = Login({}, "x\n0\n");
  ASSERT_EQ(prompted.status, 0) << prompted.err;
  EXPECT_THAT(prompted.out, HasSubstr("  [0]: Cloud One (cloud-1)\n  [1]: Cloud Two (cloud-2)\n"));
  EXPECT_EQ(Core("cloudid"), "cloud-1");
}

TEST_F(SignedIn, ACloudInstanceThatCannotBeShownFailsAfterItIsStored) {
  // The cloud instance is answered with 404 and a description, which appears in the error text.
  fake.On("GET", "/quorva/v1/cloud-instances/cloud-1", {404, R"({"description":"cloud instance gone"})"});
  RunResult r = Login({});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              HasSubstr("[error] Error while retrieving valid cloud instance:\n cloud instance gone\n"));
  // The account and cloud IDs are already stored when the display fails.
  EXPECT_EQ(Core("tenantid"), "acc-1");
  EXPECT_EQ(Core("cloudid"), "cloud-1");

  // A 200 answer without a region also fails the display.
  fake.On("GET", "/quorva/v1/cloud-instances/cloud-1",
          {200, R"({"cloudInstanceID":"cloud-1","name":"Cloud One"})"});
  r = Login({});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err,
              HasSubstr("[error] Error while retrieving valid cloud instance:\n the cloud instance has no "
                        "name or region\n"));
}

TEST_F(SignedIn, AnUnsupportedFormatFailsTheDisplay) {
  // -F comes before the subcommand. The unsupported format fails only the final display: the cloud
  // stays stored, and the error is logged once.
  RunResult r = sb.Run({"-F", "xml", "auth", "login"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("[error] Unable to display config: unsupported format=xml\n"));
  EXPECT_EQ(r.err.find("[error]"), r.err.rfind("[error]")) << "logged once";
  EXPECT_EQ(Core("cloudid"), "cloud-1");
}

}  // namespace
}  // namespace quorva::testing

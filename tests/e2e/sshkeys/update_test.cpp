// `compute sshkeys update`: a new name, a new public key, or both.

#include "sshkeys_fixture.h"

namespace sshkeys_e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Update : public SSHKeysCmd {
 protected:
  void SetUp() override {
    SSHKeysCmd::SetUp();
    fake.On("GET", KeyPath("k1"), {200, KeyJSON("k1", "ssh-rsa PRESENT")});
    fake.On("PUT", KeyPath("k1"), {200, KeyJSON("k2", "ssh-rsa NEW")});
  }
  nlohmann::json SentBody() const { return nlohmann::json::parse(fake.LastRequest().body); }
};

TEST_F(Update, TheMissingHalfIsThePresentOne) {
  struct Case {
    std::vector<std::string> args;
    nlohmann::json body;
    std::size_t gets;  // the existence check, and the read of the present key
  };
  const std::vector<Case> cases = {
      {{"update", "k1", "-k", "k2"}, {{"name", "k2"}, {"sshKey", "ssh-rsa PRESENT"}}, 2},
      {{"update", "k1", "--publickey", "ssh-rsa NEW"}, {{"name", "k1"}, {"sshKey", "ssh-rsa NEW"}}, 1},
      {{"update", "k1", "--keyname", "k2", "-p", "ssh-rsa NEW"},
       {{"name", "k2"}, {"sshKey", "ssh-rsa NEW"}},
       1},
  };
  for (const Case& c : cases) {
    fake.Clear();
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 0) << c.args.back() << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "\"k1\" SSHKey updated\n");  // the present name
    const auto sent = fake.Requests();
    ASSERT_EQ(sent.size(), c.gets + 1) << c.args.back();
    EXPECT_EQ(sent.back().method, "PUT");
    EXPECT_EQ(sent.back().path, KeyPath("k1"));
    EXPECT_EQ(SentBody(), c.body) << c.args.back();
  }
}

TEST_F(Update, Refusals) {
  // Neither flag: the key is checked first, then the help follows the error.
  RunResult r = Run({"update", "k1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "[error] Error: either \"--keyname\" option or \"--publickey\" option mandatory\n");
  EXPECT_THAT(r.out, ::testing::StartsWith("Update a SSH Key's name or public key.\n\nUsage:\n"));
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_EQ(fake.LastRequest().method, "GET");

  // A private key is refused before anything is sent, and never shown.
  fake.Clear();
  r = Run(
      {"update", "k1", "-V", "debug", "-p", "-----BEGIN PRIVATE KEY-----\nMIIE\n-----END PRIVATE KEY-----"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(
      r.err,
      ::testing::EndsWith(
          "[error] The key text holds a private key, which is not accepted: give the public key only\n"));
  EXPECT_THAT(r.err, Not(HasSubstr("MIIE")));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(Update, Failures) {
  fake.On("GET", KeyPath("k9"), {404, R"({"description":"sshkey k9 not found"})"});
  RunResult r = Run({"update", "k9", "-k", "k2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Error while checking \"k9\" SSHKey:\n sshkey k9 not found\n");
  EXPECT_EQ(fake.Requests().size(), 1u);

  // Answered without a name: nothing went wrong, and yet nothing says it was stored.
  fake.On("PUT", KeyPath("k1"), {200, R"({"sshKey":"ssh-rsa NEW"})"});
  r = Run({"update", "k1", "-p", "ssh-rsa NEW"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "[error] Error while doing 'update' on \"k1\" SSHKey:\n <nil>\n");

  fake.On("PUT", KeyPath("k1"), {422, R"({"description":"invalid public key"})"});
  r = Run({"update", "k1", "-p", "ssh-rsa NEW"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.err,
      "[error] Error while doing 'update' on \"k1\" SSHKey:\n [PUT /quorva/v1/tenants/{tenant_id}/sshkeys/"
      "{sshkey_name}][422] quorvaTenantsSshkeysPutUnprocessableEntity {\"description\":\"invalid public "
      "key\"}\n");
}

}  // namespace
}  // namespace sshkeys_e2e

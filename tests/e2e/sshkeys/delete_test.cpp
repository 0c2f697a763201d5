// `compute sshkeys delete`: several keys, each checked and (unless quiet) confirmed first.

#include "sshkeys_fixture.h"

namespace sshkeys_e2e {
namespace {

using ::testing::HasSubstr;

std::string Prompt(const std::string& name) {
  return "[warning] WARNING: deletion of sshkey \"" + name + "\", are you sure ? (1=yes/[0=no])\n";
}

class Delete : public SSHKeysCmd {
 protected:
  void SetUp() override {
    SSHKeysCmd::SetUp();
    for (const char* name : {"k1", "k2", "k3"}) {
      fake.On("GET", KeyPath(name), {200, KeyJSON(name, "ssh-rsa AAA")});
      fake.On("DELETE", KeyPath(name), {200, ""});
    }
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& req : fake.Requests()) out.push_back(req.method + " " + req.path);
    return out;
  }
};

TEST_F(Delete, OneKeyQuietly) {
  RunResult r = Run({"delete", "k1", "-q"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "\"k1\" SSHKey deleted\n");  // no summary for one key
  EXPECT_THAT(Sent(), ::testing::ElementsAre("GET " + KeyPath("k1"), "DELETE " + KeyPath("k1")));
}

TEST_F(Delete, ConfirmedOneRefusedTheOther) {
  // --quiet=false means not quiet: each key is asked about.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"delete", "k1", "k2"}, {"delete", "k1", "k2", "--quiet=false"}}) {
    fake.Clear();
    RunResult r = Run(args, "y\nn\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\"k1\" SSHKey deleted\n1 SSHKey(s) out of 2 have been deleted\n");
    EXPECT_EQ(r.err, Prompt("k1") + Prompt("k2") + "[warning] Deletion of \"k2\" SSHKey canceled\n\n");
    EXPECT_THAT(Sent(), ::testing::ElementsAre("GET " + KeyPath("k1"), "DELETE " + KeyPath("k1")));
  }
  // At the end of input the answer is no.
  fake.Clear();
  RunResult r = Run({"delete", "k1"}, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, Prompt("k1") + "[warning] Deletion of \"k1\" SSHKey canceled\n\n");
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(Delete, FailuresAreGatheredAndTheOthersStillDeleted) {
  fake.On("GET", KeyPath("k2"), {404, R"({"description":"sshkey k2 not found"})"});
  fake.On("DELETE", KeyPath("k3"), {500, R"({"description":"key store down"})"});
  fake.On("GET", KeyPath("k4"), {200, KeyJSON("k4", "")});
  fake.On("DELETE", KeyPath("k4"), {200, "{}"});
  RunResult r = Run({"delete", "k1", "k2", "k3", "..", "k4", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "\"k1\" SSHKey deleted\n\"k4\" SSHKey deleted\n");
  EXPECT_THAT(r.err, ::testing::StartsWith(
                         "[error] Error while doing 'delete' on \"k2,k3,..\" SSHKey(s):\n "
                         "[GET /quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][404] "
                         "quorvaTenantsSshkeysGetNotFound {\"description\":\"sshkey k2 not found\"}\n"
                         "\"k3\" SSHKey was not deleted:\n key store down\n"));
  EXPECT_THAT(r.err, HasSubstr("path parameter sshkey_name cannot be \"..\""));
  EXPECT_THAT(r.err, ::testing::EndsWith("\n 2 SSHKey(s) out of 5 have been deleted\n"));
  EXPECT_THAT(Sent(), ::testing::ElementsAre("GET " + KeyPath("k1"), "DELETE " + KeyPath("k1"),
                                             "GET " + KeyPath("k2"), "GET " + KeyPath("k3"),
                                             "DELETE " + KeyPath("k3"), "GET " + KeyPath("k4"),
                                             "DELETE " + KeyPath("k4")));
}

TEST_F(Delete, NeedsANameAndCredentials) {
  RunResult r = Run({"delete"});
  EXPECT_EQ(r.status, 1);
  SignOut();
  r = Run({"delete", "k1", "-q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("Error while retrieving valid bearer token:\n"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace sshkeys_e2e

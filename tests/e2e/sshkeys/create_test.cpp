// `compute sshkeys create`: the public key from the command line, from a file, or none.

#include <sys/stat.h>

#include <filesystem>

#include "sshkeys_fixture.h"

namespace sshkeys_e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class Create : public SSHKeysCmd {
 protected:
  nlohmann::json SentBody() const { return nlohmann::json::parse(fake.LastRequest().body); }
};

TEST_F(Create, TheKeyTextTravelsTrimmedAndTheOutcomeNamesTheStoredKey) {
  fake.On("POST", kKeysPath, {201, KeyJSON("k1", "ssh-rsa AAA")});
  sb.WriteFile("lf.pub", "ssh-rsa AAA me@host\n");
  sb.WriteFile("crlf.pub", "  ssh-rsa AAA me@host\r\n");
  struct Case {
    std::vector<std::string> args;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {{"create", "k1", "--publickey", "ssh-rsa AAA me@host"}, "ssh-rsa AAA me@host"},
      {{"create", "k1", "-k", (sb.root() / "lf.pub").string()}, "ssh-rsa AAA me@host"},
      {{"create", "k1", "--keyfile", (sb.root() / "crlf.pub").string()}, "ssh-rsa AAA me@host"},
      {{"create", "k1"}, ""},  // no public key yet
  };
  for (const Case& c : cases) {
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 0) << c.args.back() << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "\"k1\" SSHKey created\n");  // the record itself only at debug level
    EXPECT_EQ(fake.LastRequest().method, "POST");
    EXPECT_EQ(fake.LastRequest().path, kKeysPath);
    EXPECT_EQ(SentBody(), nlohmann::json({{"name", "k1"}, {"sshKey", c.sent}})) << c.args.back();
  }

  // The outcome names the key as the service stored it; the record shows at debug level.
  fake.On("POST", kKeysPath, {200, KeyJSON("k1-stored", "ssh-rsa AAA", "2024-05-19T19:00:00-05:00")});
  RunResult r = Run({"create", "k1", "-p", "ssh-rsa AAA", "-V", "debug"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\"k1-stored\" SSHKey created\n");
  EXPECT_THAT(r.err, HasSubstr("[debug] createSSHKey() keyName=k1, sshkeyCreate=ssh-rsa AAA\n"));
  EXPECT_THAT(
      r.err,
      HasSubstr(
          "[debug] name: k1-stored\nkey: ssh-rsa AAA\ncreationDate: \"2024-05-19T19:00:00.000-05:00\""));
}

TEST_F(Create, RefusedBeforeAnyRequest) {
  sb.WriteFile(
      "id_rsa",
      "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjE\n-----END OPENSSH PRIVATE KEY-----\n");
  const std::string refused =
      "[error] The key text holds a private key, which is not accepted: give the public key only\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"create", "k1", "-p", "ssh-rsa AAA", "-k", "x.pub"},
       "[error] Only one of --publickey or --keyfile should be specified\n"},
      {{"create", "k1", "-k", (sb.root() / "none.pub").string()},
       "[error] failed to read key file " + (sb.root() / "none.pub").string() + ": open " +
           (sb.root() / "none.pub").string() + ": no such file or directory\n"},
      {{"create", "k1", "-k", (sb.root() / "id_rsa").string(), "-V", "debug"}, refused},
      {{"create", "k1", "-V", "debug", "-p",
        "-----BEGIN RSA PRIVATE KEY-----\nMIIE\n-----END RSA PRIVATE KEY-----"},
       refused},
  };
  for (const Case& c : cases) {
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 1) << c.args.back();
    EXPECT_EQ(r.out, "");
    // At debug level the refusal is the only entry that is not about start-up.
    EXPECT_THAT(r.err, ::testing::EndsWith(c.err));
    EXPECT_THAT(r.err, Not(HasSubstr("MIIE")));
    EXPECT_THAT(r.err, Not(HasSubstr("b3BlbnNzaC1rZXktdjE")));
  }
  EXPECT_TRUE(fake.Requests().empty());
  // Nor does the private key reach the day's log file (which the debug runs above did write).
  int logFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sb.appDir() / "logs")) {
    ++logFiles;
    EXPECT_THAT(sb.ReadFile(std::filesystem::relative(entry.path(), sb.root()).string()),
                Not(HasSubstr("MIIE")));
  }
  EXPECT_GT(logFiles, 0);
}

TEST_F(Create, OnlyARegularKeyFileWithinItsBoundIsRead) {
  fake.On("POST", kKeysPath, {201, KeyJSON("k1", "ssh-rsa AAA")});
  const std::string atBound = "ssh-rsa " + std::string(64 * 1024 - 8, 'A');
  sb.WriteFile("bound.pub", atBound);
  RunResult ok = Run({"create", "k1", "-k", (sb.root() / "bound.pub").string()});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(SentBody()["sshKey"], atBound);
  fake.Clear();

  sb.WriteFile("large.pub", atBound + "A");
  std::filesystem::create_directory(sb.root() / "folder.pub");
  const std::string fifo = (sb.root() / "fifo.pub").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {(sb.root() / "large.pub").string(), "file is larger than 64 KiB"},
      {(sb.root() / "folder.pub").string(), "is a directory"},
      {fifo, "not a regular file"},  // no writer: refused at once, not waited for
      {"/dev/zero", "not a regular file"},
  };
  for (const auto& [path, why] : cases) {
    RunResult r = Run({"create", "k1", "--keyfile", path});
    EXPECT_EQ(r.status, 1) << path;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "[error] failed to read key file " + path + ": read " + path + ": " + why + "\n");
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(Create, ServiceFailures) {
  fake.On("POST", kKeysPath, {409, R"({"description":"SSH key with name k1 already exists"})"});
  RunResult r = Run({"create", "k1", "-p", "ssh-rsa AAA"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] Error while doing 'create' on \"k1\" SSHkey:\n SSH key with name k1 already exists\n\n");

  SignOut();
  r = Run({"create", "k1", "-p", "ssh-rsa AAA"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, ::testing::StartsWith("[error] Error while retrieving valid bearer token:\n"));
  EXPECT_EQ(fake.Requests().size(), 1u);
}

}  // namespace
}  // namespace sshkeys_e2e

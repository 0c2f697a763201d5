// `compute sshkeys list` and `describe`.

#include "sshkeys_fixture.h"

namespace sshkeys_e2e {
namespace {

using ::testing::HasSubstr;

TEST_F(SSHKeysCmd, ListShortensLongKeysAndShowsDatesInTheServicesZone) {
  const std::string longKey = "ssh-rsa " + std::string(350, 'A') + "B" + " me@example.com12345";
  const std::string forty(40, 'x');
  fake.On(
      "GET", kKeysPath,
      {200, R"({"sshKeys":[)" + KeyJSON("long", longKey, "2024-05-20T13:00:00.5Z") + "," +
                KeyJSON("forty", forty, "2024-05-19T19:00:00.123456-05:00") + R"(,{"name":"bare"},null]})"});
  for (const std::vector<std::string>& args : {std::vector<std::string>{"list"}, {"list", "--long"}}) {
    RunResult r = Run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Name   Key                                          CreationDate                   \n"
              "long   ssh-rsa AAAAAAAAAAAA... me@example.com12345  2024-05-20T13:00:00.500Z       \n"
              "forty  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx     2024-05-19T19:00:00.123-05:00  \n"
              "bare                                                                               \n");
  }
  EXPECT_EQ(fake.LastRequest().path, kKeysPath);
}

TEST_F(SSHKeysCmd, ListOfAnAccountWithoutKeysPrintsNothing) {
  for (const char* body : {R"({"sshKeys":[]})", "{}", ""}) {
    fake.On("GET", kKeysPath, {200, body});
    RunResult r = Run({"list"});
    EXPECT_EQ(r.status, 0) << body << r.err;
    EXPECT_EQ(r.out, "") << body;
    EXPECT_EQ(r.err, "") << body;
  }
}

TEST_F(SSHKeysCmd, ListFailures) {
  fake.On("GET", kKeysPath, {500, R"({"description":"key store down"})"});
  RunResult r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(
      r.err,
      "[error] Error while doing 'list' on SSHKey:\n Error while retrieving SSHKeys of current Account:\n "
      "key store down\n");

  // Arguments are a framework error: status 1, nothing sent.
  fake.Clear();
  r = Run({"list", "extra"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(fake.Requests().empty());

  // Without a configured account nothing is sent either.
  WriteConfig({});
  r = Run({"list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("tenant_id"));
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(SSHKeysCmd, DescribeShowsOneKey) {
  fake.On("GET", KeyPath("k1"), {200, KeyJSON("k1", "ssh-rsa AAA", "2024-05-20T13:00:00Z")});
  RunResult r = Run({"describe", "k1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "name: k1\nkey: ssh-rsa AAA\ncreationDate: \"2024-05-20T13:00:00.000Z\"\n");

  r = Run({"describe", "k1", "-F", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(
      nlohmann::json::parse(r.out),
      nlohmann::json({{"name", "k1"}, {"key", "ssh-rsa AAA"}, {"creationDate", "2024-05-20T13:00:00.000Z"}}));
}

TEST_F(SSHKeysCmd, DescribeOfAMissingKeyGivesAdvice) {
  fake.On("GET", KeyPath("my%20key%2Fone"), {404, R"({"description":"sshkey my key/one not found"})"});
  RunResult r = Run({"describe", "my key/one"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[error] Error while doing 'describe' on \"my key/one\" SSHKey:\n sshkey my key/one not found\n "
            "Verify the 'SSHKey' with the following command: \"quorva compute sshkeys list\"\n");
  EXPECT_EQ(fake.LastRequest().path, KeyPath("my%20key%2Fone"));

  // Names that would change which resource the path names are refused before anything is sent.
  fake.Clear();
  for (const char* name : {".", ".."}) {
    r = Run({"describe", name});
    EXPECT_EQ(r.status, 1) << name;
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(SSHKeysCmd, GroupAloneShowsItsHelp) {
  RunResult r = Run({});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out,
              ::testing::StartsWith("SSH Keys management commands.\n Possibility to create, list, describe, "
                                    "update, delete SSH Key(s).\n"));
  EXPECT_THAT(r.out, HasSubstr("  list        List SSH Keys\n"));
}

}  // namespace
}  // namespace sshkeys_e2e

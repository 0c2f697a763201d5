// The records of `compute sshkeys` and the private-key check of key texts.

#include "quorva/cmd/sshkeys/records.h"

#include <gtest/gtest.h>

namespace quorva::cmd::sshkeys {
namespace {

TEST(HoldsPrivateKey, OnlyAPrivateKeyLineCounts) {
  struct Case {
    std::string text;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"ssh-rsa AAAAB3NzaC1yc2E me@host", false},
      {"", false},
      {"-----BEGIN PUBLIC KEY-----\nMIIB\n-----END PUBLIC KEY-----", false},
      {"---- BEGIN SSH2 PUBLIC KEY ----\nAAAA\n---- END SSH2 PUBLIC KEY ----", false},
      {"ssh-ed25519 AAAA comment mentions -----BEGIN PRIVATE KEY----- inline", false},
      {"-----BEGIN PRIVATE KEY-----\nMIIE\n-----END PRIVATE KEY-----", true},
      {"-----BEGIN OPENSSH PRIVATE KEY-----\r\nb3Bl\r\n", true},
      {"  -----BEGIN EC PRIVATE KEY-----  \nMHc", true},
      {"Proc-Type: 4,ENCRYPTED\n-----BEGIN RSA PRIVATE KEY-----", true},
  };
  for (const Case& c : cases) EXPECT_EQ(HoldsPrivateKey(c.text), c.refused) << c.text;
}

TEST(LoadSSHKey, MissingFieldsAreEmptyAndDatesKeepTheirZone) {
  models::SSHKey bare;
  SSHKey row = loadSSHKey(bare);
  EXPECT_EQ(row.Name, "");
  EXPECT_EQ(row.Key, "");
  EXPECT_EQ(row.CreationDate, "");

  models::SSHKey full;
  ASSERT_TRUE(full.UnmarshalBinary(
      R"({"name":"k1","sshKey":"ssh-rsa AAA","creationDate":"2024-05-19T19:00:00.5+05:30"})"));
  row = loadSSHKey(full);
  EXPECT_EQ(row.Name, "k1");
  EXPECT_EQ(row.Key, "ssh-rsa AAA");
  EXPECT_EQ(row.CreationDate, "2024-05-19T19:00:00.500+05:30");
}

}  // namespace
}  // namespace quorva::cmd::sshkeys

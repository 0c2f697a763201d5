// A --format that the renderer does not know ends every command whose result it renders before
// anything is sent: the service never acts for a command that is bound to fail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/changes/changes_fixture.h"

namespace changes_e2e {
namespace {

using quorva::testing::RunResult;

struct Row {
  std::vector<std::string> words;
  std::string err;
  bool withUsage = false;  // the failure goes through the command framework, its usage text after it
};

// The error line each command writes for a rendering failure, as it wrote it after the request.
std::string Bare(const std::string& format) {
  return "[error] unsupported format=" + format + "\n";
}
std::string Trailing(const std::string& format) {
  return Bare(format) + "\n";
}
std::string Formatting(const std::string& what, const std::string& format) {
  return "[error] error formatting " + what + ": unsupported format=" + format + "\n";
}

std::string Displaying(const std::string& format) {
  return "[error] error displaying results: unsupported format=" + format + "\n";
}
std::string Config(const std::string& format) {
  return "[error] Unable to display config: unsupported format=" + format + "\n";
}

// The storage-migration commands hand their failures to the command framework.
std::string Framework(const std::string& format) {
  return "Error: unsupported format=" + format + "\nUsage:\n";
}

std::vector<Row> Rows(const std::string& f) {
  const std::string sshkey = "ssh-rsa AAAAB3NzaC1yc2E user@host";
  return {
      {{"compute", "spp", "create", "p1", "-g", "s922", "-r", "1"}, Bare(f)},
      {{"compute", "spp", "update", "p1", "-r", "2"}, Bare(f)},
      {{"compute", "spp", "delete", "p1"}, Bare(f)},
      {{"compute", "spp", "pgroup", "create", "g1", "--affinityPolicy", "affinity"}, Bare(f)},
      {{"compute", "spp", "pgroup", "delete", "g1"}, Bare(f)},
      {{"compute", "spp", "pgroup", "add", "g1", "-s", "p1"}, Bare(f)},
      {{"compute", "spp", "pgroup", "remove", "g1", "-s", "p1"}, Bare(f)},
      {{"compute", "pgroups", "add", "web", "vm-1"}, Formatting("pgroup", f)},
      {{"compute", "pgroups", "remove", "web", "vm-1"}, Formatting("pgroup", f)},
      {{"compute", "instances", "clone", "vm", "copy", "--network", "n1"}, Bare(f)},
      {{"compute", "instances", "console", "vm"}, Bare(f)},
      {{"compute", "volumes", "create", "d", "-T", "tier1"}, Trailing(f)},
      {{"compute", "volumes", "update", "v1", "-n", "v2"}, Trailing(f)},
      {{"compute", "volume-groups", "update", "g1", "-n", "g2"}, Formatting("group", f)},
      {{"compute", "volumes", "clones", "new", "c1", "-v", "v1"}, Formatting("clone", f)},
      {{"compute", "volumes", "clones", "start", "c-1"}, Formatting("clone", f)},
      {{"compute", "volumes", "clones", "execute", "c-1", "c1"}, Formatting("clone", f)},
      {{"compute", "volumes", "clones", "cancel", "c-1"}, Formatting("clone", f)},
      {{"compute", "storage-migration", "create", "--vvm-instance", "vm", "--all-volumes",
        "--target-name-suffix", "mig"},
       Framework(f),
       true},
      {{"compute", "storage-migration", "start", "j-1"}, Framework(f), true},
      {{"compute", "storage-migration", "pause", "j-1"}, Framework(f), true},
      {{"compute", "storage-migration", "resume", "j-1"}, Framework(f), true},
      {{"compute", "storage-migration", "retry", "j-1"}, Framework(f), true},
      {{"compute", "storage-migration", "cancel", "j-1"}, Framework(f), true},
      {{"compute", "snapshots", "update", "s-1", "-n", "daily"}, Formatting("snapshot", f)},
      {{"compute", "snapshots", "restore", "s-1", "vm"}, Formatting("snapshot", f)},
      {{"compute", "volumes", "transfer", "create", "t1", "v1"}, Formatting("transfer", f)},
      {{"compute", "volumes", "transfer", "accept", "tr-1", "key-1"}, Formatting("transfer", f)},
      {{"compute", "images", "create", "s-1"}, Bare(f)},
      {{"compute", "sshkeys", "create", "k1", "--publickey", sshkey}, Trailing(f)},
      {{"compute", "sshkeys", "update", "k1", "--keyname", "k2"},
       "[error] Error while doing 'update' on \"k1\" SSHKey:\n unsupported format=" + f + "\n"},
      {{"compute", "networks", "create", "n1", "--cidr", "10.0.0.0/24", "-r", "10.0.0.10-10.0.0.20"},
       Trailing(f)},
      {{"compute", "networks", "update", "n1", "-n", "n2"}, Trailing(f)},
      {{"compute", "clouds", "create", "c1", "--region", "us-east1"}, Bare(f)},
      {{"private-connections", "update", "pc-1", "--name", "pc"}, Bare(f)},
      {{"auth", "sa", "create", "sa-1", "client-1"}, Bare(f)},
      {{"compute", "networks", "ports", "create", "n1"}, Displaying(f)},
      {{"compute", "networks", "ports", "update", "n1", "p-1", "-d", "x"}, Displaying(f)},
      {{"compute", "networks", "ports", "attach", "n1", "p-1", "-i", "vm-1"}, Displaying(f)},
      {{"compute", "networks", "ports", "detach", "n1", "p-1"}, Displaying(f)},
      // A sign-in stores nothing when the configuration it ends with cannot be shown.
      {{"auth", "login", "-s", "key.json"}, Config(f)},
      {{"auth", "login"}, Config(f)},
      {{"auth", "web-login", "--force-headless"}, Config(f)},
  };
}

TEST_F(Changes, AnUnknownFormatEndsTheCommandBeforeAnythingIsSent) {
  const std::string credentials = sb.ReadFile("quorva/credentials");
  for (const std::string format : {"xml", "JSON"}) {
    for (Row row : Rows(format)) {
      row.words.insert(row.words.end(), {"-F", format});
      SCOPED_TRACE(::testing::PrintToString(row.words));
      fake.Clear();
      RunResult r = sb.Run(row.words);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      if (row.withUsage) {
        EXPECT_TRUE(r.err.starts_with(row.err)) << r.err;
      } else {
        EXPECT_EQ(r.err, row.err);
      }
      EXPECT_EQ(Targets(), std::vector<std::string>{});
      EXPECT_EQ(sb.ReadFile("quorva/credentials"), credentials);
    }
  }
}

}  // namespace
}  // namespace changes_e2e

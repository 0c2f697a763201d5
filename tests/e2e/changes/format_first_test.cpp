// A --format that the renderer does not know ends every command whose result it renders before
// anything is sent: the service never acts for a command that is bound to fail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/changes/changes_fixture.h"

namespace changes_e2e {
namespace {

using quorva::testing::RunResult;

// One command line to be run with an unknown format, the exact stderr it must produce, and whether
// only its start is compared.
struct Row {
  std::vector<std::string> words;
  std::string err;
  bool withUsage = false;  // the failure goes through the command framework, its usage text after it
};

// The error line each command writes for a rendering failure, as it wrote it after the request.
std::string Bare(const std::string& format) {
  return "[error] unsupported format=" + format + "\n";
}
// The bare line followed by a blank line, as the volume, sshkey and network create and update rows
// expect.
std::string Trailing(const std::string& format) {
  return Bare(format) + "\n";
}
// Names what failed to format: Formatting("clone", "xml") gives "[error] error formatting clone:
// unsupported format=xml" and a newline.
std::string Formatting(const std::string& what, const std::string& format) {
  return "[error] error formatting " + what + ": unsupported format=" + format + "\n";
}

// Used by the network port commands.
std::string Displaying(const std::string& format) {
  return "[error] error displaying results: unsupported format=" + format + "\n";
}
// Used by the three sign-in rows.
std::string Config(const std::string& format) {
  return "[error] Unable to display config: unsupported format=" + format + "\n";
}

// The storage-migration commands hand their failures to the command framework.
std::string Framework(const std::string& format) {
  // Only this prefix is fixed; the usage text that follows is not compared.
  return "Error: unsupported format=" + format + "\nUsage:\n";
}

// The expectation table for format f, spliced into each message so the same rows serve every
// format tried.
std::vector<Row> Rows(const std::string& f) {
  const std::string sshkey = "ssh-rsa AAAAB3NzaC1yc2E user@host";
  // Most rows expect one of the helpers above; images import and sshkeys update name the object in
  // their own message.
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
      {{"compute", "images", "import", "img", "-b", "bkt", "-f", "obj.ova.gz", "-a", "AK", "-s", "SK"},
       "[error] Error while doing 'import' on \"bkt/obj.ova.gz\" Image:\n unsupported format=" + f + "\n"},
      {{"compute", "sshkeys", "create", "k1", "--publickey", sshkey}, Trailing(f)},
      {{"compute", "sshkeys", "update", "k1", "--keyname", "k2"},
       "[error] Error while doing 'update' on \"k1\" SSHKey:\n unsupported format=" + f + "\n"},
      {{"compute", "networks", "create", "n1", "--cidr", "10.0.0.0/24", "-r", "10.0.0.10-10.0.0.20"},
       Trailing(f)},
      {{"compute", "networks", "update", "n1", "-n", "n2"}, Trailing(f)},
      {{"compute", "clouds", "create", "c1", "--region", "us-east1"}, Bare(f)},
      {{"private-connections", "update", "pc-1", "--name", "pc"}, Bare(f)},
      {{"auth", "sa", "create", "sa-1", "client-1"}, Bare(f)},
      {{"auth", "sa", "update", "sa-1", "-n", "x"}, Bare(f)},
      {{"compute", "volume-groups", "relationship", "g-1"}, "[error] error formatting results\n"},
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

// Kept to show that no row, the sign-ins included, rewrites the stored credentials.
TEST_F(Changes, AnUnknownFormatEndsTheCommandBeforeAnythingIsSent) {
  const std::string credentials = sb.ReadFile("quorva/credentials");
  // A service-account key file that `auth sa load` reads before it checks the format.
  const std::string keyFile =
      sb.WriteFile("sa-key.json", R"({"client_email":"sa@example.com","client_id":"c-1"})").string();
  // JSON in capitals is refused as xml is, so format names are matched by case.
  for (const std::string format : {"xml", "JSON"}) {
    std::vector<Row> rows = Rows(format);
    // Added per format here rather than in Rows, since it needs the key file path written above.
    rows.push_back({{"auth", "sa", "load", keyFile}, Bare(format)});
    // Taken by value so the -F words are appended to a copy, leaving the table as built.
    for (Row row : rows) {
      row.words.insert(row.words.end(), {"-F", format});
      // The words, -F included, label any failure.
      SCOPED_TRACE(::testing::PrintToString(row.words));
      fake.Clear();
      RunResult r = sb.Run(row.words);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      // Framework failures go on with usage text, so only their start is compared; every other row
      // must match stderr exactly.
      if (row.withUsage) {
        EXPECT_TRUE(r.err.starts_with(row.err)) << r.err;
      } else {
        EXPECT_EQ(r.err, row.err);
      }
      // No request reached the service at all, not even a read.
      EXPECT_EQ(Targets(), std::vector<std::string>{});
      // A failed sign-in must leave the stored credentials byte for byte as they were.
      EXPECT_EQ(sb.ReadFile("quorva/credentials"), credentials);
    }
  }
}

}  // namespace
}  // namespace changes_e2e

namespace changes_e2e {
namespace {

// Every other command that sends a change renders nothing: it ignores the format, as before, and
// makes its change. The service answers every read with one record holding the names and IDs the
// commands look for, and every change as accepted (202, or the success status the operation has).
TEST_F(Changes, ACommandThatRendersNothingIgnoresTheFormatAndMakesItsChange) {
  // Its IDs match the words of the rows below: vm-1, v-1, n-1, i-1, s-1 and ci-1 all appear in
  // commands, and x-1 is what the placement group delete route expects for pg-1.
  const std::string record = nlohmann::json({{"vvmInstanceID", "vm-1"},
                                             {"serverName", "vm-1"},
                                             {"imageID", "i-1"},
                                             {"name", "x"},
                                             {"volumeID", "v-1"},
                                             {"networkID", "n-1"},
                                             {"cloudInstanceID", "ci-1"},
                                             {"region", "us-east1"},
                                             {"snapshotID", "s-1"},
                                             {"id", "x-1"},
                                             {"taskID", "t-1"}})
                                 .dump();
  // Defaults for any path: reads get the record and changes get 202 with it; the routes of a row
  // can set another status or body for one path.
  fake.OnAnyPath("GET", {200, record});
  for (const char* method : {"POST", "PUT", "PATCH", "DELETE"}) fake.OnAnyPath(method, {202, record});
  // One answer a row needs beyond the defaults, set on the fake service before the row runs.
  struct Route {
    std::string method, path;
    int status = 200;       // the operation's success status, where it is not 202
    std::string body = "";  // empty: the record
  };
  // A command line, the routes it needs, and text passed as the run's standard input.
  struct Quiet {
    std::vector<std::string> words;
    std::vector<Route> routes;
    std::string stdinText = "";
  };
  // Paths of the image and instance named in the rows.
  const std::string images = kCloud + "/images/i-1", vm = kVMs + "/vm-1";
  // Set for this test alone, beside the SPP and SM flags the fixture sets.
  sb.env["SRT_ENABLED"] = "1";
  // Passed with --file to the path-data row.
  const std::string pathData = sb.WriteFile("paths.txt", "hdisk0 path0\n").string();
  // Rows with no routes rely on the defaults; instances create needs the tenant's cloud instance
  // list and gets an array for its POST, and attach-network expects 201.
  const std::vector<Quiet> rows = {
      {{"compute", "images", "delete", "-q", "i-1"}, {{"DELETE", images}}},
      {{"compute", "images", "export", "i-1", "-b", "bkt", "-a", "AK", "-s", "SK"}, {}},
      {{"compute", "instances", "delete", "-q", "vm-1"}, {{"DELETE", vm}}},
      {{"compute", "instances", "start", "vm-1"}, {{"POST", vm + "/action"}}},
      {{"compute", "instances", "stop", "vm-1"}, {{"POST", vm + "/action"}}, "1\n"},
      {{"compute", "instances", "reboot", "vm-1"}, {{"POST", vm + "/action"}}, "1\n"},
      {{"compute", "instances", "shutdown", "vm-1"}, {{"POST", vm + "/action"}}, "1\n"},
      {{"compute", "instances", "reset", "vm-1"}, {{"POST", vm + "/action"}}, "1\n"},
      {{"compute", "instances", "dumprestart", "vm-1"}, {{"POST", vm + "/action"}}, "1\n"},
      {{"compute", "instances", "update", "vm-1", "-n", "vm-2"}, {}},
      {{"compute", "instances", "attach-network", "vm-1", "-n", "n-1"}, {{"POST", vm + "/networks", 201}}},
      {{"compute", "instances", "detach-network", "vm-1", "-n", "n-1"},
       {{"DELETE", vm + "/networks/n-1"}},
       "1\n"},
      {{"compute", "instances", "attach-volume", "vm-1", "-v", "v-1"}, {}},
      {{"compute", "instances", "detach-volume", "vm-1", "-v", "v-1"}, {}},
      {{"compute", "instances", "capture", "vm-1", "-n", "img", "-d", "image-catalog"}, {}},
      {{"compute", "networks", "delete", "-q", "n-1"}, {{"DELETE", kCloud + "/networks/n-1"}}},
      {{"compute", "sshkeys", "delete", "-q", "k-1"}, {{"DELETE", "/quorva/v1/tenants/t-1/sshkeys/k-1"}}},
      {{"compute", "volumes", "delete", "-q", "v-1"}, {{"DELETE", kCloud + "/volumes/v-1"}}},
      {{"compute", "volumes", "transfer", "delete", "t-1"}, {}},
      {{"compute", "volumes", "replication", "enable", "v-1"}, {}},
      {{"compute", "volumes", "replication", "disable", "v-1"}, {}},
      {{"compute", "volumes", "clones", "delete", "c-1"},
       {{"DELETE", "/quorva/v2/cloud-instances/ci-1/volumes-clone/c-1"}}},
      {{"compute", "volume-groups", "delete", "g-1"}, {}},
      {{"compute", "volume-groups", "start", "g-1", "master"}, {}},
      {{"compute", "volume-groups", "stop", "g-1"}, {}},
      {{"compute", "volume-groups", "reset", "g-1"}, {}, "1\n"},
      {{"compute", "networks", "ports", "delete", "n-1", "p-1"},
       {{"DELETE", kCloud + "/networks/n-1/ports/p-1"}},
       "1\n"},
      {{"compute", "clouds", "delete", "-q", "ci-1"}, {{"DELETE", kCloud}}},
      {{"compute", "snapshots", "delete", "s-1"}, {}, "1\n"},
      {{"compute", "snapshots", "create", "daily", "vm-1"}, {}},
      {{"compute", "pgroups", "create", "db", "affinity"}, {{"POST", kCloud + "/placement-groups"}}},
      {{"compute", "volumes", "clones", "create", "c", "-v", "v-1"}, {}},
      {{"auth", "sa", "delete", "sa-1"}, {{"DELETE", "/auth/sa/sa-1"}}},
      {{"compute", "volumes", "retype", "v-1", "-r", "enabled"}, {}},
      {{"compute", "storage-migration", "path-data", "j-1", "--vvm-id", "vm-1", "--file", pathData},
       {{"POST", kCloud + "/storage-migration/j-1/vvm-instances/vm-1/path-data"}}},
      {{"compute", "instances", "create", "vm", "--image", "i-1", "--network", "n-1"},
       {{"GET", "/quorva/v1/tenants/t-1", 200,
         R"({"cloudInstances":[{"cloudInstanceID":"ci-1","name":"one","region":"us-east1"}]})"},
        {"POST", kVMs, 202, R"([{"vvmInstanceID":"vm-9","serverName":"vm"}])"}}},
      {{"compute", "pgroups", "delete", "pg-1"}, {{"DELETE", kCloud + "/placement-groups/x-1"}}},
      {{"compute", "volume-groups", "add-volumes", "g-1", "-v", "v-1"}, {}},
      {{"compute", "volume-groups", "create", "g", "--description", "d", "-v", "v-1"}, {}},
      {{"compute", "volume-groups", "remove-volumes", "g-1", "-v", "v-1"}, {}},
      {{"compute", "volumes", "replication", "create-aux-group", "g", "-s", "ci-0"}, {}},
      {{"compute", "volumes", "replication", "onboard", "-n", "t", "-s", "ci-0", "-v", "a:b"}, {}},
  };
  for (const Quiet& row : rows) {
    std::vector<std::string> words = row.words;
    // xml is appended to every row, and each must still succeed.
    words.insert(words.end(), {"-F", "xml"});
    SCOPED_TRACE(::testing::PrintToString(words));
    for (const Route& route : row.routes) {
      // An empty body means the shared record, so a route that only changes the status still
      // answers with it.
      fake.On(route.method, route.path, {route.status, route.body.empty() ? record : route.body});
    }
    fake.Clear();
    RunResult r = sb.Run(words, row.stdinText);
    // Counts non-GET requests: each row must send exactly one change, however many reads it made
    // to resolve names.
    std::size_t changes = 0;
    for (const auto& req : fake.Requests()) changes += req.method != "GET";
    EXPECT_EQ(r.status, 0) << r.err;
    // The targets are printed on failure to show which requests went out.
    EXPECT_EQ(changes, 1u) << ::testing::PrintToString(Targets());
    // The format must not show up in any message, warning or error.
    EXPECT_EQ(r.err.find("format"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace changes_e2e

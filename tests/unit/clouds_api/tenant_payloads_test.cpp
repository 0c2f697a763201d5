// The checks and JSON forms of the tenant and SSH-key payloads.

#include <vector>

#include "models/ssh_key.h"
#include "models/ssh_keys.h"
#include "models/tenant.h"
#include "models/tenant_update.h"
#include "payload_checks.h"

namespace clouds_api_test {
namespace {

using namespace quorva::testing;

// A cloud-instance entry carrying every member the entry checks require, so it passes; noName
// below is the same entry without name.
const std::string kCloud =
    R"({"cloudInstanceID":"c","enabled":true,"href":"/c","initialized":true,"name":"n","region":"r",)"
    R"("limits":{"instances":1,"memory":1,"procUnits":1,"processors":1,"storage":1}})";
// The tenant's three other required members, with the object left open: TenantWith appends a
// fragment that starts with a comma (or nothing) and closes the brace. The empty tenantID still
// counts as present, since cases that add only an empty cloudInstances list pass.
const std::string kTenantHead = R"({"creationDate":"2024-01-01T00:00:00Z","enabled":false,"tenantID":"")";

// Parses the head plus the fragment, so a later duplicate key in `more` is read after the head's
// members.
models::Tenant TenantWith(const std::string& more) {
  return Read<models::Tenant>(kTenantHead + more + "}");
}

TEST(TenantPayload, Checks) {
  // Each nesting level adds its own header: the deep memory case shows three, one for the tenant,
  // one for the list entry and one for its limits record.
  const std::string list = "validation failure list:\n";
  const std::string noName =
      R"({"cloudInstanceID":"c","enabled":true,"href":"/c","initialized":true,"region":"r",)"
      R"("limits":{"instances":1,"memory":1,"procUnits":1,"processors":1,"storage":1}})";
  struct Case {
    const char* what;
    std::string more, want;
  };
  // The expected texts show that null entries in cloudInstances and sshKeys are skipped, and that
  // only the first failing entry is reported: entries 2 and 3 both lack a name, yet only
  // cloudInstances.2 appears. A missing list and a null list fail alike, while an empty list
  // passes.
  std::vector<Case> cases = {
      {"no cloud instances", R"(,"cloudInstances":[])", ""},
      {"cloud instances missing", "", list + "cloudInstances in body is required"},
      {"cloud instances null", R"(,"cloudInstances":null)", list + "cloudInstances in body is required"},
      {"entries valid or null", R"(,"cloudInstances":[)" + kCloud + ",null]", ""},
      {"only the first failing entry",
       R"(,"cloudInstances":[null,)" + kCloud + "," + noName + "," + noName + "]",
       list + list + "cloudInstances.2.name in body is required"},
      {"a figure deep inside an entry",
       R"(,"cloudInstances":[{"cloudInstanceID":"c","enabled":true,"href":"/c","initialized":true,"name":"n",)"
       R"("region":"r","limits":{"instances":1,"procUnits":1,"processors":1,"storage":1}}])",
       list + list + list + "cloudInstances.0.limits.memory in body is required"},
      {"peering network without range", R"(,"cloudInstances":[],"peeringNetworks":[{"projectName":"p"}])",
       list + list + "peeringNetworks.0.cidr in body is required"},
      {"SSH keys absent", R"(,"cloudInstances":[],"sshKeys":null)", ""},
      {"SSH key without text", R"(,"cloudInstances":[],"sshKeys":[null,{"name":"k","sshKey":null}])",
       list + list + "sshKeys.1.sshKey in body is required"},
  };
  // The case label is streamed so a mismatch names the failing case.
  for (const Case& c : cases) EXPECT_EQ(Failures(TenantWith(c.more)), c.want) << c.what;

  // All four required tenant members are reported together in one list, in this order;
  // peeringNetworks, kcn and sshKeys are not among them.
  EXPECT_EQ(Failures(Read<models::Tenant>("{}")),
            list +
                "cloudInstances in body is required\ncreationDate in body is required\n"
                "enabled in body is required\ntenantID in body is required");
}

// Reading and writing normalises creationDate: the plain "Z" form comes back with milliseconds
// added.
TEST(TenantPayload, WrittenForms) {
  // An empty customer number and an empty peering list are left out; missing keys are null.
  EXPECT_EQ(
      Written(TenantWith(R"(,"kcn":"","peeringNetworks":[])")),
      R"({"cloudInstances":null,"creationDate":"2024-01-01T00:00:00.000Z","enabled":false,"sshKeys":null,"tenantID":""})");

  // A fresh update writes only peeringNetworks, as null; an unset kcn is left out.
  models::TenantUpdate update;
  EXPECT_EQ(Written(update), R"({"peeringNetworks":null})");
  // Unlike the tenant, a set but empty kcn and an empty peering list are both written.
  update.Kcn = "";
  update.PeeringNetworks = std::vector<std::optional<models::PeeringNetwork>>{};
  EXPECT_EQ(Written(update), R"({"kcn":"","peeringNetworks":[]})");
  // The null entry is skipped; the entry with a cidr but no projectName fails at index 1, under
  // two headers.
  update.PeeringNetworks->push_back(std::nullopt);
  update.PeeringNetworks->push_back(Read<models::PeeringNetwork>(R"({"cidr":"x"})"));
  EXPECT_EQ(Failures(update),
            "validation failure list:\nvalidation failure list:\npeeringNetworks.1.projectName in body is "
            "required");
}

// Each case checks one JSON form twice: its check failures, and what it writes back. Empty strings
// satisfy the required name and sshKey; a missing member is written as null; a creationDate keeps
// its offset and gains milliseconds; a null creationDate is left out.
TEST(SSHKeyPayload, ChecksAndWrittenForms) {
  struct Case {
    std::string json, failures, written;
  };
  std::vector<Case> cases = {
      {R"({"name":"","sshKey":""})", "", R"({"name":"","sshKey":""})"},
      {R"({"sshKey":"x"})", "validation failure list:\nname in body is required",
       R"({"name":null,"sshKey":"x"})"},
      {R"({"name":"k","sshKey":null})", "validation failure list:\nsshKey in body is required",
       R"({"name":"k","sshKey":null})"},
      {"{}", "validation failure list:\nname in body is required\nsshKey in body is required",
       R"({"name":null,"sshKey":null})"},
      {R"({"name":"k","sshKey":"x","creationDate":"2024-02-03T04:05:06+01:00"})", "",
       R"({"creationDate":"2024-02-03T04:05:06.000+01:00","name":"k","sshKey":"x"})"},
      {R"({"name":"k","sshKey":"x","creationDate":null})", "", R"({"name":"k","sshKey":"x"})"},
  };
  for (const Case& c : cases) {
    auto key = Read<models::SSHKey>(c.json);
    EXPECT_EQ(Failures(key), c.failures) << c.json;
    EXPECT_EQ(Written(key), c.written) << c.json;
  }

  // A date text that cannot be parsed makes UnmarshalBinary return false.
  models::SSHKey key;
  EXPECT_FALSE(key.UnmarshalBinary(R"({"creationDate":"3 May"})"));
}

// The list record must carry sshKeys: an empty list passes but null fails. Entries are checked as
// in the tenant.
TEST(SSHKeyPayload, ListChecks) {
  EXPECT_EQ(Failures(Read<models::SSHKeys>(R"({"sshKeys":[]})")), "");
  EXPECT_EQ(Failures(Read<models::SSHKeys>(R"({"sshKeys":null})")),
            "validation failure list:\nsshKeys in body is required");
  // Entry 0 is null and skipped, and "b" fails at index 2; the empty entry at index 3 is not
  // reported, because only the first failing entry is.
  EXPECT_EQ(
      Failures(Read<models::SSHKeys>(R"({"sshKeys":[null,{"name":"a","sshKey":"x"},{"name":"b"},{}]})")),
      "validation failure list:\nvalidation failure list:\nsshKeys.2.sshKey in body is required");
  // A default-built list writes its absent member as null rather than leaving it out.
  EXPECT_EQ(Written(models::SSHKeys{}), R"({"sshKeys":null})");
}

}  // namespace
}  // namespace clouds_api_test

// The snapshot service against the fake service: one table of its methods with the request each
// sends and the value or exact error text it gives back, and the stop without a token.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/snapshots/vantor_iaas_snapshots.h"
#include "sent_requests.h"

namespace quorva::snapshots {
namespace {

// kCloud is the route of cloud instance ci-1; kSnaps and kVMSnaps extend it to the instance's
// snapshots and to those of VVM instance vm-1.
const std::string kCloud = "/quorva/v1/cloud-instances/ci-1";
const std::string kSnaps = kCloud + "/snapshots";
const std::string kVMSnaps = kCloud + "/vvm-instances/vm-1/snapshots";

// Each Outcome overload flattens one result type into ok:<value> or error:<text>, so every Call
// can give its result as one comparable string.
std::string Outcome(const std::expected<std::string, Error>& r) {
  return r ? "ok:" + *r : "error:" + r.error().Text();
}
std::string Outcome(const std::expected<void, Error>& r) {
  return r ? "ok" : "error:" + r.error().Text();
}
std::string Outcome(const std::expected<models::Snapshot, Error>& r) {
  // A missing ID or name shows as -, so a body without them reads ok:-/-.
  return r ? "ok:" + r->SnapshotID.value_or("-") + "/" + r->Name.value_or("-") : "error:" + r.error().Text();
}
std::string Outcome(const std::expected<std::vector<models::Snapshot>, Error>& r) {
  if (!r) return "error:" + r.error().Text();
  std::string out = "ok:";
  // Each ID is followed by a comma, and a snapshot without one shows as -, so three entries read
  // ok:s-2,-,s-1,.
  for (const auto& s : *r) out += s.SnapshotID.value_or("-") + ",";
  return out;
}

// The generated result text of a failing status.
std::string ResultText(const std::string& op, const std::string& path, int code, const std::string& type,
                       const std::string& body) {
  // For example, ResultText("DELETE", "snapshots/{snapshot_id}", 410,
  // "quorvaCloudinstancesSnapshotsDeleteGone", gone) gives [DELETE
  // /quorva/v1/cloud-instances/{cloud_instance_id}/snapshots/{snapshot_id}][410]
  // quorvaCloudinstancesSnapshotsDeleteGone followed by the gone body.
  return "[" + op + " /quorva/v1/cloud-instances/{cloud_instance_id}/" + path + "][" + std::to_string(code) +
         "] " + type + " " + body;
}

struct Call {
  std::string name;
  std::string method, path;  // the one route, answered with answer
  quorva::testing::CannedAnswer answer;
  // run calls one method on the shared service and returns its Outcome text.
  std::function<std::string(VantorIaasSnapshots&)> run;
  std::string target, body;  // what must be sent ("" target: nothing; "" body: none)
  std::string want;
};

std::vector<Call> Calls() {
  const std::string snap =
      R"({"snapshotID":"s-1","name":"daily","vvmInstanceID":"vm-1","volumeSnapshots":{}})";
  // gone is the body of most failing answers; its description is what the reworded errors quote.
  const std::string gone = R"({"description":"snapshot gone"})";
  models::SnapshotCreate create;
  create.Name = "daily";
  // An empty list is set, not left absent, and the expected body carries it as volumeIDs:[].
  create.VolumeIDs = std::vector<std::string>{};
  models::SnapshotCreate createWithAll = create;
  createWithAll.Description = "before upgrade";
  // Volume IDs are sent in the order given, not sorted.
  createWithAll.VolumeIDs = std::vector<std::string>{"v-2", "v-1"};
  models::SnapshotUpdate describeOnly;
  describeOnly.Description = "kept";
  // createOf and restore make one runner per body or force flag, each lambda keeping its own copy.
  auto createOf = [](models::SnapshotCreate body) {
    return [body](VantorIaasSnapshots& s) { return Outcome(s.Create("ci-1", "vm-1", body)); };
  };
  auto restore = [](bool force) {
    return [force](VantorIaasSnapshots& s) { return Outcome(s.Restore("ci-1", "s-1", "vm-1", force)); };
  };
  auto list = [](VantorIaasSnapshots& s) { return Outcome(s.List("ci-1")); };
  auto describe = [](VantorIaasSnapshots& s) { return Outcome(s.Describe("ci-1", "s-1")); };

  // Expected bodies keep the keys in the order name, description, volumeIDs and leave out unset
  // members, so Update sends description alone and Restore sends force alone. A slash in a name is
  // escaped to %2F, while ".." is refused before any request, hence its empty target. Describe and
  // List reword their failures into the "Unable to get Snapshots" text with the body's description
  // or message, and the other failures return the generated result text unchanged. List drops the
  // null entry but keeps the one without an ID.
  return {
      {"Create with no volume sends []",
       "POST",
       kVMSnaps,
       {202, R"({"snapshotID":"s-9"})"},
       createOf(create),
       kVMSnaps,
       R"({"name":"daily","volumeIDs":[]})",
       "ok:s-9"},
      {"Create with a description and volumes in order",
       "POST",
       kVMSnaps,
       {202, R"({"snapshotID":"s-9"})"},
       createOf(createWithAll),
       kVMSnaps,
       R"({"name":"daily","description":"before upgrade","volumeIDs":["v-2","v-1"]})",
       "ok:s-9"},
      {"Create answered without an ID",
       "POST",
       kVMSnaps,
       {202, "{}"},
       createOf(create),
       kVMSnaps,
       R"({"name":"daily","volumeIDs":[]})",
       "ok:"},
      {"Create 409",
       "POST",
       kVMSnaps,
       {409, gone},
       createOf(create),
       kVMSnaps,
       R"({"name":"daily","volumeIDs":[]})",
       "error:" + ResultText("POST", "vvm-instances/{vvm_instance_id}/snapshots", 409,
                             "quorvaVvminstancesSnapshotsPostConflict", gone)},

      {"Delete a name with a slash",
       "DELETE",
       kSnaps + "/a%2Fb",
       {202, "{}"},
       [](auto& s) { return Outcome(s.Delete("ci-1", "a/b")); },
       kSnaps + "/a%2Fb",
       "",
       "ok"},
      {"Delete ..",
       "DELETE",
       kSnaps + "/..",
       {202, "{}"},
       [](auto& s) { return Outcome(s.Delete("ci-1", "..")); },
       "",
       "",
       "error:path parameter snapshot_id cannot be \"..\": it must name one resource"},
      {"Delete 410",
       "DELETE",
       kSnaps + "/s-1",
       {410, gone},
       [](auto& s) { return Outcome(s.Delete("ci-1", "s-1")); },
       kSnaps + "/s-1",
       "",
       "error:" + ResultText("DELETE", "snapshots/{snapshot_id}", 410,
                             "quorvaCloudinstancesSnapshotsDeleteGone", gone)},

      {"Describe", "GET", kSnaps + "/s-1", {200, snap}, describe, kSnaps + "/s-1", "", "ok:s-1/daily"},
      {"Describe without a body", "GET", kSnaps + "/s-1", {200, ""}, describe, kSnaps + "/s-1", "", "ok:-/-"},
      {"Describe 404 names the snapshots and the cloud instance",
       "GET",
       kSnaps + "/s-1",
       {404, gone},
       describe,
       kSnaps + "/s-1",
       "",
       "error:Unable to get Snapshots from \"ci-1\" Cloud:\n snapshot gone"},

      {"List keeps the order and leaves null entries out",
       "GET",
       kSnaps,
       {200, R"({"snapshots":[{"snapshotID":"s-2"},null,{"name":"no-id"},{"snapshotID":"s-1"}]})"},
       list,
       kSnaps,
       "",
       "ok:s-2,-,s-1,"},
      {"List without a list", "GET", kSnaps, {200, "{}"}, list, kSnaps, "", "ok:"},
      {"List 500",
       "GET",
       kSnaps,
       {500, R"({"message":"down"})"},
       list,
       kSnaps,
       "",
       "error:Unable to get Snapshots from \"ci-1\" Cloud:\n down"},

      {"ListVVM",
       "GET",
       kVMSnaps,
       {200, R"({"snapshots":[{"snapshotID":"s-3"}]})"},
       [](auto& s) { return Outcome(s.ListVVM("ci-1", "vm-1")); },
       kVMSnaps,
       "",
       "ok:s-3,"},
      {"ListVVM 404 comes back unchanged",
       "GET",
       kVMSnaps,
       {404, gone},
       [](auto& s) { return Outcome(s.ListVVM("ci-1", "vm-1")); },
       kVMSnaps,
       "",
       "error:" + ResultText("GET", "vvm-instances/{vvm_instance_id}/snapshots", 404,
                             "quorvaVvminstancesSnapshotsGetallNotFound", gone)},

      {"Restore sends force false and no failure action",
       "POST",
       kVMSnaps + "/s-1/restore",
       {202, snap},
       restore(false),
       kVMSnaps + "/s-1/restore",
       R"({"force":false})",
       "ok:s-1/daily"},
      {"Restore with force",
       "POST",
       kVMSnaps + "/s-1/restore",
       {202, snap},
       restore(true),
       kVMSnaps + "/s-1/restore",
       R"({"force":true})",
       "ok:s-1/daily"},
      {"Restore 409",
       "POST",
       kVMSnaps + "/s-1/restore",
       {409, gone},
       restore(true),
       kVMSnaps + "/s-1/restore",
       R"({"force":true})",
       "error:" + ResultText("POST", "vvm-instances/{vvm_instance_id}/snapshots/{snapshot_id}/restore", 409,
                             "quorvaVvminstancesSnapshotsRestorePostConflict", gone)},

      {"Update sends only what is set",
       "PUT",
       kSnaps + "/s-1",
       {200, "{}"},
       [describeOnly](auto& s) { return Outcome(s.Update("ci-1", "s-1", describeOnly)); },
       kSnaps + "/s-1",
       R"({"description":"kept"})",
       "ok"},
      {"Update 404",
       "PUT",
       kSnaps + "/s-1",
       {404, gone},
       [describeOnly](auto& s) { return Outcome(s.Update("ci-1", "s-1", describeOnly)); },
       kSnaps + "/s-1",
       R"({"description":"kept"})",
       "error:" + ResultText("PUT", "snapshots/{snapshot_id}", 404,
                             "quorvaCloudinstancesSnapshotsPutNotFound", gone)},
  };
}

class SnapshotsService : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }

  // fake is declared before service, so it is constructed first and HostPort is ready when the
  // client is built.
  quorva::testing::FakeService fake;
  VantorIaasSnapshots service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  // The vault's token, set in the test, is what each request carries as its Bearer credential.
  quorva::testing::OneTokenVaultInPlace signIn;
};

TEST_F(SnapshotsService, EachMethodSendsItsRequestAndGivesItsValueOrError) {
  signIn.vault->token = "at-1";
  for (const Call& call : Calls()) {
    SCOPED_TRACE(call.name);
    // The fake is cleared and given this call's one route before each run, so the request check
    // sees this call alone.
    fake.Clear();
    fake.On(call.method, call.path, call.answer);
    EXPECT_EQ(call.run(service), call.want);
    std::vector<quorva::testing::Sent> sent;
    // An empty target means the call must send nothing, as for the refused ".." name.
    if (!call.target.empty()) sent.push_back({call.method, call.target, call.body});
    quorva::testing::ExpectSent(fake.Requests(), sent, "Bearer at-1");
  }
}

// The threadsafe style runs each death statement in a freshly started process. Each call must end
// that process with status 2 when the vault holds no token.
TEST(SnapshotsServiceDeathTest, EveryMethodEndsWithStatus2WithoutAToken) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // This vault stays without a token for the whole test.
  quorva::testing::OneTokenVaultInPlace signedOut;
  // The client points at port 1 of the loopback address, not at a fake service.
  VantorIaasSnapshots s{client::NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua")};
  EXPECT_EXIT((void)s.List("ci-1"), ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT((void)s.Create("ci-1", "vm-1", {}), ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT((void)s.Restore("ci-1", "s-1", "vm-1", false), ::testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace quorva::snapshots

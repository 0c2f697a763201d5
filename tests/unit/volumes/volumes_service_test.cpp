// The volume service against the fake service: one table of its methods with the requests each
// sends and the value or exact error text it returns, the token failures, and the stops of the two
// methods that need a token.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/volumes/vantor_iaas_volumes.h"
#include "sent_requests.h"

namespace quorva::volumes {
namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::FakeService;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// The cloud instance prefix of every v1 path in the table.
const std::string kCloud = "/quorva/v1/cloud-instances/ci-1";
const std::string kVols = kCloud + "/volumes";
// The exact error text of a token lookup when the vault holds no token; it is matched at the end
// of results and in the debug and error logs.
const std::string kTokenFailure =
    "Error while retrieving valid bearer token:\n Unable to get Access Token from \"credentials\" File:\n "
    "Auth credentials are missing";

// What a method gave back, as one line of text.
std::string Outcome(const std::expected<models::Volume, Error>& r) {
  // Each method's result is flattened to one line of text, so that one table can hold the expected
  // value of every method. A volume is shown as its marshalled JSON, or "?" if marshalling fails.
  return r ? "ok:" + r->MarshalBinary().value_or("?") : "error:" + r.error().Text();
}
std::string Outcome(const std::expected<void, Error>& r) {
  return r ? "ok" : "error:" + r.error().Text();
}
// Null entries show as "null" and entries without an ID as "?", each followed by a comma. This
// keeps order and null positions visible: for example, {v-1, null} gives "v-1,null,".
std::string ReadIDs(const VolumeRefs& refs) {
  std::string out;
  for (const auto& r : refs) out += (r ? r->VolumeID.value_or("?") : "null") + ",";
  return out;
}
std::string Outcome(const std::expected<VolumeRefs, Error>& r) {
  return r ? "ok:" + ReadIDs(*r) : "error:" + r.error().Text();
}
// An answer without a list gives "ok:no list", while an empty list gives "ok:", so the two cases
// stay distinct.
std::string Outcome(const std::expected<std::optional<VolumeRefs>, Error>& r) {
  if (!r) return "error:" + r.error().Text();
  return *r ? "ok:" + ReadIDs(**r) : "ok:no list";
}
// A null pool shows as "null" and an empty pool name leaves nothing between commas: p1, null and
// "" give "ok:p1,null,,".
std::string Outcome(const std::expected<std::vector<std::optional<models::StoragePoolCapacity>>, Error>& r) {
  if (!r) return "error:" + r.error().Text();
  std::string out = "ok:";
  for (const auto& p : *r) out += (p ? p->PoolName : "null") + ",";
  return out;
}
// A read carries both the volumes it got and the errors it hit; each error is followed by "|", for
// example "volumes:v-1,v-3, errors:<text>|".
std::string Outcome(const VolumesRead& r) {
  std::string out = "volumes:";
  for (const auto& v : r.volumes) out += v.VolumeID.value_or("?") + ",";
  out += " errors:";
  for (const auto& e : r.errors) out += e.Text() + "|";
  return out;
}

// A reference with only its ID set; passing nullopt gives a reference without an ID, which differs
// from a null reference.
std::optional<models::VolumeReference> Ref(std::optional<std::string> id) {
  models::VolumeReference r;
  r.VolumeID = std::move(id);
  return r;
}

// The canned answer the fake gives to one method and path.
struct Route {
  std::string method, path;
  CannedAnswer answer;
};
// A request the fake must receive: method, path with query as sent, and body ("" for none).
struct Sent {
  std::string method, target, body;
};

// One row of the table: routes to register, the call to run, the requests it must send and the
// text it must return.
struct Call {
  std::string name;
  std::vector<Route> routes;
  // Runs one method against the given service and returns its Outcome text.
  std::function<std::string(VantorIaasVolumes&)> run;
  std::vector<Sent> sent;  // every request, in order
  // The exact Outcome text expected.
  std::string want;
  std::string log = "";     // a debug or error text the call must write
  bool mustToken = false;   // without a token the method ends the process instead of failing
  bool sideBySide = false;  // the requests run side by side: they are compared in the order of their targets
};

// The error text of a failed GET. The path shows its templates in braces instead of the real IDs.
// For example, GetText("volumes", 500, "T", "b") gives "[GET
// /quorva/v1/cloud-instances/{cloud_instance_id}/volumes][500] T b".
std::string GetText(const std::string& op, int code, const std::string& type, const std::string& body) {
  return "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/" + op + "][" + std::to_string(code) + "] " +
         type + " " + body;
}

// The table is rebuilt for each test: the token-less test reuses the same rows, skipping those
// that need a token or send nothing.
std::vector<Call> Calls() {
  models::CreateDataVolume create;
  create.Name = "data";
  create.Size = 20;
  create.DiskType = "ssd";
  models::MultiVolumesCreate multi;
  multi.Name = "m";
  multi.Count = 2;
  models::UpdateVolume update;
  update.Name = "renamed";
  models::VolumeAction retype;
  retype.StorageType = "ssd";

  // The create body is compared after JSON parsing, so key order does not count. The unset
  // anti-affinity lists must still be sent, as null.
  const std::string createBody =
      R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"diskType":"ssd","name":"data","size":20})";
  const std::string vol = R"({"volumeID":"v-1","name":"data","diskType":"ssd","size":20})";
  // The volume as it is marshalled back, with the unset dates and VM instance IDs as null, in
  // marshalled key order.
  const std::string volJSON =
      R"({"creationDate":null,"diskType":"ssd","lastUpdateDate":null,"name":"data","vvmInstanceIDs":null,"size":20,)"
      R"("volumeID":"v-1"})";
  const std::string notFound = R"({"description":"gone"})";
  // Shared by the Describe, GetVolumes and Valid rows that answer 404.
  const std::string getNotFound =
      GetText("volumes/{volume_id}", 404, "quorvaCloudinstancesVolumesGetNotFound", notFound);
  // The VM instance ID "vm 1\"x" is percent-encoded as a path segment: the space becomes %20 and
  // the quote %22. In the affinity query below, the space becomes "+" instead.
  const std::string vmAttached = kCloud + "/vvm-instances/vm%201%22x/volumes";
  // The lambdas capture their models and arguments by value, so each row owns them after Calls
  // returns.
  auto create1 = [create](VantorIaasVolumes& s) { return Outcome(s.Create("ci-1", create)); };
  auto describe = [](const std::string& v) {
    return [v](VantorIaasVolumes& s) { return Outcome(s.Describe("ci-1", v)); };
  };
  auto valid = [](const std::string& type) {
    return [type](VantorIaasVolumes& s) { return Outcome(s.Valid("ci-1", "v-1", type)); };
  };
  auto list = [](const std::string& vm, bool affinity) {
    return [vm, affinity](VantorIaasVolumes& s) { return Outcome(s.List("ci-1", vm, affinity)); };
  };
  auto getVolumes = [](VolumeRefs refs) {
    return [refs](VantorIaasVolumes& s) { return Outcome(s.GetVolumes("ci-1", refs)); };
  };

  // Some rows send nothing, such as Delete of ".." and Describe of an empty cloud instance, whose
  // path parameters are rejected first. The GetVolumes row with three references is read side by
  // side, and its 404 becomes an error while the other two volumes are kept. A 202 to MultiCreate
  // is an error. Retype and Spools are marked as needing a token. Valid compares disk types with
  // letter case.
  return {
      // Create: the 202 volume, or one built from the first entry of a 201 list.
      {"Create 202",
       {{"POST", kVols, {202, vol}}},
       create1,
       {{"POST", kVols, createBody}},
       "ok:" + volJSON,
       "[debug] Volume created with ID: v-1\n"},
      {"Create 201 with two entries",
       {{"POST",
         kVols,
         {201,
          R"({"volumes":[{"volumeID":"v-1","name":"first","bootVolume":true,"deleteOnTermination":true,)"
          R"("href":"/h","state":"creating","vvmInstanceIDs":["vm1"],"volumePool":"p1","ioThrottleRate":"1"},)"
          R"({"volumeID":"v-2"}]})"}}},
       create1,
       {{"POST", kVols, createBody}},
       R"(ok:{"creationDate":null,"ioThrottleRate":"1","lastUpdateDate":null,"name":"first","vvmInstanceIDs":["vm1"],)"
       R"("size":null,"state":"creating","volumeID":"v-1","volumePool":"p1"})",
       "[debug] Create: {"},
      {"Create 201 with []",
       {{"POST", kVols, {201, R"({"volumes":[]})"}}},
       create1,
       {{"POST", kVols, createBody}},
       "error:Empty created Volume (unknown error)"},
      {"Create 201 with a null first entry",
       {{"POST", kVols, {201, R"({"volumes":[null,{"volumeID":"v-2"}]})"}}},
       create1,
       {{"POST", kVols, createBody}},
       "error:Empty created Volume (unknown error)"},
      {"Create 409",
       {{"POST", kVols, {409, R"({"message":"exists"})"}}},
       create1,
       {{"POST", kVols, createBody}},
       "error:Error while doing 'create' on \"data\" Volume:\n exists"},

      {"Delete",
       {{"DELETE", kVols + "/v-1", {200, "{}"}}},
       [](auto& s) { return Outcome(s.Delete("ci-1", "v-1")); },
       {{"DELETE", kVols + "/v-1", ""}},
       "ok"},
      {"Delete ..",
       {},
       [](auto& s) { return Outcome(s.Delete("ci-1", "..")); },
       {},
       "error:path parameter volume_id cannot be \"..\": it must name one resource"},

      {"Describe a/b",
       {{"GET", kVols + "/a%2Fb", {200, vol}}},
       describe("a/b"),
       {{"GET", kVols + "/a%2Fb", ""}},
       "ok:" + volJSON,
       "[debug] Found \"v-1\" Volume of \"ci-1\" Cloud\n"},
      {"Describe 404",
       {{"GET", kVols + "/v-1", {404, notFound}}},
       describe("v-1"),
       {{"GET", kVols + "/v-1", ""}},
       "error:" + getNotFound,
       "[debug] Not found \"v-1\" Volume of \"ci-1\" Cloud: " + getNotFound + "\n"},
      {"Describe of no cloud instance",
       {},
       [](auto& s) { return Outcome(s.Describe("", "v-1")); },
       {},
       "error:path parameter cloud_instance_id cannot be \"\": it must name one resource",
       "[debug] Not found \"v-1\" Volume: path parameter cloud_instance_id"},

      {"GetVolumes: the second of three is missing",
       {{"GET", kVols + "/v-1", {200, vol}},
        {"GET", kVols + "/v-2", {404, notFound}},
        {"GET", kVols + "/v-3", {200, R"({"volumeID":"v-3"})"}}},
       getVolumes({Ref("v-1"), Ref("v-2"), Ref("v-3")}),
       {{"GET", kVols + "/v-1", ""}, {"GET", kVols + "/v-2", ""}, {"GET", kVols + "/v-3", ""}},
       "volumes:v-1,v-3, errors:" + getNotFound + "|",
       "",
       false,
       true},
      {"GetVolumes of none", {}, getVolumes({}), {}, "volumes: errors:"},
      {"GetVolumes of a null and an ID-less reference",
       {},
       getVolumes({std::nullopt, Ref(std::nullopt)}),
       {},
       "volumes: errors:path parameter volume_id cannot be \"\": it must name one resource|"},

      {"List of the cloud instance",
       {{"GET", kVols, {200, R"({"volumes":[{"volumeID":"v-1"},null]})"}}},
       list("", false),
       {{"GET", kVols, ""}},
       "ok:v-1,null,"},
      {"List: affinity without a VM instance",
       {{"GET", kVols, {200, R"({"volumes":[]})"}}},
       list("", true),
       {{"GET", kVols, ""}},
       "ok:"},
      {"List with affinity",
       {{"GET", kVols, {200, R"({"volumes":[{"volumeID":"v-2"}]})"}}},
       list("vm 1\"x", true),
       {{"GET", kVols + "?affinity=%28vvmInstance%3D%22vm+1%22x%22%29", ""}},
       "ok:v-2,"},
      {"List attached",
       {{"GET", vmAttached, {200, R"({"volumes":[{"volumeID":"v-3"}]})"}}},
       list("vm 1\"x", false),
       {{"GET", vmAttached, ""}},
       "ok:v-3,"},
      {"List answered with an empty body",
       {{"GET", kVols, {200, ""}}},
       list("", false),
       {{"GET", kVols, ""}},
       "ok:"},
      {"List 500",
       {{"GET", kVols, {500, R"({"description":"down"})"}}},
       list("", false),
       {{"GET", kVols, ""}},
       "error:" + GetText("volumes", 500, "quorvaCloudinstancesVolumesGetallInternalServerError",
                          R"({"description":"down"})")},

      {"MultiCreate 201",
       {{"POST",
         "/quorva/v2/cloud-instances/ci-1/volumes",
         {201, R"({"volumes":[{"volumeID":"v-2"},{"volumeID":"v-1"}]})"}}},
       [multi](auto& s) { return Outcome(s.MultiCreate("ci-1", multi)); },
       {{"POST", "/quorva/v2/cloud-instances/ci-1/volumes",
         R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"count":2,"name":"m","size":null})"}},
       "ok:v-2,v-1,",
       "[debug] Multi volumes created\n"},
      {"MultiCreate 201 with an empty list",
       {{"POST", "/quorva/v2/cloud-instances/ci-1/volumes", {201, R"({"volumes":[]})"}}},
       [multi](auto& s) { return Outcome(s.MultiCreate("ci-1", multi)); },
       {{"POST", "/quorva/v2/cloud-instances/ci-1/volumes",
         R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"count":2,"name":"m","size":null})"}},
       "ok:"},
      {"MultiCreate 201 without a list",
       {{"POST", "/quorva/v2/cloud-instances/ci-1/volumes", {201, ""}}},
       [multi](auto& s) { return Outcome(s.MultiCreate("ci-1", multi)); },
       {{"POST", "/quorva/v2/cloud-instances/ci-1/volumes",
         R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"count":2,"name":"m","size":null})"}},
       "ok:no list"},
      {"MultiCreate 202 (undocumented)",
       {{"POST", "/quorva/v2/cloud-instances/ci-1/volumes", {202, "{}"}}},
       [multi](auto& s) { return Outcome(s.MultiCreate("ci-1", multi)); },
       {{"POST", "/quorva/v2/cloud-instances/ci-1/volumes",
         R"({"antiAffinityVVMInstances":null,"antiAffinityVolumes":null,"count":2,"name":"m","size":null})"}},
       "error:Error while doing multi volumes 'create' :\n "
       "[POST /quorva/v2/cloud-instances/{cloud_instance_id}/volumes] quorva.v2.volumes.post (status 202): "
       "{}"},

      {"Retype",
       {{"POST", kVols + "/v-1/action", {202, "{}"}}},
       [retype](auto& s) { return Outcome(s.Retype("ci-1", "v-1", retype)); },
       {{"POST", kVols + "/v-1/action", R"({"storageType":"ssd"})"}},
       "ok",
       "[debug] resp: [POST /quorva/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}/action][202] "
       "quorvaCloudinstancesVolumesActionPostAccepted {}; err: <nil>\n",
       true},
      {"Retype 404",
       {{"POST", kVols + "/v-1/action", {404, notFound}}},
       [retype](auto& s) { return Outcome(s.Retype("ci-1", "v-1", retype)); },
       {{"POST", kVols + "/v-1/action", R"({"storageType":"ssd"})"}},
       "error:[POST /quorva/v1/cloud-instances/{cloud_instance_id}/volumes/{volume_id}/action][404] "
       "quorvaCloudinstancesVolumesActionPostNotFound " +
           notFound,
       "[debug] resp: <nil>; err: [POST",
       true},

      {"SetBoot",
       {{"PUT", kCloud + "/vvm-instances/vm-1/volumes/v-1/setboot", {200, "{}"}}},
       [](auto& s) { return Outcome(s.SetBoot("ci-1", "vm-1", "v-1")); },
       {{"PUT", kCloud + "/vvm-instances/vm-1/volumes/v-1/setboot", ""}},
       "ok"},

      {"Spools",
       {{"GET",
         kCloud + "/storage-capacity/storage-pools",
         {200, R"({"maximumStorageAllocation":{"maxAllocationSize":1},)"
               R"("storagePoolsCapacity":[{"poolName":"p1","maxAllocationSize":9},null,{"poolName":""}]})"}}},
       [](auto& s) { return Outcome(s.Spools("ci-1")); },
       {{"GET", kCloud + "/storage-capacity/storage-pools", ""}},
       "ok:p1,null,,",
       "",
       true},
      {"Spools 500",
       {{"GET", kCloud + "/storage-capacity/storage-pools", {500, R"({"description":"down"})"}}},
       [](auto& s) { return Outcome(s.Spools("ci-1")); },
       {{"GET", kCloud + "/storage-capacity/storage-pools", ""}},
       "error:unable to retrieve storage pools: " +
           GetText("storage-capacity/storage-pools", 500,
                   "quorvaStoragecapacityPoolsGetallInternalServerError", R"({"description":"down"})"),
       "",
       true},

      {"Update",
       {{"PUT", kVols + "/v-1", {200, vol}}},
       [update](auto& s) { return Outcome(s.Update("ci-1", "v-1", update)); },
       {{"PUT", kVols + "/v-1", R"({"name":"renamed"})"}},
       "ok:" + volJSON},
      {"Update answered with an empty body",
       {{"PUT", kVols + "/v-1", {200, ""}}},
       [update](auto& s) { return Outcome(s.Update("ci-1", "v-1", update)); },
       {{"PUT", kVols + "/v-1", R"({"name":"renamed"})"}},
       R"(ok:{"creationDate":null,"lastUpdateDate":null,"name":null,"vvmInstanceIDs":null,"size":null,"volumeID":null})"},

      {"Valid of its own type",
       {{"GET", kVols + "/v-1", {200, vol}}},
       valid("ssd"),
       {{"GET", kVols + "/v-1", ""}},
       "ok"},
      {"Valid of a type differing in case",
       {{"GET", kVols + "/v-1", {200, vol}}},
       valid("SSD"),
       {{"GET", kVols + "/v-1", ""}},
       "error:\"v-1\" Volume, whose type is \"ssd\", is not compatible with \"SSD\" chosen for VMInstance "
       "deployment\"",
       "[debug] \"v-1\" Volume, whose type is \"ssd\", is not compatible with \"SSD\" chosen for VMInstance "
       "deployment\"\n"},
      {"Valid without a type",
       {{"GET", kVols + "/v-1", {200, vol}}},
       valid(""),
       {{"GET", kVols + "/v-1", ""}},
       "ok"},
      {"Valid of a volume without diskType",
       {{"GET", kVols + "/v-1", {200, ""}}},
       valid("ssd"),
       {{"GET", kVols + "/v-1", ""}},
       "error:\"v-1\" Volume, whose type is \"\", is not compatible with \"ssd\" chosen for VMInstance "
       "deployment\""},
      {"Valid 404",
       {{"GET", kVols + "/v-1", {404, notFound}}},
       valid(""),
       {{"GET", kVols + "/v-1", ""}},
       "error:" + getNotFound},

      {"ValidAttached",
       {{"GET", kCloud + "/vvm-instances/vm-1/volumes/v-1", {200, vol}}},
       [](auto& s) { return Outcome(s.ValidAttached("ci-1", "vm-1", "v-1")); },
       {{"GET", kCloud + "/vvm-instances/vm-1/volumes/v-1", ""}},
       "ok",
       "[debug] Found \"v-1\" Volume\n"},
      {"ValidAttached 404",
       {{"GET", kCloud + "/vvm-instances/vm-1/volumes/v-1", {404, notFound}}},
       [](auto& s) { return Outcome(s.ValidAttached("ci-1", "vm-1", "v-1")); },
       {{"GET", kCloud + "/vvm-instances/vm-1/volumes/v-1", ""}},
       "error:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/volumes/"
       "{volume_id}][404] quorvaVvminstancesVolumesGetNotFound " +
           notFound,
       "[debug] Not found \"v-1\" Volume: [GET"},
  };
}

// The fake is declared before the service, so its host and port exist when the client is built.
// Debug lines go to stderr, where each row captures them.
class VolumesService : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }

  FakeService fake;
  VantorIaasVolumes service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::DebugLogToStderr debugLog;
};

// Every request in this test must carry "Bearer at-1".
TEST_F(VolumesService, EachMethodSendsItsRequestsAndGivesItsValueOrError) {
  signIn.vault->token = "at-1";
  for (const Call& call : Calls()) {
    SCOPED_TRACE(call.name);
    // Clearing the fake drops the previous row's routes and recorded requests, so each row sees
    // only its own.
    fake.Clear();
    for (const Route& r : call.routes) fake.On(r.method, r.path, r.answer);
    CaptureStderr();
    EXPECT_EQ(call.run(service), call.want);
    const std::string log = GetCapturedStderr();
    // A log is checked only where a row gives one, and only as a substring of the captured stderr.
    if (!call.log.empty()) {
      EXPECT_THAT(log, HasSubstr(call.log));
    }

    auto requests = fake.Requests();
    auto sent = call.sent;
    // Side-by-side requests arrive in any order, so both lists are put in target order before the
    // pairwise comparison.
    if (call.sideBySide) quorva::testing::InTargetOrder(requests, sent);
    // An ASSERT, so a count mismatch ends the check before the loop indexes past either list.
    ASSERT_EQ(requests.size(), sent.size());
    for (size_t i = 0; i < requests.size(); ++i) {
      EXPECT_EQ(requests[i].method, sent[i].method);
      EXPECT_EQ(requests[i].target, sent[i].target);
      ASSERT_TRUE(requests[i].Header("Authorization"));
      EXPECT_EQ(*requests[i].Header("Authorization"), "Bearer at-1");
      // An empty expected body means the request had none. Otherwise both bodies are compared as
      // parsed JSON, and on a mismatch the raw body is printed.
      if (sent[i].body.empty()) {
        EXPECT_EQ(requests[i].body, "");
      } else {
        EXPECT_EQ(nlohmann::json::parse(requests[i].body), nlohmann::json::parse(sent[i].body))
            << requests[i].body;
      }
    }
  }
}

// No token is put in the vault here, so every token lookup fails.
TEST_F(VolumesService, WithoutATokenNothingIsSent) {
  for (const Call& call : Calls()) {
    // Rows that need a token end the process, and rows that send nothing fail before any token
    // lookup, so both kinds are skipped.
    if (call.mustToken || call.sent.empty()) continue;
    SCOPED_TRACE(call.name);
    CaptureStderr();
    // The result must end with the token failure. GetVolumes rows end with an extra "|", because a
    // read appends one after each error.
    EXPECT_THAT(call.run(service),
                ::testing::EndsWith(kTokenFailure + (call.name.starts_with("GetVolumes") ? "|" : "")));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("[debug] " + kTokenFailure + "\n"));
  }
  // Checked once after all rows: no request reached the fake.
  EXPECT_TRUE(fake.Requests().empty());
}

// The exact text of a death-test pattern (which is a regular expression).
std::string Literally(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

TEST(VolumesServiceDeathTest, SpoolsAndRetypeEndWithStatus2WithoutAToken) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The line both calls must write before exiting.
  const std::string line = Literally("[error] " + kTokenFailure + "\n");
  auto without = [](const std::function<void(VantorIaasVolumes&)>& call) {
    quorva::testing::OneTokenVaultInPlace signedOut;
    quorva::testing::DebugLogToStderr log;
    // No fake service is started for this client: the calls must end at the token lookup.
    VantorIaasVolumes s{client::NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua")};
    call(s);
  };
  // With the anchors, the whole captured stderr must be exactly the one error line.
  EXPECT_EXIT(without([](auto& s) { (void)s.Spools("ci-1"); }), ::testing::ExitedWithCode(2),
              "^" + line + "$");
  // A default VolumeAction is enough, since the call must end before anything is sent.
  EXPECT_EXIT(without([](auto& s) { (void)s.Retype("ci-1", "v-1", {}); }), ::testing::ExitedWithCode(2),
              "^" + line + "$");
}

}  // namespace
}  // namespace quorva::volumes

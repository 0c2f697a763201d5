// The VM-instance service against the fake service: one table of its methods with every request
// they send and what they give back, then the entries they write, the calls without a token and
// the end of Clone without one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/instances/vantor_iaas_instances.h"
#include "sent_requests.h"

namespace quorva::instances {
namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::FakeService;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Every v1 request in these tests targets this prefix for cloud instance "ci-1". AttachVolumes
// alone uses the v2 path built further down.
const std::string kVMs = "/quorva/v1/cloud-instances/ci-1/vvm-instances";
// A call returns this text when the vault holds no token. The token-free test also expects the
// same text as the call's debug entry.
const std::string kTokenFailure =
    "Error while retrieving valid bearer token:\n Unable to get Access Token from \"credentials\" File:\n "
    "Auth "
    "credentials are missing";

// Builds a reference that holds only an ID. Passing nullopt gives an ID-less reference, which
// GetInstances refuses without sending anything.
std::optional<models::VVMInstanceReference> Ref(std::optional<std::string> id) {
  models::VVMInstanceReference ref;
  ref.VvmInstanceID = std::move(id);
  return ref;
}

// What a call gave, as one line: "ok:" and a summary, or "error:" and the error's own text.
template <class T>
std::string Outcome(const std::expected<T, Error>& r, std::function<std::string(const T&)> summary) {
  // Uses the error's full Text, so the expected strings compare the whole message, including its
  // method, path template and status.
  if (!r) return "error:" + r.error().Text();
  return "ok:" + summary(*r);
}
// For calls that return nothing, success shows as the bare "ok:".
std::string Outcome(const std::expected<void, Error>& r) {
  return r ? "ok:" : "error:" + r.error().Text();
}
// For calls that return a string, that string follows "ok:". For example, Update, AttachNetwork
// and the detach calls all give back "web1".
std::string Outcome(const std::expected<std::string, Error>& r) {
  return Outcome<std::string>(r, [](const std::string& s) { return s; });
}
std::string NameOf(const models::VVMInstance& vm) {
  return vm.ServerName.value_or("<none>");
}
// Keeps three results apart: an absent list ("no list", as an empty 201 body gives), an empty list
// ("[]"), and null entries inside a list ("null,").
std::string Names(const std::optional<models::VVMInstanceList>& list) {
  if (!list) return "no list";
  std::string out = "[";
  for (const auto& vm : *list) out += (vm ? NameOf(*vm) : "null") + ",";
  return out + "]";
}
// Both parts always appear, each entry followed by a comma. When nothing was read and nothing
// failed, the result is "instances: errors:".
std::string Read(const InstancesRead& read) {
  std::string out = "instances:";
  for (const auto& vm : read.instances) out += NameOf(vm) + ",";
  out += " errors:";
  for (const auto& e : read.errors) out += e.Text() + ",";
  return out;
}

// One canned reply the fake gives for a method and path. The path carries no query: Delete's
// answer is keyed on the bare path, while the target it sends includes "?delete_data_volumes=...".
struct Answer {
  std::string method, path;
  CannedAnswer answer;
};
struct Request {
  std::string method, target, body;  // target: path and query as sent
};
// One row of a table: the answers to install, the call to make, the requests it must send in
// order, and the one-line outcome it must give.
struct Call {
  std::string name;
  std::vector<Answer> answers;
  std::function<std::string(Instances&)> run;
  std::vector<Request> sent;
  std::string want;
  bool sideBySide = false;  // the requests run side by side: they are compared in the order of their targets
};

// Each test gets a fresh fake, a service whose client points at the fake's host and port, a vault
// holding token "at-1", and debug entries sent to stderr.
class InstancesService : public ::testing::Test {
 protected:
  // Proxy settings from the environment are cleared before any call. The token set here is the one
  // every request's Authorization header must carry.
  void SetUp() override {
    quorva::testing::ClearProxyEnvironment();
    signIn.vault->token = "at-1";
  }

  // For each row: reset the fake, install its answers, and run the call with stderr captured. Then
  // compare the outcome and every request the fake recorded, field by field.
  void Run(const std::vector<Call>& calls) {
    for (const Call& call : calls) {
      SCOPED_TRACE(call.name);
      // Without this, requests and answers from the previous row would still be counted.
      fake.Clear();
      for (const Answer& a : call.answers) fake.On(a.method, a.path, a.answer);
      // The entries written here are captured and dropped. The tests that check entries capture
      // them on their own.
      CaptureStderr();
      EXPECT_EQ(call.run(service), call.want);
      GetCapturedStderr();
      auto requests = fake.Requests();
      // The row is const, so its expected requests are copied before they may be reordered.
      auto sent = call.sent;
      // Side-by-side requests arrive in no fixed order. Both lists are sorted by target so the
      // pairwise comparison below still holds.
      if (call.sideBySide) quorva::testing::InTargetOrder(requests, sent);
      // ASSERT rather than EXPECT, so the loop below never indexes past either list.
      ASSERT_EQ(requests.size(), sent.size());
      for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, sent[i].method);
        EXPECT_EQ(requests[i].target, sent[i].target);
        EXPECT_EQ(requests[i].body, sent[i].body);
        // Header gives an optional. It is asserted present before being dereferenced on the next
        // line.
        ASSERT_TRUE(requests[i].Header("Authorization"));
        EXPECT_EQ(*requests[i].Header("Authorization"), "Bearer at-1");
      }
    }
  }

  // Declared before service, since members are built in declaration order and the service's client
  // needs fake.HostPort().
  FakeService fake;
  VantorIaasInstances service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
  quorva::testing::DebugLogToStderr debugLog;
};

TEST_F(InstancesService, ReadingCreatingUpdatingAndDeleting) {
  const std::string vm1 = R"({"vvmInstanceID":"vm-1","serverName":"web1"})";
  models::VVMInstanceCreate create;
  create.ServerName = "web";
  models::VVMInstanceUpdate update;
  update.Memory = 4;
  auto created = [create](Instances& s) {
    return Outcome<std::optional<models::VVMInstanceList>>(s.Create("ci-1", create), Names);
  };
  const Request post{
      "POST", kVMs,
      "{\"imageID\":null,\"memory\":null,\"networkIDs\":null,\"networks\":null,\"procType\":null,"
      "\"processors\":null,\"serverName\":\"web\",\"volumeIDs\":null}\n"};
  const std::string refused = "path parameter vvm_instance_id cannot be \"\": it must name one resource";
  // Status rules the table fixes: Create accepts 200, 201 and 202. Update and AttachVolumes accept
  // 202, and for them a 200 is an error naming the operation and status. Delete always sends
  // delete_data_volumes as true or false.
  Run({
      {"List",
       {{"GET", kVMs, {200, R"({"vvmInstances":[{"vvmInstanceID":"vm-1"},null,{"vvmInstanceID":"vm-2"}]})"}}},
       [](Instances& s) {
         // List keeps null entries from the reply in place; they show here as "null".
         return Outcome<InstanceRefs>(s.List("ci-1"), [](const InstanceRefs& refs) {
           std::string ids;
           for (const auto& r : refs) ids += (r ? r->VvmInstanceID.value_or("?") : "null") + ",";
           return ids;
         });
       },
       {{"GET", kVMs, ""}},
       "ok:vm-1,null,vm-2,"},
      {"List of none",
       {{"GET", kVMs, {200, R"({"vvmInstances":[]})"}}},
       [](Instances& s) {
         return Outcome<InstanceRefs>(s.List("ci-1"), [](const auto& r) { return std::to_string(r.size()); });
       },
       {{"GET", kVMs, ""}},
       "ok:0"},
      {"List answered 401",
       {{"GET", kVMs, {401, R"({"description":"who are you"})"}}},
       [](Instances& s) { return Outcome<InstanceRefs>(s.List("ci-1"), [](const auto&) { return ""; }); },
       {{"GET", kVMs, ""}},
       "error:Unable to get VM instances from \"ci-1\" Cloud:\n who are you"},
      {"GetInstances, the second read failing",
       {{"GET", kVMs + "/vm-1", {200, vm1}},
        {"GET", kVMs + "/vm-2", {404, R"({"message":"gone"})"}},
        {"GET", kVMs + "/vm-3", {200, R"({"vvmInstanceID":"vm-3","serverName":"web3"})"}}},
       [](Instances& s) {
         // The 404 for vm-2 becomes one entry in errors and does not stop vm-3 from being read, so
         // the result is web1 and web3. The row is marked side by side because the three reads
         // have no fixed order.
         return Read(s.GetInstances("ci-1", {Ref("vm-1"), Ref("vm-2"), Ref("vm-3")}));
       },
       {{"GET", kVMs + "/vm-1", ""}, {"GET", kVMs + "/vm-2", ""}, {"GET", kVMs + "/vm-3", ""}},
       "instances:web1,web3, errors:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/"
       "{vvm_instance_id}][404] quorvaVvminstancesGetNotFound {\"message\":\"gone\"},",
       true},
      {"GetInstances of none",
       {},
       [](Instances& s) { return Read(s.GetInstances("ci-1", {})); },
       {},
       "instances: errors:"},
      {"GetInstances of a null and an ID-less reference",
       {},
       [](Instances& s) {
         // A null reference is skipped without an error, while the ID-less one adds the single
         // refused error. Neither sends a request, so the row expects none.
         return Read(s.GetInstances("ci-1", {std::nullopt, Ref(std::nullopt)}));
       },
       {},
       "instances: errors:" + refused + ","},
      {"Describe of a/b",
       {{"GET", kVMs + "/a%2Fb", {200, vm1}}},
       [](Instances& s) { return Outcome<models::VVMInstance>(s.Describe("ci-1", "a/b"), NameOf); },
       {{"GET", kVMs + "/a%2Fb", ""}},
       "ok:web1"},
      {"Valid",
       {{"GET", kVMs + "/web1", {200, vm1}}},
       [](Instances& s) { return Outcome(s.Valid("ci-1", "web1")); },
       {{"GET", kVMs + "/web1", ""}},
       "ok:"},
      {"Valid of an unknown instance",
       {{"GET", kVMs + "/nope", {404, R"({"description":"no such instance"})"}}},
       [](Instances& s) { return Outcome(s.Valid("ci-1", "nope")); },
       {{"GET", kVMs + "/nope", ""}},
       "error:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}][404] "
       "quorvaVvminstancesGetNotFound {\"description\":\"no such instance\"}"},
      {"Valid of ..",
       {},
       [](Instances& s) { return Outcome(s.Valid("ci-1", "..")); },
       {},
       "error:path parameter vvm_instance_id cannot be \"..\": it must name one resource"},
      {"Create answered 200", {{"POST", kVMs, {200, "[" + vm1 + "]"}}}, created, {post}, "ok:[web1,]"},
      {"Create answered 201",
       {{"POST", kVMs, {201, "[" + vm1 + ",null]"}}},
       created,
       {post},
       "ok:[web1,null,]"},
      {"Create answered 202", {{"POST", kVMs, {202, "[" + vm1 + "]"}}}, created, {post}, "ok:[web1,]"},
      {"Create answered an empty 201", {{"POST", kVMs, {201, ""}}}, created, {post}, "ok:no list"},
      {"Create answered []", {{"POST", kVMs, {201, "[]"}}}, created, {post}, "ok:[]"},
      {"Create answered 409",
       {{"POST", kVMs, {409, R"({"description":"exists"})"}}},
       created,
       {post},
       "error:[POST /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances][409] "
       "quorvaVvminstancesPostConflict {\"description\":\"exists\"}"},
      {"Update by name",
       {{"PUT", kVMs + "/web1", {202, R"({"serverName":"web1","memory":4})"}}},
       [update](Instances& s) { return Outcome(s.Update("ci-1", "web1", update)); },
       {{"PUT", kVMs + "/web1", "{\"memory\":4}\n"}},
       "ok:web1"},
      {"Update answered 200",
       {{"PUT", kVMs + "/web1", {200, "{}"}}},
       [update](Instances& s) { return Outcome(s.Update("ci-1", "web1", update)); },
       {{"PUT", kVMs + "/web1", "{\"memory\":4}\n"}},
       "error:[PUT /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}] "
       "quorva.vvminstances.put (status 200): {}"},
      {"Delete keeping the data volumes",
       {{"DELETE", kVMs + "/web1", {200, "{}"}}},
       [](Instances& s) { return Outcome(s.Delete("ci-1", "web1", false)); },
       {{"DELETE", kVMs + "/web1?delete_data_volumes=false", ""}},
       "ok:"},
      {"Delete with the data volumes",
       {{"DELETE", kVMs + "/web1", {200, ""}}},
       [](Instances& s) { return Outcome(s.Delete("ci-1", "web1", true)); },
       {{"DELETE", kVMs + "/web1?delete_data_volumes=true", ""}},
       "ok:"},
  });
}

TEST_F(InstancesService, ActionsCloneCaptureConsoleAndAttachments) {
  // Each payload sets only the fields its row needs. The rest are written as null where the
  // expected body shows them.
  models::VVMInstanceAction stop;
  stop.Action = "stop";
  models::VVMInstanceClone clone;
  clone.Name = "copy";
  models::VVMInstanceCapture capture;
  capture.CaptureDestination = "image-catalog";
  capture.CaptureName = "img";
  models::VVMInstanceAddNetwork net;
  net.NetworkID = "n-1";
  models::VolumesAttach volumes;
  volumes.VolumeIDs = std::vector<std::string>{"v-1", "v-2"};
  const std::string captured = kVMs + "/web1/capture";
  // The unset CaptureVolumeIDs is written as null. Every Capture row sends this same body whatever
  // the answer.
  const Request capturePost{"POST", captured,
                            "{\"captureDestination\":\"image-catalog\",\"captureName\":\"img\","
                            "\"captureVolumeIDs\":null}\n"};
  // Joins the two IDs with "|". The rows show that a missing, null, empty, blank, non-text or
  // array reply leaves an ID empty rather than making the call fail.
  auto captureIDs = [capture](Instances& s) {
    return Outcome<CaptureIDs>(s.Capture("ci-1", "web1", capture),
                               [](const CaptureIDs& ids) { return ids.imageID + "|" + ids.taskID; });
  };
  // Success gives the consoleURL from a 201. A 201 without that key is an error, and a 404 with an
  // empty body gives the generic status form with "{}".
  auto console = [](Instances& s) { return Outcome(s.Console("ci-1", "web1")); };
  // AttachVolumes posts to this v2 path, unlike every other instance call.
  const std::string v2 = "/quorva/v2/cloud-instances/ci-1/vvm-instances/web1/volumes";
  Run({
      {"Action",
       {{"POST", kVMs + "/web1/action", {200, ""}}},
       [stop](Instances& s) { return Outcome(s.Action("ci-1", "web1", stop)); },
       {{"POST", kVMs + "/web1/action", "{\"action\":\"stop\"}\n"}},
       "ok:"},
      {"Clone",
       {{"POST", kVMs + "/web1/clone", {202, R"({"serverName":"copy","vvmInstanceID":"vm-9"})"}}},
       [clone](Instances& s) { return Outcome<models::VVMInstance>(s.Clone("ci-1", "web1", clone), NameOf); },
       {{"POST", kVMs + "/web1/clone", "{\"name\":\"copy\",\"networks\":null,\"volumeIDs\":null}\n"}},
       "ok:copy"},
      {"Capture answered 202",
       {{"POST", captured, {202, R"({"imageID":"i","taskID":"t"})"}}},
       captureIDs,
       {capturePost},
       "ok:i|t"},
      {"Capture with a task ID alone",
       {{"POST", captured, {202, R"({"taskID":"t"})"}}},
       captureIDs,
       {capturePost},
       "ok:|t"},
      {"Capture answered an empty 200", {{"POST", captured, {200, ""}}}, captureIDs, {capturePost}, "ok:|"},
      {"Capture image ID empty",
       {{"POST", captured, {200, R"({"imageID":""})"}}},
       captureIDs,
       {capturePost},
       "ok:|"},
      {"Capture image ID null",
       {{"POST", captured, {200, R"({"imageID":null})"}}},
       captureIDs,
       {capturePost},
       "ok:|"},
      {"Capture IDs that are not text are none",
       {{"POST", captured, {200, R"({"imageID":5,"taskID":{"a":[1]}})"}}},
       captureIDs,
       {capturePost},
       "ok:|"},
      {"Capture answered an array",
       {{"POST", captured, {202, R"(["imageID","taskID"])"}}},
       captureIDs,
       {capturePost},
       "ok:|"},
      {"Capture IDs that are blank are none",
       {{"POST", captured, {200, R"({"imageID":" ","taskID":"\t"})"}}},
       captureIDs,
       {capturePost},
       "ok:|"},
      {"Console",
       {{"POST", kVMs + "/web1/console", {201, R"({"consoleURL":"https://c/1"})"}}},
       console,
       {{"POST", kVMs + "/web1/console", ""}},
       "ok:https://c/1"},
      {"Console answered 422",
       {{"POST", kVMs + "/web1/console", {422, R"({"description":"down"})"}}},
       console,
       {{"POST", kVMs + "/web1/console", ""}},
       "error:[POST "
       "/quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/console][422] "
       "quorvaVvminstancesConsolePostUnprocessableEntity {\"description\":\"down\"}"},
      {"Console answered 404",
       {{"POST", kVMs + "/web1/console", {404, ""}}},
       console,
       {{"POST", kVMs + "/web1/console", ""}},
       "error:[POST /quorva/v1/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/console] "
       "quorva.vvminstances.console.post (status 404): {}"},
      {"Console without an address",
       {{"POST", kVMs + "/web1/console", {201, "{}"}}},
       console,
       {{"POST", kVMs + "/web1/console", ""}},
       "error:Got empty VM Instance (unknown error)"},
      {"AttachNetwork",
       {{"POST", kVMs + "/web1/networks", {201, R"({"networkID":"n-1"})"}}},
       [net](Instances& s) { return Outcome(s.AttachNetwork("ci-1", "web1", net)); },
       {{"POST", kVMs + "/web1/networks", "{\"networkID\":\"n-1\"}\n"}},
       "ok:web1"},
      {"DetachNetwork without a MAC address",
       {{"DELETE", kVMs + "/web1/networks/n-1", {200, "{}"}}},
       [](Instances& s) { return Outcome(s.DetachNetwork("ci-1", "web1", "n-1", "")); },
       {{"DELETE", kVMs + "/web1/networks/n-1", ""}},
       "ok:web1"},
      {"DetachNetwork with a MAC address",
       {{"DELETE", kVMs + "/web1/networks/n-1", {200, "{}"}}},
       [](Instances& s) { return Outcome(s.DetachNetwork("ci-1", "web1", "n-1", "fa:16")); },
       {{"DELETE", kVMs + "/web1/networks/n-1", "{\"macAddress\":\"fa:16\"}\n"}},
       "ok:web1"},
      {"AttachVolume",
       {{"POST", kVMs + "/web1/volumes/v-1", {200, "{}"}}},
       [](Instances& s) { return Outcome(s.AttachVolume("ci-1", "web1", "v-1")); },
       {{"POST", kVMs + "/web1/volumes/v-1", ""}},
       "ok:web1"},
      {"AttachVolumes",
       {{"POST", v2, {202, R"({"summary":"ok"})"}}},
       [volumes](Instances& s) { return Outcome(s.AttachVolumes("ci-1", "web1", volumes)); },
       {{"POST", v2, "{\"volumeIDs\":[\"v-1\",\"v-2\"]}\n"}},
       "ok:web1"},
      {"AttachVolumes answered 200",
       {{"POST", v2, {200, "{}"}}},
       [volumes](Instances& s) { return Outcome(s.AttachVolumes("ci-1", "web1", volumes)); },
       {{"POST", v2, "{\"volumeIDs\":[\"v-1\",\"v-2\"]}\n"}},
       "error:[POST /quorva/v2/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/volumes] "
       "quorva.v2.vvminstances.volumes.post (status 200): {}"},
      {"DetachVolume",
       {{"DELETE", kVMs + "/web1/volumes/v-1", {202, "{}"}}},
       [](Instances& s) { return Outcome(s.DetachVolume("ci-1", "web1", "v-1")); },
       {{"DELETE", kVMs + "/web1/volumes/v-1", ""}},
       "ok:web1"},
  });
}

// Checks that the entries written by Create and Capture leave out user data and storage keys while
// still naming the other fields.
TEST_F(InstancesService, EntriesShowNoSecret) {
  // The fake answers "[]", so Create succeeds and reaches its entries.
  fake.On("POST", kVMs, {201, "[]"});
  models::VVMInstanceCreate create;
  create.ServerName = "web";
  create.UserData = "c2VjcmV0LXVzZXItZGF0YQ==";
  CaptureStderr();
  ASSERT_TRUE(service.Create("ci-1", create));
  std::string log = GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("[debug] vvmInstanceCreate={"));
  EXPECT_THAT(log, HasSubstr("ServerName:web"));
  // Not one piece of UserData may appear in the entries. Its first eight characters stand for the
  // whole value here.
  EXPECT_THAT(log, Not(HasSubstr("c2VjcmV0")));
  EXPECT_THAT(log, HasSubstr("[debug] VM Instance(s) being created (complete VM Instance(s) creation is not "
                             "immediate)\n"));

  fake.On("POST", kVMs + "/web1/capture", {202, R"({"imageID":"i-7","taskID":"t-7"})"});
  models::VVMInstanceCapture capture;
  capture.CaptureDestination = "cloud-storage";
  capture.CaptureName = "img";
  capture.CaptureVolumeIDs = std::vector<std::string>{"v-1"};
  capture.CloudStorageAccessKey = "ACCESS-KEY-1";
  // The access key and secret key must both stay out of the entries, while destination, name,
  // volume IDs, path and region are written.
  capture.CloudStorageSecretKey = "SECRET-KEY-1";
  capture.CloudStorageImagePath = "bucket/dir";
  capture.CloudStorageRegion = "us-east";
  CaptureStderr();
  ASSERT_TRUE(service.Capture("ci-1", "web1", capture));
  log = GetCapturedStderr();
  for (const char* shown : {"cloud-storage", "img", "[v-1]", "bucket/dir", "us-east"}) {
    EXPECT_THAT(log, HasSubstr(shown));
  }
  EXPECT_THAT(log, Not(HasSubstr("ACCESS-KEY-1")));
  EXPECT_THAT(log, Not(HasSubstr("SECRET-KEY-1")));
  // The entries after a capture come in this order: the error, the reply as a map, the image ID
  // and its type, the task ID, and then the capture notice.
  EXPECT_THAT(log,
              HasSubstr("[debug] err <nil>\n"
                        "[debug] captureMap = map[imageID:i-7 taskID:t-7], imageIDImageCatalog = i-7 string\n"
                        "[debug] Image created with ID: i-7 (complete Image creation is not immediate)\n"
                        "[debug] TaskID to track capture task: t-7\n"
                        "[debug] Performing capture of \"web1\" VM Instance (complete capture VM Instance "
                        "operation is not immediate)\n"));

  // Console writes its failure at error level itself.
  fake.On("POST", kVMs + "/web1/console", {422, R"({"description":"down"})"});
  CaptureStderr();
  // Console fails on the 422 and writes the description itself at error level. The debug entries
  // written alongside stay empty here, since the whole capture is compared.
  ASSERT_FALSE(service.Console("ci-1", "web1"));
  EXPECT_EQ(GetCapturedStderr(), "[error] Error while doing 'console' on \"web1\" VM Instance:\n down\n");
}

TEST_F(InstancesService, WithoutATokenNothingIsSent) {
  // With no token, every call must fail before a request leaves the client.
  signIn.vault->token.clear();
  const std::string tokenEntry = "[debug] " + kTokenFailure + "\n";
  // Each instance method except Clone, which ends the process instead and has its own test. Empty
  // payloads are enough, because the token failure comes before anything in them matters.
  std::vector<std::pair<std::string, std::function<std::string()>>> calls = {
      {"Action", [&] { return Outcome(service.Action("ci-1", "web1", {})); }},
      {"AttachNetwork", [&] { return Outcome(service.AttachNetwork("ci-1", "web1", {})); }},
      {"AttachVolume", [&] { return Outcome(service.AttachVolume("ci-1", "web1", "v-1")); }},
      {"AttachVolumes", [&] { return Outcome(service.AttachVolumes("ci-1", "web1", {})); }},
      {"Capture",
       [&] { return Outcome<CaptureIDs>(service.Capture("ci-1", "web1", {}), [](auto&) { return ""; }); }},
      {"Console", [&] { return Outcome(service.Console("ci-1", "web1")); }},
      {"Create",
       [&] { return Outcome<std::optional<models::VVMInstanceList>>(service.Create("ci-1", {}), Names); }},
      {"Delete", [&] { return Outcome(service.Delete("ci-1", "web1", false)); }},
      {"Describe", [&] { return Outcome<models::VVMInstance>(service.Describe("ci-1", "web1"), NameOf); }},
      {"DetachNetwork", [&] { return Outcome(service.DetachNetwork("ci-1", "web1", "n-1", "")); }},
      {"DetachVolume", [&] { return Outcome(service.DetachVolume("ci-1", "web1", "v-1")); }},
      {"GetInstances", [&] { return Read(service.GetInstances("ci-1", {})); }},
      {"List", [&] { return Outcome<InstanceRefs>(service.List("ci-1"), [](auto&) { return ""; }); }},
      {"Update", [&] { return Outcome(service.Update("ci-1", "web1", {})); }},
      {"Valid", [&] { return Outcome(service.Valid("ci-1", "web1")); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    CaptureStderr();
    const std::string got = call();
    const std::string log = GetCapturedStderr();
    // GetInstances reports the failure as one entry of its errors. Every other call returns it as
    // its error.
    EXPECT_EQ(got,
              name == "GetInstances" ? "instances: errors:" + kTokenFailure + "," : "error:" + kTokenFailure);
    // One entry of the failure, at debug level; Delete says what it deletes first, and Console
    // writes the failure at error level too.
    if (name == "Console") {
      // Console writes the failure twice: once at debug level, then once more at error level with
      // its own heading.
      EXPECT_EQ(log, tokenEntry + "[error] Error while doing 'console' on \"web1\" VM Instance:\n " +
                         kTokenFailure + "\n");
      continue;
    }
    // For every other call the debug entry of the failure comes last.
    EXPECT_THAT(log, ::testing::EndsWith(tokenEntry));
    if (name == "Delete") {
      // Delete writes its deletion notice, followed by an empty line, before the token failure.
      EXPECT_EQ(log,
                "[debug] Deleting \"web1\" VM Instance (complete VM Instance deletion is not immediate)\n\n" +
                    tokenEntry);
    }
  }
  // Checked once after all the calls: none of them reached the fake.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST(InstancesServiceDeathTest, CloneWithoutATokenEndsWithStatus2) {
  // The threadsafe style runs the death test in a fresh run of the test binary instead of forking
  // the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        quorva::testing::OneTokenVaultInPlace signedOut;
        quorva::testing::ErrorLogToStderr errorLog;
        VantorIaasInstances s{client::NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua")};
        (void)s.Clone("ci-1", "web1", {});
      },
      ::testing::ExitedWithCode(2), ::testing::Eq("[error] " + kTokenFailure + "\n"));
}

}  // namespace
}  // namespace quorva::instances

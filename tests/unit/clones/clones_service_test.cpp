// The volume-clone service against the fake service: one table of its methods with the requests
// each sends and the value or exact error text it gives back; the token failures, handed back by
// Create and Status and ending every other method; and Delete of a clone it cannot read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "debug_log.h"
#include "fake_service.h"
#include "one_token_vault.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/clones/vantor_iaas_clones.h"
#include "sent_requests.h"

namespace quorva::clones {
namespace {

using quorva::testing::CannedAnswer;
using quorva::testing::Sent;
using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// kV2 is the versioned base path for cloud instance ci-1, kReqs is the clone collection under it,
// and kClone is the single clone c-1. Create and Status use kV2 + "/volumes/..." paths instead of
// kReqs.
const std::string kV2 = "/quorva/v2/cloud-instances/ci-1";
const std::string kReqs = kV2 + "/volumes-clone";
const std::string kClone = kReqs + "/c-1";

// Reduces any result to one comparable string. An error gives "error:" plus its text. A void
// success gives "ok". A value with MarshalBinary gives "ok:" plus its serialised form, or "?" if
// marshalling fails. Anything else is walked as a list of clones, and each VolumesCloneID is
// appended with a trailing comma, so ids c-2 and c-1 give "ok:c-2,c-1,". The requires-expression
// picks the branch at compile time.
template <class T>
std::string Outcome(const std::expected<T, Error>& r) {
  if (!r) return "error:" + r.error().Text();
  if constexpr (std::is_void_v<T>) {
    return "ok";
  } else if constexpr (requires { r->MarshalBinary(); }) {
    return "ok:" + r->MarshalBinary().value_or("?");
  } else {
    std::string out = "ok:";
    for (const auto& c : *r) out += c.VolumesCloneID + ",";
    return out;
  }
}

// Builds the exact text of a failing answer. The path keeps its placeholders rather than the ids.
// For example, ("DELETE", "volumes-clone/{volumes_clone_id}", 500, T, B) gives "[DELETE
// /quorva/v2/cloud-instances/{cloud_instance_id}/volumes-clone/{volumes_clone_id}][500] T B".
std::string ResultText(const std::string& op, const std::string& path, int code, const std::string& type,
                       const std::string& body) {
  return "[" + op + " /quorva/v2/cloud-instances/{cloud_instance_id}/" + path + "][" + std::to_string(code) +
         "] " + type + " " + body;
}

// One canned answer that the fake service gives to a method and path.
struct Route {
  std::string method, path;
  CannedAnswer answer;
};
// One table row. name labels failures through SCOPED_TRACE. The routes are registered before run
// calls the service. sent lists the requests expected in order with their bodies, where an empty
// string means no body. want is the Outcome string expected from run.
struct Call {
  std::string name;
  std::vector<Route> routes;
  std::function<std::string(VantorIaasClones&)> run;
  std::vector<Sent> sent;
  std::string want;
};

std::vector<Call> Calls() {
  // This is the clone answer as the fake sends it. cloneJSON is how the service serialises that
  // answer back: keys in alphabetical order, and both date fields filled with the zero timestamp
  // even though the answer has neither.
  const std::string clone =
      R"({"volumesCloneID":"c-1","name":"nightly","action":"start","percentComplete":40})";
  const std::string cloneJSON = R"({"action":"start","creationDate":"0001-01-01T00:00:00.000Z",)"
                                R"("lastUpdateDate":"0001-01-01T00:00:00.000Z",)"
                                R"("name":"nightly","percentComplete":40,"volumesCloneID":"c-1"})";
  // This error body is echoed unchanged at the end of every expected error text.
  const std::string bad = R"({"description":"no such volume"})";
  // The ids are deliberately out of order; the expected request bodies show the service sends them
  // in the order given, unsorted.
  const std::vector<std::string> vols = {"vol-b", "vol-a"};
  // Makes a List runner for one filter. The filter is captured by value so the returned lambda
  // outlives the argument. An empty filter adds no query string, and "completed" adds
  // "?filter=completed".
  auto list = [](std::string filter) {
    return [filter](VantorIaasClones& s) { return Outcome(s.List("ci-1", filter)); };
  };

  // Notable rows: Cancel sends "{}" without force and {"force":true} with it. Delete issues a GET
  // of the clone before the DELETE. Start of ".." fails with no route and no request sent. Status
  // fills the missing clonedVolumes as null. Each failure names an operation-specific type such as
  // quorvaV2VolumescloneCancelPostNotFound.
  return {
      {"Cancel without force sends {}",
       {{"POST", kClone + "/cancel", {202, clone}}},
       [](auto& s) { return Outcome(s.Cancel("ci-1", "c-1", false)); },
       {{"POST", kClone + "/cancel", "{}"}},
       "ok:" + cloneJSON},
      {"Cancel with force",
       {{"POST", kClone + "/cancel", {202, clone}}},
       [](auto& s) { return Outcome(s.Cancel("ci-1", "c-1", true)); },
       {{"POST", kClone + "/cancel", R"({"force":true})"}},
       "ok:" + cloneJSON},
      {"Cancel 404",
       {{"POST", kClone + "/cancel", {404, bad}}},
       [](auto& s) { return Outcome(s.Cancel("ci-1", "c-1", false)); },
       {{"POST", kClone + "/cancel", "{}"}},
       "error:" + ResultText("POST", "volumes-clone/{volumes_clone_id}/cancel", 404,
                             "quorvaV2VolumescloneCancelPostNotFound", bad)},

      {"Create",
       {{"POST", kV2 + "/volumes/clone", {202, R"({"cloneTaskID":"t-1","href":"/t/1"})"}}},
       [vols](auto& s) { return Outcome(s.Create("ci-1", "nightly", vols)); },
       {{"POST", kV2 + "/volumes/clone", R"({"name":"nightly","volumeIDs":["vol-b","vol-a"]})"}},
       R"(ok:{"cloneTaskID":"t-1","href":"/t/1"})"},

      {"Delete reads the clone first",
       {{"GET", kClone, {200, clone}}, {"DELETE", kClone, {200, "{}"}}},
       [](auto& s) { return Outcome(s.Delete("ci-1", "c-1")); },
       {{"GET", kClone, ""}, {"DELETE", kClone, ""}},
       "ok"},
      {"Delete 500",
       {{"GET", kClone, {200, clone}}, {"DELETE", kClone, {500, bad}}},
       [](auto& s) { return Outcome(s.Delete("ci-1", "c-1")); },
       {{"GET", kClone, ""}, {"DELETE", kClone, ""}},
       "error:" + ResultText("DELETE", "volumes-clone/{volumes_clone_id}", 500,
                             "quorvaV2VolumescloneDeleteInternalServerError", bad)},

      {"Describe with its cloned volumes",
       {{"GET",
         kClone,
         {200, R"({"volumesCloneID":"c-1","percentComplete":100,)"
               R"("clonedVolumes":[{"source":{"name":"a","volumeID":"v-a"},)"
               R"("clone":{"name":"clone-a","volumeID":"v-c"}}]})"}}},
       [](auto& s) { return Outcome(s.Describe("ci-1", "c-1")); },
       {{"GET", kClone, ""}},
       R"(ok:{"clonedVolumes":[{"clone":{"name":"clone-a","volumeID":"v-c"},)"
       R"("source":{"name":"a","volumeID":"v-a"}}],)"
       R"("creationDate":"0001-01-01T00:00:00.000Z","lastUpdateDate":"0001-01-01T00:00:00.000Z",)"
       R"("percentComplete":100,"volumesCloneID":"c-1"})"},

      {"Execute without rollback",
       {{"POST", kClone + "/execute", {202, clone}}},
       [](auto& s) { return Outcome(s.Execute("ci-1", "c-1", "copies", false)); },
       {{"POST", kClone + "/execute", R"({"name":"copies"})"}},
       "ok:" + cloneJSON},
      {"Execute with rollback",
       {{"POST", kClone + "/execute", {202, clone}}},
       [](auto& s) { return Outcome(s.Execute("ci-1", "c-1", "copies", true)); },
       {{"POST", kClone + "/execute", R"({"name":"copies","rollbackPrepare":true})"}},
       "ok:" + cloneJSON},

      {"List with a filter, null entries left out",
       {{"GET",
         kReqs,
         {200, R"({"volumesClone":[{"volumesCloneID":"c-2"},null,{"volumesCloneID":"c-1"}]})"}}},
       list("completed"),
       {{"GET", kReqs + "?filter=completed", ""}},
       "ok:c-2,c-1,"},
      {"List with an empty filter sends none",
       {{"GET", kReqs, {200, "{}"}}},
       list(""),
       {{"GET", kReqs, ""}},
       "ok:"},
      {"List 500",
       {{"GET", kReqs, {500, bad}}},
       list(""),
       {{"GET", kReqs, ""}},
       "error:" +
           ResultText("GET", "volumes-clone", 500, "quorvaV2VolumescloneGetallInternalServerError", bad)},

      {"New",
       {{"POST", kReqs, {202, clone}}},
       [vols](auto& s) { return Outcome(s.New("ci-1", "nightly", vols)); },
       {{"POST", kReqs, R"({"name":"nightly","volumeIDs":["vol-b","vol-a"]})"}},
       "ok:" + cloneJSON},

      {"Start sends no body",
       {{"POST", kClone + "/start", {200, clone}}},
       [](auto& s) { return Outcome(s.Start("ci-1", "c-1")); },
       {{"POST", kClone + "/start", ""}},
       "ok:" + cloneJSON},
      {"Start of ..",
       {},
       [](auto& s) { return Outcome(s.Start("ci-1", "..")); },
       {},
       "error:path parameter volumes_clone_id cannot be \"..\": it must name one resource"},

      {"Status",
       {{"GET", kV2 + "/volumes/clone-tasks/t-1", {200, R"({"status":"running","percentComplete":5})"}}},
       [](auto& s) { return Outcome(s.Status("ci-1", "t-1")); },
       {{"GET", kV2 + "/volumes/clone-tasks/t-1", ""}},
       R"(ok:{"clonedVolumes":null,"percentComplete":5,"status":"running"})"},
  };
}

// SetUp clears the proxy settings from the environment before each test. The members are built in
// declaration order: the fake first, so its host and port exist when the client is made. signIn
// installs a one-token vault whose token each test sets or leaves unset.
class ClonesService : public ::testing::Test {
 protected:
  void SetUp() override { quorva::testing::ClearProxyEnvironment(); }

  quorva::testing::FakeService fake;
  // This depends on fake being declared above, because HostPort is read during member
  // initialisation.
  VantorIaasClones service{client::NewAPIClient(fake.HostPort(), "/", "quorva/test-ua")};
  quorva::testing::OneTokenVaultInPlace signIn;
};

// For each row, Clear drops the earlier routes and recorded requests, so Requests() holds only
// this row's traffic. ExpectSent then compares it with the expected list and checks that each
// request carries "Bearer at-1" from the token set below.
TEST_F(ClonesService, EachMethodSendsItsRequestsAndGivesItsValueOrError) {
  signIn.vault->token = "at-1";
  for (const Call& call : Calls()) {
    SCOPED_TRACE(call.name);
    fake.Clear();
    for (const Route& r : call.routes) fake.On(r.method, r.path, r.answer);
    EXPECT_EQ(call.run(service), call.want);
    quorva::testing::ExpectSent(fake.Requests(), call.sent, "Bearer at-1");
  }
}

// Without a token, Create and Status return the token failure as their error value. They log it
// only as a debug entry, never at error level, and the last check shows neither one reached the
// fake.
TEST_F(ClonesService, CreateAndStatusHandBackTheTokenFailure) {
  quorva::testing::DebugLogToStderr debugLog;
  const std::string tokenError =
      "Unable to get Access Token from \"credentials\" File:\n Auth credentials are missing";
  for (auto run : {std::function<std::string()>([&] { return Outcome(service.Create("ci-1", "n", {"v"})); }),
                   std::function<std::string()>([&] { return Outcome(service.Status("ci-1", "t-1")); })}) {
    // Stderr is captured around each run separately, so each method's log is checked on its own.
    CaptureStderr();
    EXPECT_EQ(run(), "error:" + tokenError);
    const std::string log = GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("[debug] Error while retrieving valid bearer token:\n " + tokenError + "\n"));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("[error]")));
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// Delete reads the clone first. A 404 on that GET ends the process with status 1 after a single
// [error] line, which the anchored regex must match whole, including the operation text and the
// answer body. The loop at the end checks the fake's recorded requests for any DELETE.
TEST_F(ClonesService, DeleteOfAnUnreadableCloneEndsTheProcessWithoutDeleting) {
  // The threadsafe style runs the death-test child as a fresh execution of the test binary rather
  // than a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  signIn.vault->token = "at-1";
  fake.On("GET", kClone, {404, R"({"description":"not found"})"});
  // The error log is declared inside the statement, so it exists only in the process that is
  // expected to exit.
  EXPECT_EXIT(
      {
        quorva::testing::ErrorLogToStderr log;
        (void)service.Delete("ci-1", "c-1");
      },
      ::testing::ExitedWithCode(1),
      "^\\[error\\] cannot find volume clone c-1: \\[GET /quorva/v2/cloud-instances/\\{cloud_instance_id\\}/"
      "volumes-clone/\\{volumes_clone_id\\}\\]\\[404\\] quorvaV2VolumescloneGetNotFound "
      "\\{\"description\":\"not "
      "found\"\\}\n$");
  for (const auto& r : fake.Requests()) EXPECT_NE(r.method, "DELETE");
}

TEST(ClonesServiceDeathTest, TheOtherMethodsEndWithStatus2WithoutAToken) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  quorva::testing::OneTokenVaultInPlace signedOut;
  VantorIaasClones s{client::NewAPIClient("127.0.0.1:1", "/", "quorva/test-ua")};
  EXPECT_EXIT((void)s.List("ci-1", ""), ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT((void)s.Delete("ci-1", "c-1"), ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT((void)s.Start("ci-1", "c-1"), ::testing::ExitedWithCode(2), "");
}

}  // namespace
}  // namespace quorva::clones

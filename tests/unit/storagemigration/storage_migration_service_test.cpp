// The storage-migration service against the fake service: one table of its methods with their
// requests, answers and failures, and the token failure.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "debug_log.h"
#include "quorva/storagemigration/vantor_iaas_storage_migration.h"
#include "service_fixture.h"

namespace quorva::storagemigration {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// The collection path for cloud instance "ci-1". The single-job paths below append the migration
// ID as one escaped segment, so "m/1" is sent as "m%2F1".
const std::string kJobs = "/quorva/v1/cloud-instances/ci-1/storage-migration";

// fake, service, signIn and ExpectOneRequest come from the base fixture. The member here sends
// debug logging to stderr for each test, so the tests capture stderr around each call, either to
// keep it out of the output or to read it.
class StorageMigrationService : public quorva::testing::ServiceTest<VantorIaasStorageMigration> {
 protected:
  quorva::testing::DebugLogToStderr debugLog;
};

// Outcome reduces a result to one comparable string: "ok:" plus the caller's summary, or "error:"
// plus the error text. This lets each table row state both expected outcomes as plain strings.
template <class T>
std::string Outcome(const std::expected<T, Error>& r, std::function<std::string(const T&)> summary) {
  if (!r) return "error:" + r.error().Text();
  return "ok:" + summary(*r);
}
// The overload for calls whose success carries no value: success is exactly "ok:".
std::string Outcome(const std::expected<void, Error>& r) {
  return r ? "ok:" : "error:" + r.error().Text();
}
// Gives the ID, the status and the count of VolumeDetails entries, with 0 when the list is absent.
// The shared job answer's list holds a record and a null, giving 2, so nulls are kept as entries.
std::string JobOf(const models::StorageMigrationJobDetails& j) {
  return j.MigrationID + "/" + j.Status + "/" + std::to_string(j.VolumeDetails ? j.VolumeDetails->size() : 0);
}

// One row per service method. Each row is run once against a 200 answer and once against a 404 on
// the same method and path.
struct Call {
  std::string name, method, path;
  std::string answer;    // the success answer's body (status 200)
  std::string sent;      // the request body as JSON; empty: none
  std::string ok;        // the outcome of the success answer
  std::string notFound;  // the outcome of a 404 answer {"description":"gone"}
  // Calls the method with fixed arguments and reduces its result through Outcome.
  std::function<std::string(VantorIaasStorageMigration&)> run;
};

TEST_F(StorageMigrationService, EachMethodSendsItsRequestAndHandsBackTheOperationsErrorUnchanged) {
  // The shared answer for Create and Get. It spells the ID key "MigrationId", and its
  // VolumeDetails includes a null entry.
  const std::string job = R"({"MigrationId":"m-1","Status":"running","VolumeDetails":[{"Name":"v"},null]})";
  models::StorageMigrationCreate create;
  create.VvmInstanceID = "i-1";
  create.AllVolumes = true;
  create.Autostart = false;
  // An empty Breakpoints vector is written as [] in the sent body, as the Create row expects.
  create.Breakpoints = std::vector<std::string>{};
  models::StorageMigrationAction pause;
  pause.Action = "pause";
  // Every 404 outcome quotes the operation's path pattern with its placeholders, not the concrete
  // path. It is followed by the typed failure's name and the answer body unchanged.
  const std::vector<Call> calls = {
      {"Action", "POST", kJobs + "/m%2F1/action", R"({"MigrationId":"m/1","Status":"paused"})",
       R"({"Action":"pause"})", "ok:m/1 paused",
       "error:[POST "
       "/quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration/{migration_id}/action][404] "
       R"(quorvaCloudinstancesStoragemigrationActionPostNotFound {"description":"gone"})",
       [pause](auto& s) {
         return Outcome<models::StorageMigrationActionResponse>(
             s.Action("ci-1", "m/1", pause), [](const auto& a) { return a.MigrationID + " " + a.Status; });
       }},
      {"Create", "POST", kJobs, job,
       R"({"AllVolumes":true,"Autostart":false,"Breakpoints":[],"VvmInstanceID":"i-1"})", "ok:m-1/running/2",
       "error:[POST /quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration][404] "
       R"(quorvaCloudinstancesStoragemigrationPostNotFound {"description":"gone"})",
       [create](auto& s) {
         return Outcome<models::StorageMigrationJobDetails>(s.Create("ci-1", create), JobOf);
       }},
      {"Get", "GET", kJobs + "/m-1", job, "", "ok:m-1/running/2",
       "error:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration/{migration_id}][404] "
       R"(quorvaCloudinstancesStoragemigrationGetNotFound {"description":"gone"})",
       [](auto& s) { return Outcome<models::StorageMigrationJobDetails>(s.Get("ci-1", "m-1"), JobOf); }},
      {"List", "GET", kJobs, R"([{"MigrationId":"a"},null,{"MigrationId":"b"}])", "", "ok:a,-,b,",
       "error:[GET /quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration][404] "
       R"(quorvaCloudinstancesStoragemigrationGetallNotFound {"description":"gone"})",
       [](auto& s) {
         // A null job is summarized as "-", so "ok:a,-,b," shows that nulls keep their place in
         // the list.
         return Outcome<models::StorageMigrationJobs>(s.List("ci-1"), [](const auto& jobs) {
           std::string out;
           for (const auto& j : jobs) out += (j ? j->MigrationID : "-") + ",";
           return out;
         });
       }},
      {"PathData", "POST", kJobs + "/m-1/vvm-instances/i-1/path-data", "", R"({"raw_text":"x"})", "ok:",
       "error:[POST "
       "/quorva/v1/cloud-instances/{cloud_instance_id}/storage-migration/{migration_id}/vvm-instances/"
       "{vvm_id}/"
       R"(path-data][404] quorvaCloudinstancesStoragemigrationPathdataPostNotFound {"description":"gone"})",
       [](auto& s) {
         using platform::payload::Any;
         // PathData takes a generic payload object, sent as {"raw_text":"x"}. Its 200 answer has
         // no body, and the void overload gives "ok:".
         return Outcome(s.PathData("ci-1", "m-1", "i-1", Any(Any::Object{{"raw_text", Any("x")}})));
       }},
  };
  for (const Call& call : calls) {
    SCOPED_TRACE(call.name);
    // Clearing first makes ExpectOneRequest see only the request from this row's first call.
    fake.Clear();
    fake.On(call.method, call.path, {200, call.answer});
    // The debug log written during the call is captured and discarded so it stays out of the test
    // output.
    CaptureStderr();
    EXPECT_EQ(call.run(service), call.ok);
    GetCapturedStderr();
    ExpectOneRequest(call.method, call.path, call.sent);

    // This answer replaces the 200 for the same method and path; the request it causes is not
    // checked.
    fake.On(call.method, call.path, {404, R"({"description":"gone"})"});
    CaptureStderr();
    EXPECT_EQ(call.run(service), call.notFound);
    GetCapturedStderr();
  }
}

TEST_F(StorageMigrationService, AnAnswerWithoutBodyGivesAnEmptyRecord) {
  // An empty 200 body is not a read failure: Get gives a zero-valued record and List an empty
  // list.
  fake.On("GET", kJobs + "/m-1", {200, ""});
  auto job = service.Get("ci-1", "m-1");
  ASSERT_TRUE(job) << job.error().Text();
  EXPECT_TRUE(job->IsZero());
  fake.On("GET", kJobs, {200, ""});
  auto jobs = service.List("ci-1");
  ASSERT_TRUE(jobs) << jobs.error().Text();
  EXPECT_TRUE(jobs->empty());
}

TEST_F(StorageMigrationService, WithoutATokenNothingIsSentAndTheFailureIsWrittenAtDebugLevel) {
  // With the vault's token cleared, the bearer-token lookup fails before any request is built.
  signIn.vault->token.clear();
  CaptureStderr();
  auto jobs = service.List("ci-1");
  const std::string log = GetCapturedStderr();
  ASSERT_FALSE(jobs);
  EXPECT_THAT(jobs.error().Text(), ::testing::StartsWith("Error while retrieving valid bearer token:\n"));
  // The same failure text also appears in the debug log, so the failure is reported both in the
  // result and on stderr.
  EXPECT_THAT(log, ::testing::HasSubstr("[debug] Error while retrieving valid bearer token:"));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace quorva::storagemigration

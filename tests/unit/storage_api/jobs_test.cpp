// The job operations end to end, their statuses and queries, and the job payloads.

#include "models/jobs.h"

#include <vector>

#include "client/quorva_jobs/quorva_jobs_client.h"
#include "models/job.h"
#include "models/job_reference.h"
#include "models/operation.h"
#include "models/status.h"
#include "storage_fixture.h"

namespace storage_api_test {
namespace {

namespace jobs = client::quorva_jobs;

const std::string kJobs = "/quorva/v1/cloud-instances/{cloud_instance_id}/jobs";
const std::string kJob = kJobs + "/{job_id}";
const std::string kJobsPath = "/quorva/v1/cloud-instances/ci-1/jobs";
const std::string kJobPath = kJobsPath + "/j-1";

class JobsApi : public ApiTest {
 protected:
  auto Delete() {
    return api->QuorvaJobs->QuorvaCloudinstancesJobsDelete(
        jobs::QuorvaCloudinstancesJobsDeleteParams().WithCloudInstanceID("ci-1").WithJobID("j-1"), bearer);
  }
  auto Get() {
    return api->QuorvaJobs->QuorvaCloudinstancesJobsGet(
        jobs::QuorvaCloudinstancesJobsGetParams().WithCloudInstanceID("ci-1").WithJobID("j-1"), bearer);
  }
  auto Getall(jobs::QuorvaCloudinstancesJobsGetallParams p = {}) {
    return api->QuorvaJobs->QuorvaCloudinstancesJobsGetall(p.WithCloudInstanceID("ci-1"), bearer);
  }
};

TEST_F(JobsApi, EachOperationEndToEnd) {
  std::vector<OpCase> cases = {
      {"quorva.cloudinstances.jobs.delete",
       "DELETE",
       kJobPath,
       "",
       "",
       {200, R"({"deleted":true})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaJobs->QuorvaCloudinstancesJobsDelete(
             jobs::QuorvaCloudinstancesJobsDeleteParams().WithCloudInstanceID("ci-1").WithJobID("j-1"),
             auth));
       },
       "[DELETE " + kJob + R"(][200] quorvaCloudinstancesJobsDeleteOK {"deleted":true})"},
      {"quorva.cloudinstances.jobs.get",
       "GET",
       kJobPath,
       "",
       "",
       {200,
        R"({"id":"j-1","createTimestamp":"2024-01-02T03:04:05.678901+00:00",)"
        R"("operation":{"action":"export","id":"img-1","target":"cos"},"status":{"state":"running","progress":"40","message":""}})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaJobs->QuorvaCloudinstancesJobsGet(
             jobs::QuorvaCloudinstancesJobsGetParams().WithCloudInstanceID("ci-1").WithJobID("j-1"), auth));
       },
       "[GET " + kJob +
           R"(][200] quorvaCloudinstancesJobsGetOK {"createTimestamp":"2024-01-02T03:04:05.678Z","id":"j-1",)"
           R"("operation":{"action":"export","id":"img-1","target":"cos"},"status":{"progress":"40","state":"running"}})"},
      {"quorva.cloudinstances.jobs.getall",
       "GET",
       kJobsPath,
       "operation.action=export&operation.id=img+1&operation.target=cos",
       "",
       {200, R"({"jobs":[]})"},
       [](auto& api, auto& auth) {
         return TextOf(
             api.QuorvaJobs->QuorvaCloudinstancesJobsGetall(jobs::QuorvaCloudinstancesJobsGetallParams()
                                                                .WithCloudInstanceID("ci-1")
                                                                .WithOperationAction("export")
                                                                .WithOperationID("img 1")
                                                                .WithOperationTarget("cos"),
                                                            auth));
       },
       "[GET " + kJobs + R"(][200] quorvaCloudinstancesJobsGetallOK {"jobs":[]})"},
  };
  RunOperations(fake, *api, bearer, cases);
}

TEST_F(JobsApi, EmptyQueryValuesAreNotSent) {
  fake.On("GET", kJobsPath, {200, ""});
  auto res =
      Getall(jobs::QuorvaCloudinstancesJobsGetallParams().WithOperationAction("").WithOperationTarget("t"));
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ(fake.LastRequest().query, "operation.target=t");
  EXPECT_FALSE((*res)->GetPayload()->Jobs);
  ASSERT_TRUE(Getall(jobs::QuorvaCloudinstancesJobsGetallParams().WithOperationAction("")));
  EXPECT_EQ(fake.LastRequest().query, "");
}

TEST_F(JobsApi, Statuses) {
  std::vector<StatusCase> cases = {
      {"delete 409", "DELETE", kJobPath, 409, [&] { return TextOf(Delete()); },
       IsA<jobs::QuorvaCloudinstancesJobsDeleteConflict>,
       "[DELETE " + kJob + "][409] quorvaCloudinstancesJobsDeleteConflict " + kErrorText},
      {"delete 202", "DELETE", kJobPath, 202, [&] { return TextOf(Delete()); }, nullptr,
       GenericError("DELETE", kJob, "quorva.cloudinstances.jobs.delete", 202)},
      {"list 404", "GET", kJobsPath, 404, [&] { return TextOf(Getall()); },
       IsA<jobs::QuorvaCloudinstancesJobsGetallNotFound>,
       "[GET " + kJobs + "][404] quorvaCloudinstancesJobsGetallNotFound " + kErrorText},
      {"read 409", "GET", kJobPath, 409, [&] { return TextOf(Get()); }, nullptr,
       GenericError("GET", kJob, "quorva.cloudinstances.jobs.get", 409)},
  };
  RunStatuses(fake, cases);

  fake.On("DELETE", kJobPath, {200, ""});
  auto deleted = Delete();
  ASSERT_TRUE(deleted) << deleted.error().Text();
  EXPECT_TRUE((*deleted)->GetPayload().IsNull());
}

TEST(JobPayloads, ChecksAndWrittenForms) {
  const std::string op = R"("operation":{"action":"a","id":"i","target":"t"})";
  const std::string st = R"("status":{"progress":"1","state":"s"})";
  RunPayloads({
      {"job without createTimestamp, empty id", Of(Read<models::Job>(R"({"id":"",)" + op + "," + st + "}")),
       "", R"({"id":"",)" + op + "," + st + "}"},
      {"job with an empty status", Of(Read<models::Job>(R"({"id":"j",)" + op + R"(,"status":{}})")),
       kList + kList + "status.progress in body is required\nstatus.state in body is required",
       R"({"id":"j",)" + op + R"(,"status":{"progress":null,"state":null}})"},
      {"job without operation: only the required failure", Of(Read<models::Job>(R"({"id":"j",)" + st + "}")),
       kList + "operation in body is required", R"({"id":"j","operation":null,)" + st + "}"},
      {"id before status.state", Of(Read<models::Job>("{" + op + R"(,"status":{"progress":""}})")),
       kList + "id in body is required\n" + kList + "status.state in body is required",
       R"({"id":null,)" + op + R"(,"status":{"progress":"","state":null}})"},
      {"jobs: empty passes", Of(Read<models::Jobs>(R"({"jobs":[]})")), "", R"({"jobs":[]})"},
      {"jobs: null fails", Of(Read<models::Jobs>(R"({"jobs":null})")), kList + "jobs in body is required",
       R"({"jobs":null})"},
      {"jobs: entry 1 alone, null entries skipped",
       Of(Read<models::Jobs>(R"({"jobs":[null,{"id":"a",)" + op +
                             R"(,"status":{"progress":"1"}},null,{}]})")),
       kList + kList + kList + "jobs.1.status.state in body is required",
       R"({"jobs":[null,{"id":"a",)" + op +
           R"(,"status":{"progress":"1","state":null}},null,)"
           R"({"id":null,"operation":null,"status":null}]})"},
      {"status: empty message left out, no progress null",
       Of(Read<models::Status>(R"({"message":"","state":"s"})")), kList + "progress in body is required",
       R"({"progress":null,"state":"s"})"},
      {"reference: both missing, href first", Of(models::JobReference{}),
       kList + "href in body is required\nid in body is required", R"({"href":null,"id":null})"},
  });
  models::Job broken = Read<models::Job>("{}");
  EXPECT_TRUE(broken.ContextValidate({}));

  models::Job kept = Read<models::Job>(R"({"id":"j"})");
  EXPECT_FALSE(kept.UnmarshalBinary("{"));
  EXPECT_EQ(*kept.ID, "j");
  ASSERT_TRUE(kept.UnmarshalBinary(R"({"operation":{}})"));
  EXPECT_FALSE(kept.ID);
  EXPECT_TRUE(kept.Operation);
}

}  // namespace
}  // namespace storage_api_test

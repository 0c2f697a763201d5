// The volume onboarding operations and the volume replication switch end to end, their statuses,
// and their payloads.

#include <vector>

#include "client/quorva_onboarding/quorva_onboarding_client.h"
#include "client/quorva_volume_replication/quorva_volume_replication_client.h"
#include "models/aux_volume.h"
#include "models/volume_aux_onboarding.h"
#include "models/volume_onboarding.h"
#include "models/volume_onboarding_volume.h"
#include "models/volume_onboarding_volumes.h"
#include "models/volume_replication_toggle.h"
#include "storage_fixture.h"

namespace storage_api_test {
namespace {

namespace onb = client::quorva_onboarding;
namespace rep = client::quorva_volume_replication;

// Checks the volume onboarding POST and GET and the replication switch POST against the fixture's
// fake server. First each operation makes one round trip, and its request and printed result are
// compared. Then each status code is matched to a typed answer or the generic error, empty answers
// are read, and last the onboarding and toggle models are checked and written on their own. The
// helpers in the test class send every request for cloud instance ci-1 and volume v-1, the IDs
// used in the concrete paths, while expected texts use the templated paths.
const std::string kOnboarding = "/quorva/v1/cloud-instances/{cloud_instance_id}/volumes/onboarding";
const std::string kOnboardingPath = "/quorva/v1/cloud-instances/ci-1/volumes/onboarding";
const std::string kSwitch =
    "/quorva/v1/cloud-instances/{cloud_instance_id}/volume-replication/{volume_id}/action";
const std::string kSwitchPath = "/quorva/v1/cloud-instances/ci-1/volume-replication/v-1/action";

// A body as the onboard command builds it: one source cloud instance, two auxiliary volumes.
models::VolumeOnboarding Onboarding() {
  models::VolumeOnboardingVolume a, b;
  a.AuxVolumeName = "aux-a";
  a.Name = "a";
  b.AuxVolumeName = "aux-b";
  b.Name = "b";
  models::VolumeOnboardingVolumes from;
  from.SourceCloudID = "ci-src";
  // Entries are optionals, so a list can hold null items; both of these are set, and the expected
  // request body lists each record's keys alphabetically.
  from.AncillaryVolumes = std::vector<std::optional<models::VolumeOnboardingVolume>>{a, b};
  models::VolumeOnboarding body;
  body.Name = "task";
  body.Volumes = std::vector<std::optional<models::VolumeOnboardingVolumes>>{from};
  return body;
}

// Each helper calls one operation with the fixture's bearer token. Post and Switch call SetBody
// only when a body is given, so a bare call sends no body, which EmptyBodies relies on.
class OnboardingReplicationApi : public ApiTest {
 protected:
  auto Post(std::optional<models::VolumeOnboarding> body = std::nullopt) {
    auto p = onb::QuorvaV1VolumeOnboardingPostParams().WithCloudInstanceID("ci-1");
    if (body) p.SetBody(*body);
    return api->QuorvaOnboarding->QuorvaV1VolumeOnboardingPost(p, bearer);
  }
  auto Get() {
    return api->QuorvaOnboarding->QuorvaV1VolumeOnboardingGet(
        onb::QuorvaV1VolumeOnboardingGetParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Switch(std::optional<models::VolumeReplicationToggle> body = std::nullopt) {
    auto p = rep::QuorvaV1VolumeReplicationActionPostParams().WithCloudInstanceID("ci-1").WithVolumeID("v-1");
    if (body) p.SetBody(*body);
    return api->QuorvaVolumeReplication->QuorvaV1VolumeReplicationActionPost(p, bearer);
  }
};

// The fake answers each case's path with the canned status and body, and the call's printed text
// must match the last string. The GET answer holds an unknown key x, a second entry spelled JobID
// and a null entry; the expected print drops x, reads JobID as jobId, keeps the null and sorts the
// keys.
TEST_F(OnboardingReplicationApi, EachOperationEndToEnd) {
  models::VolumeReplicationToggle toggle;
  // An empty string still counts as set: the switch case expects it sent as setReplication with an
  // empty value rather than left out.
  toggle.SetReplication = "";
  auto body = Onboarding();
  std::vector<OpCase> cases = {
      {"quorva.v1.volumeOnboarding.get",
       "GET",
       kOnboardingPath,
       "",
       "",
       {200, R"({"onboardAuxVolumes":[{"jobId":"j-1","inputVols":null,"status":"running","x":1},)"
             R"({"JobID":"j-2","inputVols":[]},null]})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaOnboarding->QuorvaV1VolumeOnboardingGet(
             onb::QuorvaV1VolumeOnboardingGetParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kOnboarding +
           R"(][200] quorvaV1VolumeOnboardingGetOK {"onboardAuxVolumes":[{"inputVols":null,"jobId":"j-1",)"
           R"("status":"running"},{"inputVols":[],"jobId":"j-2"},null]})"},
      {"quorva.v1.volumeOnboarding.post",
       "POST",
       kOnboardingPath,
       "",
       R"({"name":"task","volumes":[{"ancillaryVolumes":[{"auxVolumeName":"aux-a","name":"a"},)"
       R"({"auxVolumeName":"aux-b","name":"b"}],"sourceCloudID":"ci-src"}]})"
       "\n",
       {202, R"(["queued"])"},
       [body](auto& api, auto& auth) {
         return TextOf(api.QuorvaOnboarding->QuorvaV1VolumeOnboardingPost(
             onb::QuorvaV1VolumeOnboardingPostParams().WithCloudInstanceID("ci-1").WithBody(body), auth));
       },
       "[POST " + kOnboarding + R"(][202] quorvaV1VolumeOnboardingPostAccepted ["queued"])"},
      {"quorva.v1.volumeReplicationAction.post",
       "POST",
       kSwitchPath,
       "",
       "{\"setReplication\":\"\"}\n",
       {202, "7"},
       [toggle](auto& api, auto& auth) {
         return TextOf(api.QuorvaVolumeReplication->QuorvaV1VolumeReplicationActionPost(
             rep::QuorvaV1VolumeReplicationActionPostParams()
                 .WithCloudInstanceID("ci-1")
                 .WithVolumeID("v-1")
                 .WithBody(toggle),
             auth));
       },
       "[POST " + kSwitch + "][202] quorvaV1VolumeReplicationActionPostAccepted 7"},
  };
  RunOperations(fake, *api, bearer, cases);
}

// Rows with nullptr are codes the operation does not document, such as 200 on the onboarding POST,
// which succeeds only with 202, or 403 on the switch. They must give the generic error built from
// the method, templated path, operation ID and code. Every other row must come back as its named
// type, printed with kErrorText.
TEST_F(OnboardingReplicationApi, Statuses) {
  std::vector<StatusCase> cases = {
      {"onboard 200", "POST", kOnboardingPath, 200, [&] { return TextOf(Post()); }, nullptr,
       GenericError("POST", kOnboarding, "quorva.v1.volumeOnboarding.post", 200)},
      {"onboard 404", "POST", kOnboardingPath, 404, [&] { return TextOf(Post()); },
       IsA<onb::QuorvaV1VolumeOnboardingPostNotFound>,
       "[POST " + kOnboarding + "][404] quorvaV1VolumeOnboardingPostNotFound " + kErrorText},
      {"read 202", "GET", kOnboardingPath, 202, [&] { return TextOf(Get()); }, nullptr,
       GenericError("GET", kOnboarding, "quorva.v1.volumeOnboarding.get", 202)},
      {"read 400", "GET", kOnboardingPath, 400, [&] { return TextOf(Get()); },
       IsA<onb::QuorvaV1VolumeOnboardingGetBadRequest>,
       "[GET " + kOnboarding + "][400] quorvaV1VolumeOnboardingGetBadRequest " + kErrorText},
      {"switch 200", "POST", kSwitchPath, 200, [&] { return TextOf(Switch()); }, nullptr,
       GenericError("POST", kSwitch, "quorva.v1.volumeReplicationAction.post", 200)},
      {"switch 403", "POST", kSwitchPath, 403, [&] { return TextOf(Switch()); }, nullptr,
       GenericError("POST", kSwitch, "quorva.v1.volumeReplicationAction.post", 403)},
      {"switch 404", "POST", kSwitchPath, 404, [&] { return TextOf(Switch()); },
       IsA<rep::QuorvaV1VolumeReplicationActionPostNotFound>,
       "[POST " + kSwitch + "][404] quorvaV1VolumeReplicationActionPostNotFound " + kErrorText},
  };
  RunStatuses(fake, cases);
}

// No body set: none sent. Empty answers: an absent value, or a record with no list.
TEST_F(OnboardingReplicationApi, EmptyBodies) {
  // A bare Post sends an empty request body, and an empty 202 answer reads as a null payload that
  // prints as null.
  fake.On("POST", kOnboardingPath, {202, ""});
  auto posted = Post();
  ASSERT_TRUE(posted) << posted.error().Text();
  EXPECT_TRUE((*posted)->GetPayload().IsNull());
  EXPECT_EQ((*posted)->Error(), "[POST " + kOnboarding + "][202] quorvaV1VolumeOnboardingPostAccepted null");
  EXPECT_EQ(fake.LastRequest().body, "");

  // An empty 200 on the GET still yields a payload record, only without its onboardAuxVolumes
  // list.
  fake.On("GET", kOnboardingPath, {200, ""});
  auto read = Get();
  ASSERT_TRUE(read) << read.error().Text();
  EXPECT_FALSE((*read)->GetPayload()->OnboardAuxVolumes);

  fake.On("POST", kSwitchPath, {202, ""});
  auto switched = Switch();
  ASSERT_TRUE(switched) << switched.error().Text();
  EXPECT_TRUE((*switched)->GetPayload().IsNull());
  EXPECT_EQ((*switched)->Error(),
            "[POST " + kSwitch + "][202] quorvaV1VolumeReplicationActionPostAccepted null");
  EXPECT_EQ(fake.LastRequest().body, "");
}

// Each row gives a model, the check messages it must produce (empty when it passes) and its
// written JSON. An empty Name is left out and an unset Volumes is written as null, yet neither is
// reported, and null or empty list entries pass too. The report model keeps its camel-case keys,
// and the toggle fails only when setReplication is unset, since an empty string satisfies it.
TEST(OnboardingReplicationPayloads, ChecksAndWrittenForms) {
  models::VolumeOnboardingVolumes noList;
  noList.SourceCloudID = "ci";
  models::VolumeOnboarding emptyName;
  emptyName.Name = "";
  RunPayloads({
      {"onboarding: empty name, no volumes", Of(emptyName), "", R"({"volumes":null})"},
      {"volumes entry without ancillary list", Of(noList), "",
       R"({"ancillaryVolumes":null,"sourceCloudID":"ci"})"},
      {"entries in any state validate",
       Of(Read<models::VolumeOnboarding>(R"({"volumes":[null,{"ancillaryVolumes":[null,{}]}]})")), "",
       R"({"volumes":[null,{"ancillaryVolumes":[null,{}]}]})"},
      {"report keys keep their case",
       Of(Read<models::AuxVolume>(R"({"jobId":"j","name":"n","inputVols":["a"]})")), "",
       R"({"inputVols":["a"],"jobId":"j","name":"n"})"},
      {"toggle without a value", Of(models::VolumeReplicationToggle{}),
       kList + "setReplication in body is required", R"({"setReplication":null})"},
      {"toggle with an empty value", Of(Read<models::VolumeReplicationToggle>(R"({"setReplication":""})")),
       "", R"({"setReplication":""})"},
  });
}

}  // namespace
}  // namespace storage_api_test

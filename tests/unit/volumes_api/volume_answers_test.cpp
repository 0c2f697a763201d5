// The answers of the volume and instance-volume operations that differ from one operation to the
// next: typed against generic statuses, the two success slots of the v1 creation, payloads from
// empty or broken bodies, and the query and path values that go out.

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "volumes_fixture.h"

namespace volumes_api_test {
namespace {

// These are the concrete paths the fake server matches. The expected error texts instead use
// kVolumes and kAttached with a {volume_id} placeholder, so a row states both the request that was
// sent and the route template the client reports.
const std::string kVolumesPath = "/quorva/v1/cloud-instances/ci-1/volumes";
const std::string kVolumePath = kVolumesPath + "/v-1";
const std::string kAttachedPath = "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volumes";

// Each helper fills fixed IDs (ci-1, i-1, v-1) and the fixture's bearer token, so rows and stubs
// only have to agree on the paths above.
class VolumesApi : public ApiTest {
 protected:
  // Affinity is set only when the optional holds a value. An engaged empty text still reaches
  // SetAffinity, and AffinityQuery shows that it produces no query.
  auto Getall(std::optional<std::string> affinity = std::nullopt) {
    auto p = vol::QuorvaCloudinstancesVolumesGetallParams().WithCloudInstanceID("ci-1");
    if (affinity) p.SetAffinity(*affinity);
    return api->QuorvaVolumes->QuorvaCloudinstancesVolumesGetall(p, bearer);
  }
  // The id parameter lets PathParameters send IDs that need encoding or are refused; other tests
  // use the default v-1.
  auto Get(std::string id = "v-1") {
    return api->QuorvaVolumes->QuorvaCloudinstancesVolumesGet(
        vol::QuorvaCloudinstancesVolumesGetParams().WithCloudInstanceID("ci-1").WithVolumeID(id), bearer);
  }
  auto Delete() {
    return api->QuorvaVolumes->QuorvaCloudinstancesVolumesDelete(
        vol::QuorvaCloudinstancesVolumesDeleteParams().WithCloudInstanceID("ci-1").WithVolumeID("v-1"),
        bearer);
  }
  auto Post() {
    return api->QuorvaVolumes->QuorvaCloudinstancesVolumesPost(
        vol::QuorvaCloudinstancesVolumesPostParams().WithCloudInstanceID("ci-1"), bearer);
  }
  // The v1 creation's success record has two slots, Created and Accepted. Both member pointers go
  // to SlotText so a status row can render whichever one a code fills.
  auto PostText() {
    return SlotText(Post(), &vol::QuorvaCloudinstancesVolumesPostSuccess::Created,
                    &vol::QuorvaCloudinstancesVolumesPostSuccess::Accepted);
  }
  auto MultiPost() {
    return api->QuorvaVolumes->QuorvaV2VolumesPost(
        vol::QuorvaV2VolumesPostParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Attach() {
    return api->QuorvaVolumes->QuorvaVvminstancesVolumesPost(vol::QuorvaVvminstancesVolumesPostParams()
                                                                 .WithCloudInstanceID("ci-1")
                                                                 .WithVvmInstanceID("i-1")
                                                                 .WithVolumeID("v-1"),
                                                             bearer);
  }
  auto AttachMany() {
    return api->QuorvaVolumes->QuorvaV2VvminstancesVolumesPost(
        vol::QuorvaV2VvminstancesVolumesPostParams().WithCloudInstanceID("ci-1").WithVvmInstanceID("i-1"),
        bearer);
  }
  auto Detach() {
    return api->QuorvaVolumes->QuorvaVvminstancesVolumesDelete(vol::QuorvaVvminstancesVolumesDeleteParams()
                                                                   .WithCloudInstanceID("ci-1")
                                                                   .WithVvmInstanceID("i-1")
                                                                   .WithVolumeID("v-1"),
                                                               bearer);
  }
  auto UpdateAttachment() {
    return api->QuorvaVolumes->QuorvaVvminstancesVolumesPut(vol::QuorvaVvminstancesVolumesPutParams()
                                                                .WithCloudInstanceID("ci-1")
                                                                .WithVvmInstanceID("i-1")
                                                                .WithVolumeID("v-1"),
                                                            bearer);
  }
};

// Each operation documents its own codes; a sister's code, success codes included, is the generic error.
TEST_F(VolumesApi, StatusesAreTypedOnlyWhereTheOperationDocumentsThem) {
  // Each row serves one status on one path and expects either a typed error (named check plus an
  // operation-named text ending in kErrorText) or GenericError with the route template and
  // operation id. Codes an operation doesn't document fall to the generic error even when they are
  // successes or another operation documents them. For example, 202 is typed for v1 create but
  // generic for v2 create, and 200 is generic for v1 create, whose slots cover only 201 and 202.
  std::vector<StatusCase> cases = {
      {"v2 create 202", "POST", "/quorva/v2/cloud-instances/ci-1/volumes", 202,
       [&] { return TextOf(MultiPost()); }, nullptr,
       GenericError("POST", "/quorva/v2/cloud-instances/{cloud_instance_id}/volumes",
                    "quorva.v2.volumes.post", 202)},
      {"listing 403", "GET", kVolumesPath, 403, [&] { return TextOf(Getall()); }, nullptr,
       GenericError("GET", kVolumes, "quorva.cloudinstances.volumes.getall", 403)},
      {"delete 410", "DELETE", kVolumePath, 410, [&] { return TextOf(Delete()); },
       IsA<vol::QuorvaCloudinstancesVolumesDeleteGone>,
       "[DELETE " + kVolumes + "/{volume_id}][410] quorvaCloudinstancesVolumesDeleteGone " + kErrorText},
      {"delete 404", "DELETE", kVolumePath, 404, [&] { return TextOf(Delete()); }, nullptr,
       GenericError("DELETE", kVolumes + "/{volume_id}", "quorva.cloudinstances.volumes.delete", 404)},
      {"read 500", "GET", kVolumePath, 500, [&] { return TextOf(Get()); },
       IsA<vol::QuorvaCloudinstancesVolumesGetInternalServerError>,
       "[GET " + kVolumes + "/{volume_id}][500] quorvaCloudinstancesVolumesGetInternalServerError " +
           kErrorText},
      {"v1 create 422", "POST", kVolumesPath, 422, [&] { return PostText(); },
       IsA<vol::QuorvaCloudinstancesVolumesPostUnprocessableEntity>,
       "[POST " + kVolumes + "][422] quorvaCloudinstancesVolumesPostUnprocessableEntity " + kErrorText},
      {"v1 create 200", "POST", kVolumesPath, 200, [&] { return PostText(); }, nullptr,
       GenericError("POST", kVolumes, "quorva.cloudinstances.volumes.post", 200)},
      {"v1 attach 409", "POST", kAttachedPath + "/v-1", 409, [&] { return TextOf(Attach()); },
       IsA<vol::QuorvaVvminstancesVolumesPostConflict>,
       "[POST " + kAttached + "/{volume_id}][409] quorvaVvminstancesVolumesPostConflict " + kErrorText},
      {"v1 attach 202", "POST", kAttachedPath + "/v-1", 202, [&] { return TextOf(Attach()); }, nullptr,
       GenericError("POST", kAttached + "/{volume_id}", "quorva.vvminstances.volumes.post", 202)},
      {"v2 attach 403", "POST", "/quorva/v2/cloud-instances/ci-1/vvm-instances/i-1/volumes", 403,
       [&] { return TextOf(AttachMany()); }, nullptr,
       GenericError("POST",
                    "/quorva/v2/cloud-instances/{cloud_instance_id}/vvm-instances/{vvm_instance_id}/volumes",
                    "quorva.v2.vvminstances.volumes.post", 403)},
      {"detach 403", "DELETE", kAttachedPath + "/v-1", 403, [&] { return TextOf(Detach()); },
       IsA<vol::QuorvaVvminstancesVolumesDeleteForbidden>,
       "[DELETE " + kAttached + "/{volume_id}][403] quorvaVvminstancesVolumesDeleteForbidden " + kErrorText},
      {"detach 200", "DELETE", kAttachedPath + "/v-1", 200, [&] { return TextOf(Detach()); }, nullptr,
       GenericError("DELETE", kAttached + "/{volume_id}", "quorva.vvminstances.volumes.delete", 200)},
      {"attachment update 400", "PUT", kAttachedPath + "/v-1", 400,
       [&] { return TextOf(UpdateAttachment()); }, IsA<vol::QuorvaVvminstancesVolumesPutBadRequest>,
       "[PUT " + kAttached + "/{volume_id}][400] quorvaVvminstancesVolumesPutBadRequest " + kErrorText},
      {"attachment update 404", "PUT", kAttachedPath + "/v-1", 404,
       [&] { return TextOf(UpdateAttachment()); }, nullptr,
       GenericError("PUT", kAttached + "/{volume_id}", "quorva.vvminstances.volumes.put", 404)},
      {"attachment update 401", "PUT", kAttachedPath + "/v-1", 401,
       [&] { return TextOf(UpdateAttachment()); }, nullptr,
       GenericError("PUT", kAttached + "/{volume_id}", "quorva.vvminstances.volumes.put", 401)},
  };
  // RunStatuses stubs each row on the fake, runs its call and checks the type and the text.
  RunStatuses(fake, cases);

  // Even with an empty body the 410 answer becomes the typed Gone error. Its classification is
  // then checked: a 4xx is a client error, not a server error, and Code reports 410.
  fake.On("DELETE", kVolumePath, {410, ""});
  auto gone = Delete();
  ASSERT_FALSE(gone);
  // ASSERT_TRUE guards the typed access, which yields nothing when the error is of another type;
  // the rest dereferences it.
  const auto* typed = gone.error().As<vol::QuorvaCloudinstancesVolumesDeleteGone>();
  ASSERT_TRUE(typed);
  EXPECT_TRUE(typed->IsClientError());
  EXPECT_FALSE(typed->IsServerError());
  EXPECT_EQ(typed->Code(), 410);
}

// The v1 creation fills the slot of the code that came back and leaves the other empty.
TEST_F(VolumesApi, TheV1CreationFillsOneSlotPerCode) {
  // A 201 fills only Created. Its payload holds a volumes list, and element 0 carries volumeID
  // v-2.
  fake.On("POST", kVolumesPath, {201, R"({"volumes":[{"volumeID":"v-2"}]})"});
  auto created = Post();
  ASSERT_TRUE(created) << created.error().Text();
  ASSERT_TRUE(created->Created);
  EXPECT_FALSE(created->Accepted);
  ASSERT_TRUE(created->Created->GetPayload()->Volumes);
  EXPECT_EQ(*(*created->Created->GetPayload()->Volumes)[0]->VolumeID, "v-2");
  // rfind at position 0 is a prefix test. The success text starts with method, route template,
  // code and name, then the JSON body beginning with "{".
  EXPECT_EQ(created->Created->Error().rfind(
                "[POST " + kVolumes + "][201] quorvaCloudinstancesVolumesPostCreated {", 0),
            0u);

  // A 202 with a single-volume body fills only Accepted, which reports itself as a success with
  // code 202.
  fake.On("POST", kVolumesPath, {202, R"({"volumeID":"v-3"})"});
  auto accepted = Post();
  ASSERT_TRUE(accepted) << accepted.error().Text();
  EXPECT_FALSE(accepted->Created);
  ASSERT_TRUE(accepted->Accepted);
  EXPECT_EQ(*accepted->Accepted->GetPayload()->VolumeID, "v-3");
  EXPECT_TRUE(accepted->Accepted->IsSuccess());
  EXPECT_EQ(accepted->Accepted->Code(), 202);
}

// Empty bodies: an untyped payload is null, a record is a fresh record with nothing set.
TEST_F(VolumesApi, EmptyBodies) {
  // A 200 delete with no body gives a null untyped payload, and the text ends with the word null.
  fake.On("DELETE", kVolumePath, {200, ""});
  auto deleted = Delete();
  ASSERT_TRUE(deleted) << deleted.error().Text();
  EXPECT_TRUE((*deleted)->GetPayload().IsNull());
  EXPECT_EQ((*deleted)->Error(),
            "[DELETE " + kVolumes + "/{volume_id}][200] quorvaCloudinstancesVolumesDeleteOK null");

  // For typed records an empty body yields a record that exists with every field unset, so
  // GetPayload is non-null while VolumeID and CreationDate are empty.
  fake.On("GET", kVolumePath, {200, ""});
  auto read = Get();
  ASSERT_TRUE(read) << read.error().Text();
  ASSERT_TRUE((*read)->GetPayload());
  EXPECT_FALSE((*read)->GetPayload()->VolumeID);
  EXPECT_FALSE((*read)->GetPayload()->CreationDate);

  fake.On("GET", kVolumesPath, {200, ""});
  auto listed = Getall();
  ASSERT_TRUE(listed) << listed.error().Text();
  ASSERT_TRUE((*listed)->GetPayload());
  EXPECT_FALSE((*listed)->GetPayload()->Volumes);

  // The attachment listing has its own volume-attachments path and an empty VolumeAttachments
  // list.
  fake.On("GET", "/quorva/v1/cloud-instances/ci-1/vvm-instances/i-1/volume-attachments", {200, ""});
  auto attachments = api->QuorvaVolumes->QuorvaVvminstancesVolumeattachmentsGetall(
      vol::QuorvaVvminstancesVolumeattachmentsGetallParams().WithCloudInstanceID("ci-1").WithVvmInstanceID(
          "i-1"),
      bearer);
  ASSERT_TRUE(attachments) << attachments.error().Text();
  ASSERT_TRUE((*attachments)->GetPayload());
  EXPECT_FALSE((*attachments)->GetPayload()->VolumeAttachments);

  fake.On("POST", "/quorva/v2/cloud-instances/ci-1/vvm-instances/i-1/volumes", {202, ""});
  auto attached = AttachMany();
  ASSERT_TRUE(attached) << attached.error().Text();
  ASSERT_TRUE((*attached)->GetPayload());
  EXPECT_FALSE((*attached)->GetPayload()->Summary);

  // The detach answer is untyped like delete, so its empty 202 body is a null payload.
  fake.On("DELETE", kAttachedPath + "/v-1", {202, ""});
  auto detached = Detach();
  ASSERT_TRUE(detached) << detached.error().Text();
  EXPECT_TRUE((*detached)->GetPayload().IsNull());
}

// A body that does not decode into its payload is the decoder's failure, never a result.
TEST_F(VolumesApi, BodiesThatDoNotDecode) {
  // Truncated JSON, a non-date creationDate, a text size and a number in the ID list each fail
  // decoding. The error then carries no server value (Value is nullptr), only a non-empty decoder
  // message.
  for (std::string body : {"{", R"({"volumeID":"v-1","creationDate":"yesterday"})", R"({"size":"ten"})",
                           R"({"vvmInstanceIDs":[1]})"}) {
    SCOPED_TRACE(body);
    fake.On("GET", kVolumePath, {200, body});
    auto res = Get();
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error().Value(), nullptr);
    EXPECT_FALSE(res.error().Text().empty());
  }
  // A bad date inside one list element fails the whole listing.
  fake.On("GET", kVolumesPath, {200, R"({"volumes":[{"creationDate":"3 May"}]})"});
  EXPECT_FALSE(Getall());
}

// affinity is one query value, sent only when it holds a text.
TEST_F(VolumesApi, AffinityQuery) {
  // One stub serves every case. Clear runs before each call and the stub still answers, so
  // LastRequest belongs to the current case.
  fake.On("GET", kVolumesPath, {200, R"({"volumes":[]})"});
  struct Case {
    std::optional<std::string> affinity;
    std::string query;
  };
  // Absent and empty affinity both send no query. Space becomes "+", and "&" and "=" are
  // percent-encoded, so "vm 1&x=y" stays one affinity value instead of adding x=y.
  for (const Case& c : {Case{std::nullopt, ""}, Case{"", ""}, Case{"i-1", "affinity=i-1"},
                        Case{"vm 1&x=y", "affinity=vm+1%26x%3Dy"}}) {
    SCOPED_TRACE(c.query);
    fake.Clear();
    ASSERT_TRUE(Getall(c.affinity));
    EXPECT_EQ(fake.LastRequest().query, c.query);
    EXPECT_EQ(fake.LastRequest().path, kVolumesPath);
  }
}

// IDs are user input: each stays one path segment, and one that would address another resource
// (the listing, the cloud instance) is refused before anything is sent.
TEST_F(VolumesApi, PathParameters) {
  // The slash is encoded as %2F, so "a/b" stays one segment; the stub must match the encoded path.
  fake.On("GET", kVolumesPath + "/a%2Fb", {200, R"({"volumeID":"a/b"})"});
  auto res = Get("a/b");
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ(*(*res)->GetPayload()->VolumeID, "a/b");
  EXPECT_EQ(fake.LastRequest().path, kVolumesPath + "/a%2Fb");

  fake.Clear();
  // "", "." and ".." would address the listing or a parent resource, so they are refused
  // client-side, both as a volume ID and as a vvm instance ID.
  for (std::string bad : {"", ".", ".."}) {
    EXPECT_FALSE(Get(bad)) << "'" << bad << "'";
    EXPECT_FALSE(api->QuorvaVolumes->QuorvaVvminstancesVolumesSetbootPut(
        vol::QuorvaVvminstancesVolumesSetbootPutParams()
            .WithCloudInstanceID("ci-1")
            .WithVvmInstanceID(bad)
            .WithVolumeID("v-1"),
        bearer))
        << "'" << bad << "'";
  }
  // Without a parameters record every ID is empty.
  EXPECT_FALSE(api->QuorvaVolumes->QuorvaCloudinstancesVolumesDelete(std::nullopt, bearer));
  // A missing parameters record is refused like empty IDs.
  EXPECT_FALSE(api->QuorvaVolumes->QuorvaVvminstancesVolumesGetall(std::nullopt, bearer));
  // Clear ran before the refusals, so an empty request log proves none of them reached the
  // transport.
  EXPECT_TRUE(fake.Requests().empty());

  // The default timeout is 30 seconds whether params come from the constructor or from the New
  // factory.
  EXPECT_EQ(vol::QuorvaCloudinstancesVolumesGetallParams().timeout, std::chrono::seconds(30));
  EXPECT_EQ(vol::NewQuorvaV2VvminstancesVolumesPostParams().timeout, std::chrono::seconds(30));
}

// A transport that returns another operation's success type (the volume read's OK) breaks the
// client's contract. The process exits with code 2 and a message naming where it stopped and the
// unexpected type. The v1 post names quorva_volumes, while the v2 post names its operation id.
TEST(VolumesApiContract, ForeignSuccessesStopTheProcess) {
  using Wrong = WrongResultTransport<vol::QuorvaCloudinstancesVolumesGetOK>;
  EXPECT_EXIT((void)vol::New(std::make_shared<Wrong>())
                  ->QuorvaCloudinstancesVolumesPost(std::nullopt, platform::openapi::BearerToken("t")),
              ::testing::ExitedWithCode(2),
              ContractStopPattern("quorva_volumes", "QuorvaCloudinstancesVolumesGetOK"));
  EXPECT_EXIT((void)vol::New(std::make_shared<Wrong>())
                  ->QuorvaV2VolumesPost(std::nullopt, platform::openapi::BearerToken("t")),
              ::testing::ExitedWithCode(2),
              ContractStopPattern("quorva.v2.volumes.post", "QuorvaCloudinstancesVolumesGetOK"));
}

}  // namespace
}  // namespace volumes_api_test

// The volume-transfer operations end to end with their default answers, and the transfer payloads.

#include <vector>

#include "client/volume_transfer/volume_transfer_client.h"
#include "models/volume_transfer.h"
#include "models/volume_transfer_accept.h"
#include "models/volume_transfer_accept_accept.h"
#include "models/volume_transfer_create.h"
#include "models/volume_transfer_create_transfer.h"
#include "models/volume_transfers.h"
#include "platform/values/sprintf.h"
#include "storage_fixture.h"

namespace storage_api_test {
namespace {

namespace vt = client::volume_transfer;

// Runs the five volume-transfer operations, create, list, read, accept and delete, for cloud
// instance ci-1 and transfer t-1 against the fake server. Besides the round trips and the
// documented error types, it shows two fallbacks. Undocumented error codes come back as the
// operation's default result with the code kept, while an undocumented 2xx fails with the generic
// error around an empty default. The payload tests check the create, accept, list and transfer
// models, and the last test keeps the acceptance key out of formatted prints while it is still
// written to JSON.
const std::string kAll = "/quorva/v1/cloud-instances/{cloud_instance_id}/volume-transfers";
const std::string kOne = kAll + "/{transfer_id}";
const std::string kAllPath = "/quorva/v1/cloud-instances/ci-1/volume-transfers";
const std::string kOnePath = kAllPath + "/t-1";

// Each helper calls one transfer operation with no body and fixed IDs; the accept path adds
// /accept to the single-transfer path, and the end-to-end cases build their own params when a body
// is needed.
class TransferApi : public ApiTest {
 protected:
  auto Post() {
    return api->VolumeTransfer->QuorvaVolumetransferPost(
        vt::QuorvaVolumetransferPostParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Getall() {
    return api->VolumeTransfer->QuorvaVolumetransferGetall(
        vt::QuorvaVolumetransferGetallParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Get() {
    return api->VolumeTransfer->QuorvaVolumetransferGet(
        vt::QuorvaVolumetransferGetParams().WithCloudInstanceID("ci-1").WithTransferID("t-1"), bearer);
  }
  auto Accept() {
    return api->VolumeTransfer->QuorvaVolumetransferAccept(
        vt::QuorvaVolumetransferAcceptParams().WithCloudInstanceID("ci-1").WithTransferID("t-1"), bearer);
  }
  auto Delete() {
    return api->VolumeTransfer->QuorvaVolumetransferDelete(
        vt::QuorvaVolumetransferDeleteParams().WithCloudInstanceID("ci-1").WithTransferID("t-1"), bearer);
  }
};

// The accept key k<1> is sent with its angle brackets unescaped. In the canned transfer, createdAt
// has a one-digit fraction and a -01:00 offset; the print pads the fraction to .500 and keeps the
// offset. The print also keeps accepted false and the empty authKey but drops noSnapshots false
// and the null name, while the create request does write noSnapshots false.
TEST_F(TransferApi, EachOperationEndToEnd) {
  models::VolumeTransferCreateTransfer what;
  what.VolumeID = "v-1";
  what.NoSnapshots = false;
  models::VolumeTransferCreate create;
  create.Transfer = what;
  models::VolumeTransferAcceptAccept key;
  key.AuthKey = "k<1>";
  models::VolumeTransferAccept accept;
  accept.Accept = key;
  const std::string transfer =
      R"({"id":"t-1","authKey":"","accepted":false,"createdAt":"2024-03-04T05:06:07.5-01:00","volumeID":"v-1",)"
      R"("noSnapshots":false,"name":null})";
  const std::string written =
      R"({"accepted":false,"authKey":"","createdAt":"2024-03-04T05:06:07.500-01:00","id":"t-1","volumeID":"v-1"})";
  std::vector<OpCase> cases = {
      {"quorva.volumetransfer.accept",
       "POST",
       kOnePath + "/accept",
       "",
       "{\"accept\":{\"authKey\":\"k<1>\"}}\n",
       {202, transfer},
       [accept](auto& api, auto& auth) {
         return TextOf(api.VolumeTransfer->QuorvaVolumetransferAccept(vt::QuorvaVolumetransferAcceptParams()
                                                                          .WithCloudInstanceID("ci-1")
                                                                          .WithTransferID("t-1")
                                                                          .WithBody(accept),
                                                                      auth));
       },
       "[POST " + kOne + "/accept][202] quorvaVolumetransferAcceptAccepted " + written},
      {"quorva.volumetransfer.delete",
       "DELETE",
       kOnePath,
       "",
       "",
       {202, "not json"},
       [](auto& api, auto& auth) {
         // The 202 answer's body is not JSON, yet the call succeeds, and its print has nothing
         // after the result name.
         return TextOf(api.VolumeTransfer->QuorvaVolumetransferDelete(
             vt::QuorvaVolumetransferDeleteParams().WithCloudInstanceID("ci-1").WithTransferID("t-1"), auth));
       },
       "[DELETE " + kOne + "][202] quorvaVolumetransferDeleteAccepted"},
      {"quorva.volumetransfer.get",
       "GET",
       kOnePath,
       "",
       "",
       {200, transfer},
       [](auto& api, auto& auth) {
         return TextOf(api.VolumeTransfer->QuorvaVolumetransferGet(
             vt::QuorvaVolumetransferGetParams().WithCloudInstanceID("ci-1").WithTransferID("t-1"), auth));
       },
       "[GET " + kOne + "][200] quorvaVolumetransferGetOK " + written},
      {"quorva.volumetransfer.getall",
       "GET",
       kAllPath,
       "",
       "",
       {200, R"({"transfers":[null,{}]})"},
       [](auto& api, auto& auth) {
         return TextOf(api.VolumeTransfer->QuorvaVolumetransferGetall(
             vt::QuorvaVolumetransferGetallParams().WithCloudInstanceID("ci-1"), auth));
       },
       "[GET " + kAll + R"(][200] quorvaVolumetransferGetallOK {"transfers":[null,{}]})"},
      {"quorva.volumetransfer.post",
       "POST",
       kAllPath,
       "",
       "{\"transfer\":{\"noSnapshots\":false,\"volumeID\":\"v-1\"}}\n",
       {202, ""},
       [create](auto& api, auto& auth) {
         // An empty 202 answer here prints as an empty record {} instead of null.
         return TextOf(api.VolumeTransfer->QuorvaVolumetransferPost(
             vt::QuorvaVolumetransferPostParams().WithCloudInstanceID("ci-1").WithBody(create), auth));
       },
       "[POST " + kAll + "][202] quorvaVolumetransferPostAccepted {}"},
  };
  RunOperations(fake, *api, bearer, cases);
}

// Each documented failure code must come back as its own typed result, printed with the shared
// error text.
TEST_F(TransferApi, DocumentedErrorsKeepTheirTypes) {
  std::vector<StatusCase> cases = {
      {"post 403", "POST", kAllPath, 403, [&] { return TextOf(Post()); },
       IsA<vt::QuorvaVolumetransferPostForbidden>,
       "[POST " + kAll + "][403] quorvaVolumetransferPostForbidden " + kErrorText},
      {"getall 404", "GET", kAllPath, 404, [&] { return TextOf(Getall()); },
       IsA<vt::QuorvaVolumetransferGetallNotFound>,
       "[GET " + kAll + "][404] quorvaVolumetransferGetallNotFound " + kErrorText},
      {"delete 500", "DELETE", kOnePath, 500, [&] { return TextOf(Delete()); },
       IsA<vt::QuorvaVolumetransferDeleteInternalServerError>,
       "[DELETE " + kOne + "][500] quorvaVolumetransferDeleteInternalServerError " + kErrorText},
  };
  RunStatuses(fake, cases);
}

// Undocumented 3xx, 4xx and 5xx codes are the operation's default answer, which keeps the code.
TEST_F(TransferApi, OtherErrorCodesAreTheDefaultAnswer) {
  // Each default result prints the method, templated path and code, then the operation ID followed
  // by default, with nothing after it for these answers.
  std::vector<DefaultCase> cases = {
      {"accept 404", "POST", kOnePath + "/accept", 404, [&] { return TextOf(Accept()); },
       AsResult<vt::QuorvaVolumetransferAcceptDefault>,
       "[POST " + kOne + "/accept][404] quorva.volumetransfer.accept default "},
      {"get 403", "GET", kOnePath, 403, [&] { return TextOf(Get()); },
       AsResult<vt::QuorvaVolumetransferGetDefault>,
       "[GET " + kOne + "][403] quorva.volumetransfer.get default "},
      {"getall 302", "GET", kAllPath, 302, [&] { return TextOf(Getall()); },
       AsResult<vt::QuorvaVolumetransferGetallDefault>,
       "[GET " + kAll + "][302] quorva.volumetransfer.getall default "},
      {"post 503", "POST", kAllPath, 503, [&] { return TextOf(Post()); },
       AsResult<vt::QuorvaVolumetransferPostDefault>,
       "[POST " + kAll + "][503] quorva.volumetransfer.post default "},
      {"delete 404", "DELETE", kOnePath, 404, [&] { return TextOf(Delete()); },
       AsResult<vt::QuorvaVolumetransferDeleteDefault>,
       "[DELETE " + kOne + "][404] quorva.volumetransfer.delete default "},
  };
  RunDefaultErrors(fake, cases);
}

// An undocumented 2xx is the default answer handed back as the generic API error.
TEST_F(TransferApi, OtherSuccessCodesAreTheGenericErrorOverTheDefault) {
  // These undocumented successes, 204 on create, 200 on accept and delete, and 202 on read, fail
  // the call, and the error prints the default result holding an empty record.
  std::vector<DefaultCase> cases = {
      {"post 204", "POST", kAllPath, 204, [&] { return TextOf(Post()); }, nullptr,
       "[POST " + kAll + "][204] quorva.volumetransfer.post default {}"},
      {"accept 200", "POST", kOnePath + "/accept", 200, [&] { return TextOf(Accept()); }, nullptr,
       "[POST " + kOne + "/accept][200] quorva.volumetransfer.accept default {}"},
      {"delete 200", "DELETE", kOnePath, 200, [&] { return TextOf(Delete()); }, nullptr,
       "[DELETE " + kOne + "][200] quorva.volumetransfer.delete default {}"},
      {"get 202", "GET", kOnePath, 202, [&] { return TextOf(Get()); }, nullptr,
       "[GET " + kOne + "][202] quorva.volumetransfer.get default {}"},
  };
  RunDefaultSuccesses(fake, cases);
}

TEST(TransferPayloads, ChecksAndWrittenForms) {
  models::VolumeTransferCreate noVolume;
  noVolume.Transfer.emplace();
  models::VolumeTransferAccept emptyKey;
  emptyKey.Accept.emplace();
  emptyKey.Accept->AuthKey = "";
  // An empty auth key is dropped from the written accept yet passes the check. In the last row,
  // the nulls for accepted and sourceCloudID are dropped, and so is the empty id, while the empty
  // name and destinationCloudID are written.
  RunPayloads({
      {"create: the nested record without a volume", Of(noVolume),
       kList + kList + "transfer.volumeID in body is required", R"({"transfer":{"volumeID":null}})"},
      {"create: nothing", Of(models::VolumeTransferCreate{}), kList + "transfer in body is required",
       R"({"transfer":null})"},
      {"accept: an empty key is left out", Of(emptyKey), "", R"({"accept":{}})"},
      {"accept: nothing", Of(models::VolumeTransferAccept{}), kList + "accept in body is required",
       R"({"accept":null})"},
      {"list: null transfers", Of(Read<models::VolumeTransfers>(R"({"transfers":null})")),
       kList + "transfers in body is required", R"({"transfers":null})"},
      {"list: empty", Of(Read<models::VolumeTransfers>(R"({"transfers":[]})")), "", R"({"transfers":[]})"},
      {"nullable values kept apart from empty ones",
       Of(Read<models::VolumeTransfer>(
           R"({"accepted":null,"name":"","destinationCloudID":"","sourceCloudID":null,"volumeName":"x","id":""})")),
       "", R"({"destinationCloudID":"","name":"","volumeName":"x"})"},
  });
}

// The acceptance key goes out on the wire but never into a generic print.
TEST(TransferPayloads, AuthKeysAreMaskedInGenericPrints) {
  // The key must not appear in %v or %+v of the transfer, or in %+v of the accept record. The
  // transfer's ID still shows in %+v, so the record is printed with only the key hidden, and
  // Written, the JSON form, carries the key in full.
  models::VolumeTransfer t;
  t.AuthKey = "s3cret-key";
  t.ID = "t-1";
  models::VolumeTransferAcceptAccept a;
  a.AuthKey = "s3cret-key";
  for (const std::string& printed :
       {platform::values::Sprintf("%v %+v", t, t), platform::values::Sprintf("%+v", a)}) {
    SCOPED_TRACE(printed);
    EXPECT_EQ(printed.find("s3cret"), std::string::npos);
  }
  EXPECT_NE(platform::values::Sprintf("%+v", t).find("t-1"), std::string::npos);
  EXPECT_NE(Written(t).find("s3cret-key"), std::string::npos);
  EXPECT_NE(Written(a).find("s3cret-key"), std::string::npos);
}

}  // namespace
}  // namespace storage_api_test

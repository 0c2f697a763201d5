// The three SAP operations against the fake service: one table of successful calls, the statuses
// each documents or does not, and the creation's three success slots with empty bodies.

#include <functional>
#include <string>
#include <vector>

#include "api_fixture.h"
#include "api_operations.h"
#include "client/quorva_s_a_p/quorvasap_client.h"

namespace sap_api_test {
namespace {

using namespace quorva::testing;
namespace sap = client::quorva_s_a_p;

// kProfiles and kProfile are the route templates that appear in result texts. kProfilesAt and
// kProfileAt are the same routes with the IDs that Get, Getall and Post fill in, as the fake
// receives them.
const std::string kProfiles = "/quorva/v1/cloud-instances/{cloud_instance_id}/sap";
const std::string kProfile = kProfiles + "/{sap_profile_id}";
const std::string kProfilesAt = "/quorva/v1/cloud-instances/ci-1/sap";
const std::string kProfileAt = kProfilesAt + "/ush1-4x128";

// The response carries an extra key x; kProfileText is the same profile written back with its keys
// sorted and x gone, so result texts show the parsed record, not the raw body.
const std::string kProfileJSON =
    R"({"type":"memory","profileID":"ush1-4x128","cores":4,"memory":128,"certified":false,"x":1})";
const std::string kProfileText =
    R"({"certified":false,"cores":4,"memory":128,"profileID":"ush1-4x128","type":"memory"})";
// An empty object {} in a profile list is written back with all five keys null.
const std::string kNullProfile =
    R"({"certified":null,"cores":null,"memory":null,"profileID":null,"type":null})";

// Each helper builds fresh parameters, so a case that adds a body to one does not affect another.
auto Get() {
  return sap::NewQuorvaSapGetParams().WithCloudInstanceID("ci-1").WithSapProfileID("ush1-4x128");
}
auto Getall() {
  return sap::NewQuorvaSapGetallParams().WithCloudInstanceID("ci-1");
}
auto Post() {
  return sap::NewQuorvaSapPostParams().WithCloudInstanceID("ci-1");
}

// The text of the creation's one success result; exactly one of its three slots must be set.
std::expected<std::string, Failure> PostText(const std::expected<sap::QuorvaSapPostSuccess, Failure>& res) {
  // A failed call passes its Failure through unchanged.
  if (!res) return std::unexpected(res.error());
  // Each pointer comparison counts as 0 or 1, so set is the number of filled slots.
  const int set = (res->OK != nullptr) + (res->Created != nullptr) + (res->Accepted != nullptr);
  // EXPECT rather than ASSERT, so the text is still returned and compared when the count is wrong.
  EXPECT_EQ(set, 1) << "exactly one success slot is set";
  // Slots are read in the order OK, Created, Accepted; with none set the text is empty.
  if (res->OK) return res->OK->Error();
  if (res->Created) return res->Created->Error();
  return res->Accepted ? res->Accepted->Error() : "";
}

std::vector<OpCase> Cases() {
  models::SAPCreate create;
  create.ImageID = "img-1";
  create.Name = "sap <1>";
  create.ProfileID = "ush1-4x128";
  // An empty network list is sent as []. VolumeIDs, never set, goes out as null, as the expected
  // body shows.
  create.Networks = std::vector<std::optional<models::VVMInstanceAddNetwork>>{};
  create.UserData = "c2VjcmV0";
  // In each case the fifth field is the request body that must be sent: keys sorted, "sap <1>"
  // unescaped, a final newline. The getall answer's null entry stays null in the result text, and
  // its {} entry comes back with every key null.
  return {
      {"quorva.sap.get",
       "GET",
       kProfileAt,
       "",
       "",
       {200, kProfileJSON},
       [](auto& api, auto& auth) { return TextOf(api.Quorvasap->QuorvaSapGet(Get(), auth)); },
       "[GET " + kProfile + "][200] quorvaSapGetOK " + kProfileText},
      {"quorva.sap.getall",
       "GET",
       kProfilesAt,
       "",
       "",
       {200, R"({"profiles":[)" + kProfileJSON + R"(,null,{}]})"},
       [](auto& api, auto& auth) { return TextOf(api.Quorvasap->QuorvaSapGetall(Getall(), auth)); },
       "[GET " + kProfiles + R"(][200] quorvaSapGetallOK {"profiles":[)" + kProfileText + ",null," +
           kNullProfile + "]}"},
      {"quorva.sap.post",
       "POST",
       kProfilesAt,
       "",
       R"({"imageID":"img-1","name":"sap <1>","networks":[],"profileID":"ush1-4x128","userData":"c2VjcmV0",)"
       R"("volumeIDs":null})"
       "\n",
       {200, "[]"},
       [create](auto& api, auto& auth) {
         // create is captured by value, so the lambda keeps its own copy after Cases returns.
         return PostText(api.Quorvasap->QuorvaSapPost(Post().WithBody(create), auth));
       },
       "[POST " + kProfiles + "][200] quorvaSapPostOK []"},
  };
}

class SapOperations : public ApiTest {};

TEST_F(SapOperations, EachOperationEndToEnd) {
  auto cases = Cases();
  // The count makes a case dropped from the table fail the test instead of passing silently.
  ASSERT_EQ(cases.size(), 3u);
  RunOperations(fake, *api, bearer, cases);
}

TEST_F(SapOperations, DocumentedAndUndocumentedStatuses) {
  // Each lambda sends one request and reduces its result to text, so RunStatuses can treat all
  // three operations alike.
  auto& c = *api->Quorvasap;
  auto get = [&] { return TextOf(c.QuorvaSapGet(Get(), bearer)); };
  auto getall = [&] { return TextOf(c.QuorvaSapGetall(Getall(), bearer)); };
  auto post = [&] { return PostText(c.QuorvaSapPost(Post(), bearer)); };
  // A documented status expects its typed result, named by IsA, and a text of route, code and type
  // name. An undocumented one has nullptr in place of IsA and expects the generic error naming the
  // operation ID and the code.
  std::vector<StatusCase> cases = {
      {"get 400", "GET", kProfileAt, 400, get, IsA<sap::QuorvaSapGetBadRequest>,
       TypedError("GET", kProfile, 400, "quorvaSapGetBadRequest")},
      {"get 401", "GET", kProfileAt, 401, get, IsA<sap::QuorvaSapGetUnauthorized>,
       TypedError("GET", kProfile, 401, "quorvaSapGetUnauthorized")},
      {"get 404", "GET", kProfileAt, 404, get, IsA<sap::QuorvaSapGetNotFound>,
       TypedError("GET", kProfile, 404, "quorvaSapGetNotFound")},
      {"get 500", "GET", kProfileAt, 500, get, IsA<sap::QuorvaSapGetInternalServerError>,
       TypedError("GET", kProfile, 500, "quorvaSapGetInternalServerError")},
      {"get 403 is not documented", "GET", kProfileAt, 403, get, nullptr,
       GenericError("GET", kProfile, "quorva.sap.get", 403)},
      {"getall 400", "GET", kProfilesAt, 400, getall, IsA<sap::QuorvaSapGetallBadRequest>,
       TypedError("GET", kProfiles, 400, "quorvaSapGetallBadRequest")},
      {"getall 401", "GET", kProfilesAt, 401, getall, IsA<sap::QuorvaSapGetallUnauthorized>,
       TypedError("GET", kProfiles, 401, "quorvaSapGetallUnauthorized")},
      {"getall 500", "GET", kProfilesAt, 500, getall, IsA<sap::QuorvaSapGetallInternalServerError>,
       TypedError("GET", kProfiles, 500, "quorvaSapGetallInternalServerError")},
      {"getall 404 is not documented", "GET", kProfilesAt, 404, getall, nullptr,
       GenericError("GET", kProfiles, "quorva.sap.getall", 404)},
      {"post 400", "POST", kProfilesAt, 400, post, IsA<sap::QuorvaSapPostBadRequest>,
       TypedError("POST", kProfiles, 400, "quorvaSapPostBadRequest")},
      {"post 401", "POST", kProfilesAt, 401, post, IsA<sap::QuorvaSapPostUnauthorized>,
       TypedError("POST", kProfiles, 401, "quorvaSapPostUnauthorized")},
      {"post 409", "POST", kProfilesAt, 409, post, IsA<sap::QuorvaSapPostConflict>,
       TypedError("POST", kProfiles, 409, "quorvaSapPostConflict")},
      {"post 422", "POST", kProfilesAt, 422, post, IsA<sap::QuorvaSapPostUnprocessableEntity>,
       TypedError("POST", kProfiles, 422, "quorvaSapPostUnprocessableEntity")},
      {"post 500", "POST", kProfilesAt, 500, post, IsA<sap::QuorvaSapPostInternalServerError>,
       TypedError("POST", kProfiles, 500, "quorvaSapPostInternalServerError")},
      {"post 404 is not documented", "POST", kProfilesAt, 404, post, nullptr,
       GenericError("POST", kProfiles, "quorva.sap.post", 404)},
  };
  RunStatuses(fake, cases);
}

TEST_F(SapOperations, TheCreationFillsTheSlotOfItsCode) {
  // Post() here has no body set.
  auto post = [&] { return api->Quorvasap->QuorvaSapPost(Post(), bearer); };
  struct Case {
    int status;
    std::string body, want;
  };
  const std::vector<Case> cases = {
      // An empty body leaves the list absent: its text ends in null.
      {200, "", "[POST " + kProfiles + "][200] quorvaSapPostOK null"},
      {201, "", "[POST " + kProfiles + "][201] quorvaSapPostCreated null"},
      {201, "[null]", "[POST " + kProfiles + "][201] quorvaSapPostCreated [null]"},
      {202, "[]", "[POST " + kProfiles + "][202] quorvaSapPostAccepted []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    // The fake answers the creation route with this case's status and body.
    fake.On("POST", kProfilesAt, {c.status, c.body});
    auto res = post();
    // A failed call stops the test, since the slot checks below would read an error.
    ASSERT_TRUE(res) << res.error().Text();
    // Only the slot for the answer's status may be filled: 200 OK, 201 Created, 202 Accepted.
    EXPECT_EQ(res->OK != nullptr, c.status == 200);
    EXPECT_EQ(res->Created != nullptr, c.status == 201);
    EXPECT_EQ(res->Accepted != nullptr, c.status == 202);
    EXPECT_EQ(PostText(res).value_or(""), c.want);
    EXPECT_EQ(fake.LastRequest().body, "");  // no body set, none sent
  }
  // After the loop, a body of [] gives a present but empty payload, unlike the empty body, whose
  // text showed null.
  fake.On("POST", kProfilesAt, {201, "[]"});
  auto created = post();
  ASSERT_TRUE(created && created->Created);
  ASSERT_TRUE(created->Created->Payload);
  EXPECT_TRUE(created->Created->Payload->empty());
}

}  // namespace
}  // namespace sap_api_test

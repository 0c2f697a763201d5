// The six operations of the placement-group tag against the fake service: one table of successful
// calls (what goes out, the success text that comes back), then the statuses each operation
// documents or does not, empty bodies and the body of the members DELETE.

#include <functional>
#include <string>
#include <vector>

#include "api_fixture.h"
#include "api_operations.h"
#include "client/quorva_placement_groups/quorva_placement_groups_client.h"

namespace pgroups_api_test {
namespace {

using namespace quorva::testing;
namespace pg = client::quorva_placement_groups;

// These are the path templates that appear in the texts of answers and errors.
const std::string kGroups = "/quorva/v1/cloud-instances/{cloud_instance_id}/placement-groups";
const std::string kGroup = kGroups + "/{placement_group_id}";
const std::string kMembers = kGroup + "/members";

// These are the same paths filled with ci-1 and g-1, as the fake receives them.
const std::string kGroupsAt = "/quorva/v1/cloud-instances/ci-1/placement-groups";
const std::string kGroupAt = kGroupsAt + "/g-1";
const std::string kMembersAt = kGroupAt + "/members";

// This is how a group with nothing set prints: every key present and null, with the keys sorted.
const std::string kNullGroup = R"({"id":null,"members":null,"name":null,"policy":null})";
// The answer lists its keys out of order and adds an unknown "x". The kGroupText below shows it
// printed with the keys sorted and "x" dropped.
const std::string kGroupJSON =
    R"({"policy":"affinity","name":"g1","id":"g-1","members":["i-1","i-2"],"x":1})";
const std::string kGroupText = R"({"id":"g-1","members":["i-1","i-2"],"name":"g1","policy":"affinity"})";

// This builds a member body with only ID set. The table expects it to go out as {"id":"i-2"}
// followed by a newline.
models::PlacementGroupServer Server(std::string id) {
  models::PlacementGroupServer s;
  s.ID = std::move(id);
  return s;
}

// Each call builds fresh parameters, so a With... added in one case never leaks into another. ci-1
// and g-1 here match the *At paths above.
auto Get() {
  return pg::NewQuorvaPlacementgroupsGetParams().WithCloudInstanceID("ci-1").WithPlacementGroupID("g-1");
}
auto Getall() {
  return pg::NewQuorvaPlacementgroupsGetallParams().WithCloudInstanceID("ci-1");
}
auto Delete() {
  return pg::NewQuorvaPlacementgroupsDeleteParams().WithCloudInstanceID("ci-1").WithPlacementGroupID("g-1");
}
auto Post() {
  return pg::NewQuorvaPlacementgroupsPostParams().WithCloudInstanceID("ci-1");
}
auto MembersPost() {
  return pg::NewQuorvaPlacementgroupsMembersPostParams().WithCloudInstanceID("ci-1").WithPlacementGroupID(
      "g-1");
}
auto MembersDelete() {
  return pg::NewQuorvaPlacementgroupsMembersDeleteParams().WithCloudInstanceID("ci-1").WithPlacementGroupID(
      "g-1");
}

// Each entry holds the operation ID, the method and filled path the fake must see, an empty
// string, the body the fake must receive, the canned answer, the call, and the expected success
// text.
std::vector<OpCase> Cases() {
  models::PlacementGroupCreate create;
  create.Name = "g <1>";
  create.Policy = "anti-affinity";
  return {
      {"quorva.placementgroups.delete",
       "DELETE",
       kGroupAt,
       "",
       "",
       {200, R"({"deleted":true})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaPlacementGroups->QuorvaPlacementgroupsDelete(Delete(), auth));
       },
       "[DELETE " + kGroup + R"(][200] quorvaPlacementgroupsDeleteOK {"deleted":true})"},
      {"quorva.placementgroups.get",
       "GET",
       kGroupAt,
       "",
       "",
       {200, kGroupJSON},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaPlacementGroups->QuorvaPlacementgroupsGet(Get(), auth));
       },
       "[GET " + kGroup + "][200] quorvaPlacementgroupsGetOK " + kGroupText},
      {"quorva.placementgroups.getall",
       "GET",
       kGroupsAt,
       "",
       "",
       {200, R"({"placementGroups":[)" + kGroupJSON + R"(,null,{}]})"},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaPlacementGroups->QuorvaPlacementgroupsGetall(Getall(), auth));
       },
       "[GET " + kGroups + R"(][200] quorvaPlacementgroupsGetallOK {"placementGroups":[)" + kGroupText +
           ",null," + kNullGroup + "]}"},
      {"quorva.placementgroups.members.delete (the body goes with the DELETE)",
       "DELETE",
       kMembersAt,
       "",
       "{\"id\":\"i-2\"}\n",
       {200, R"({"id":"g-1","members":["i-1"]})"},
       [](auto& api, auto& auth) {
         // The members DELETE carries a JSON body. Fields missing from its answer print as null.
         return TextOf(api.QuorvaPlacementGroups->QuorvaPlacementgroupsMembersDelete(
             MembersDelete().WithBody(Server("i-2")), auth));
       },
       "[DELETE " + kMembers +
           R"(][200] quorvaPlacementgroupsMembersDeleteOK {"id":"g-1","members":["i-1"],)"
           R"("name":null,"policy":null})"},
      {"quorva.placementgroups.members.post",
       "POST",
       kMembersAt,
       "",
       "{\"id\":\"i-2\"}\n",
       {200, kGroupJSON},
       [](auto& api, auto& auth) {
         return TextOf(api.QuorvaPlacementGroups->QuorvaPlacementgroupsMembersPost(
             MembersPost().WithBody(Server("i-2")), auth));
       },
       "[POST " + kMembers + "][200] quorvaPlacementgroupsMembersPostOK " + kGroupText},
      {"quorva.placementgroups.post",
       "POST",
       kGroupsAt,
       "",
       "{\"name\":\"g <1>\",\"policy\":\"anti-affinity\"}\n",
       {200, R"({"id":"g-2","name":"g <1>","policy":"anti-affinity","members":[]})"},
       [create](auto& api, auto& auth) {
         // create is captured by copy, so the call still has it after Cases() has returned.
         return TextOf(api.QuorvaPlacementGroups->QuorvaPlacementgroupsPost(Post().WithBody(create), auth));
       },
       "[POST " + kGroups +
           R"(][200] quorvaPlacementgroupsPostOK {"id":"g-2","members":[],"name":"g \u003c1\u003e","policy":"anti-affinity"})"},
  };
}

// ApiTest supplies the fake, api and bearer used without qualification below.
class PlacementGroupOperations : public ApiTest {};

TEST_F(PlacementGroupOperations, EachOperationEndToEnd) {
  auto cases = Cases();
  // Six cases, one for each operation of the tag, before the table is run.
  ASSERT_EQ(cases.size(), 6u);
  RunOperations(fake, *api, bearer, cases);
}

// Each documented status must come back as its own typed error, and each undocumented one as a
// generic error naming the operation ID. The undocumented 201 for both POSTs shows that an
// undocumented success status is an error too.
TEST_F(PlacementGroupOperations, DocumentedAndUndocumentedStatuses) {
  auto& c = *api->QuorvaPlacementGroups;
  // These lambdas send no body, since no WithBody is called; the statuses alone are under test.
  auto del = [&] { return TextOf(c.QuorvaPlacementgroupsDelete(Delete(), bearer)); };
  auto get = [&] { return TextOf(c.QuorvaPlacementgroupsGet(Get(), bearer)); };
  auto getall = [&] { return TextOf(c.QuorvaPlacementgroupsGetall(Getall(), bearer)); };
  auto post = [&] { return TextOf(c.QuorvaPlacementgroupsPost(Post(), bearer)); };
  auto mPost = [&] { return TextOf(c.QuorvaPlacementgroupsMembersPost(MembersPost(), bearer)); };
  auto mDel = [&] { return TextOf(c.QuorvaPlacementgroupsMembersDelete(MembersDelete(), bearer)); };
  std::vector<StatusCase> cases = {
      {"delete 400", "DELETE", kGroupAt, 400, del, IsA<pg::QuorvaPlacementgroupsDeleteBadRequest>,
       TypedError("DELETE", kGroup, 400, "quorvaPlacementgroupsDeleteBadRequest")},
      {"delete 404", "DELETE", kGroupAt, 404, del, IsA<pg::QuorvaPlacementgroupsDeleteNotFound>,
       TypedError("DELETE", kGroup, 404, "quorvaPlacementgroupsDeleteNotFound")},
      {"delete 500", "DELETE", kGroupAt, 500, del, IsA<pg::QuorvaPlacementgroupsDeleteInternalServerError>,
       TypedError("DELETE", kGroup, 500, "quorvaPlacementgroupsDeleteInternalServerError")},
      {"delete 409 is not documented", "DELETE", kGroupAt, 409, del, nullptr,
       GenericError("DELETE", kGroup, "quorva.placementgroups.delete", 409)},
      {"get 400", "GET", kGroupAt, 400, get, IsA<pg::QuorvaPlacementgroupsGetBadRequest>,
       TypedError("GET", kGroup, 400, "quorvaPlacementgroupsGetBadRequest")},
      {"get 404", "GET", kGroupAt, 404, get, IsA<pg::QuorvaPlacementgroupsGetNotFound>,
       TypedError("GET", kGroup, 404, "quorvaPlacementgroupsGetNotFound")},
      {"get 500", "GET", kGroupAt, 500, get, IsA<pg::QuorvaPlacementgroupsGetInternalServerError>,
       TypedError("GET", kGroup, 500, "quorvaPlacementgroupsGetInternalServerError")},
      {"get 401 is not documented", "GET", kGroupAt, 401, get, nullptr,
       GenericError("GET", kGroup, "quorva.placementgroups.get", 401)},
      {"getall 400", "GET", kGroupsAt, 400, getall, IsA<pg::QuorvaPlacementgroupsGetallBadRequest>,
       TypedError("GET", kGroups, 400, "quorvaPlacementgroupsGetallBadRequest")},
      {"getall 401", "GET", kGroupsAt, 401, getall, IsA<pg::QuorvaPlacementgroupsGetallUnauthorized>,
       TypedError("GET", kGroups, 401, "quorvaPlacementgroupsGetallUnauthorized")},
      {"getall 500", "GET", kGroupsAt, 500, getall, IsA<pg::QuorvaPlacementgroupsGetallInternalServerError>,
       TypedError("GET", kGroups, 500, "quorvaPlacementgroupsGetallInternalServerError")},
      {"getall 404 is not documented", "GET", kGroupsAt, 404, getall, nullptr,
       GenericError("GET", kGroups, "quorva.placementgroups.getall", 404)},
      {"members delete 400", "DELETE", kMembersAt, 400, mDel,
       IsA<pg::QuorvaPlacementgroupsMembersDeleteBadRequest>,
       TypedError("DELETE", kMembers, 400, "quorvaPlacementgroupsMembersDeleteBadRequest")},
      {"members delete 409", "DELETE", kMembersAt, 409, mDel,
       IsA<pg::QuorvaPlacementgroupsMembersDeleteConflict>,
       TypedError("DELETE", kMembers, 409, "quorvaPlacementgroupsMembersDeleteConflict")},
      {"members delete 422", "DELETE", kMembersAt, 422, mDel,
       IsA<pg::QuorvaPlacementgroupsMembersDeleteUnprocessableEntity>,
       TypedError("DELETE", kMembers, 422, "quorvaPlacementgroupsMembersDeleteUnprocessableEntity")},
      {"members delete 500", "DELETE", kMembersAt, 500, mDel,
       IsA<pg::QuorvaPlacementgroupsMembersDeleteInternalServerError>,
       TypedError("DELETE", kMembers, 500, "quorvaPlacementgroupsMembersDeleteInternalServerError")},
      {"members delete 404 is not documented", "DELETE", kMembersAt, 404, mDel, nullptr,
       GenericError("DELETE", kMembers, "quorva.placementgroups.members.delete", 404)},
      {"members post 400", "POST", kMembersAt, 400, mPost,
       IsA<pg::QuorvaPlacementgroupsMembersPostBadRequest>,
       TypedError("POST", kMembers, 400, "quorvaPlacementgroupsMembersPostBadRequest")},
      {"members post 409", "POST", kMembersAt, 409, mPost, IsA<pg::QuorvaPlacementgroupsMembersPostConflict>,
       TypedError("POST", kMembers, 409, "quorvaPlacementgroupsMembersPostConflict")},
      {"members post 422", "POST", kMembersAt, 422, mPost,
       IsA<pg::QuorvaPlacementgroupsMembersPostUnprocessableEntity>,
       TypedError("POST", kMembers, 422, "quorvaPlacementgroupsMembersPostUnprocessableEntity")},
      {"members post 500", "POST", kMembersAt, 500, mPost,
       IsA<pg::QuorvaPlacementgroupsMembersPostInternalServerError>,
       TypedError("POST", kMembers, 500, "quorvaPlacementgroupsMembersPostInternalServerError")},
      {"members post 201 is not documented", "POST", kMembersAt, 201, mPost, nullptr,
       GenericError("POST", kMembers, "quorva.placementgroups.members.post", 201)},
      {"post 400", "POST", kGroupsAt, 400, post, IsA<pg::QuorvaPlacementgroupsPostBadRequest>,
       TypedError("POST", kGroups, 400, "quorvaPlacementgroupsPostBadRequest")},
      {"post 409", "POST", kGroupsAt, 409, post, IsA<pg::QuorvaPlacementgroupsPostConflict>,
       TypedError("POST", kGroups, 409, "quorvaPlacementgroupsPostConflict")},
      {"post 422", "POST", kGroupsAt, 422, post, IsA<pg::QuorvaPlacementgroupsPostUnprocessableEntity>,
       TypedError("POST", kGroups, 422, "quorvaPlacementgroupsPostUnprocessableEntity")},
      {"post 500", "POST", kGroupsAt, 500, post, IsA<pg::QuorvaPlacementgroupsPostInternalServerError>,
       TypedError("POST", kGroups, 500, "quorvaPlacementgroupsPostInternalServerError")},
      {"post 201 is not documented", "POST", kGroupsAt, 201, post, nullptr,
       GenericError("POST", kGroups, "quorva.placementgroups.post", 201)},
  };
  RunStatuses(fake, cases);
}

TEST_F(PlacementGroupOperations, EmptyBodiesAndUnsetBodies) {
  auto& c = *api->QuorvaPlacementGroups;
  struct Case {
    const char* what;
    std::string method, path;
    CannedAnswer answer;
    std::function<std::expected<std::string, Failure>()> call;
    std::string want;
  };
  std::vector<Case> cases = {
      {"deletion 200 without a body: the Object is absent",
       "DELETE",
       kGroupAt,
       {200, ""},
       [&] { return TextOf(c.QuorvaPlacementgroupsDelete(Delete(), bearer)); },
       "[DELETE " + kGroup + "][200] quorvaPlacementgroupsDeleteOK null"},
      {"get 200 without a body: a group with nothing set",
       "GET",
       kGroupAt,
       {200, ""},
       [&] { return TextOf(c.QuorvaPlacementgroupsGet(Get(), bearer)); },
       "[GET " + kGroup + "][200] quorvaPlacementgroupsGetOK " + kNullGroup},
      {"getall 200 without a body",
       "GET",
       kGroupsAt,
       {200, ""},
       [&] { return TextOf(c.QuorvaPlacementgroupsGetall(Getall(), bearer)); },
       "[GET " + kGroups + R"(][200] quorvaPlacementgroupsGetallOK {"placementGroups":null})"},
      {"404 without a body: the Error payload is present and empty",
       "GET",
       kGroupAt,
       {404, ""},
       [&] { return TextOf(c.QuorvaPlacementgroupsGet(Get(), bearer)); },
       "[GET " + kGroup + "][404] quorvaPlacementgroupsGetNotFound {}"},
      {"members post without a body set sends none",
       "POST",
       kMembersAt,
       {200, ""},
       [&] { return TextOf(c.QuorvaPlacementgroupsMembersPost(MembersPost(), bearer)); },
       "[POST " + kMembers + "][200] quorvaPlacementgroupsMembersPostOK " + kNullGroup},
  };
  // The fake is cleared before each case, so the single request counted and LastRequest both
  // belong to this call. Every body sent is empty, including the members POST made without
  // WithBody.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    fake.Clear();
    fake.On(k.method, k.path, k.answer);
    auto got = k.call();
    // A success and a failure both become text here, so each case checks whatever the call
    // produced.
    EXPECT_EQ(got ? *got : got.error().Text(), k.want);
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.LastRequest().body, "");
  }

  // A 200 answer that is not JSON makes the call fail, and the failure is not the typed GetOK.
  fake.On("GET", kGroupAt, {200, "<html>"});
  auto broken = c.QuorvaPlacementgroupsGet(Get(), bearer);
  ASSERT_FALSE(broken);
  EXPECT_FALSE(IsA<pg::QuorvaPlacementgroupsGetOK>(broken.error()));
}

TEST_F(PlacementGroupOperations, PathSegmentsAreEncodedAndDotSegmentsRefused) {
  auto& c = *api->QuorvaPlacementGroups;
  // The fake matches the encoded path, with a blank as %20 and "/" as %2F.
  fake.On("GET", kGroupsAt + "/a%20b%2Fc", {200, "{}"});
  ASSERT_TRUE(c.QuorvaPlacementgroupsGet(Get().WithPlacementGroupID("a b/c"), bearer));
  EXPECT_EQ(fake.LastRequest().path, kGroupsAt + "/a%20b%2Fc");

  // The GET above is cleared, so the empty check at the end counts only the refused calls.
  fake.Clear();
  // An empty ID, "." and ".." are each refused with the parameter's name before any request is
  // sent.
  for (std::string bad : {"", ".", ".."}) {
    SCOPED_TRACE(bad);
    auto res = c.QuorvaPlacementgroupsDelete(Delete().WithPlacementGroupID(bad), bearer);
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error().Text(),
              "path parameter placement_group_id cannot be \"" + bad + "\": it must name one resource");
  }
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace pgroups_api_test

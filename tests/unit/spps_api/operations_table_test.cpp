// The shared-processor-pool and SPP placement-group operations from one table: what goes out, the
// success text, every documented error code as its typed error, unlisted codes as the operation's
// default answer (an error outside 2xx, the generic API error inside it), and empty bodies.

#include <string>
#include <vector>

#include "api_fixture.h"
#include "api_operations.h"
#include "client/shared_processor_pools/shared_processor_pools_client.h"
#include "client/shared_processor_pools_placement_groups/shared_processor_pools_placement_groups_client.h"
#include "quorva/client/api_error.h"

namespace spps_api_test {
namespace {

using quorva::testing::ApiTest;
using quorva::testing::Failure;
using quorva::testing::OpCase;
using quorva::testing::TextOf;

namespace pools = client::shared_processor_pools;
namespace groups = client::shared_processor_pools_placement_groups;

// Path patterns with their placeholders left unfilled, as the request and error texts show them.
// The path actually sent fills them, e.g. spp_name_or_id "p 1" goes out as p%201.
const std::string kPools = "/quorva/v1/cloud-instances/{cloud_instance_id}/shared-processor-pools";
const std::string kPool = kPools + "/{spp_name_or_id}";
const std::string kGroups = "/quorva/v1/cloud-instances/{cloud_instance_id}/spp-placement-groups";
const std::string kGroup = kGroups + "/{spp_pg_name_or_id}";

// One row of the operations table: the end-to-end case plus what the error and empty-body tests
// need to build their expected texts.
struct Op {
  OpCase run;           // id, method, path sent, body sent, success answer, call, success text
  std::string pattern;  // the path pattern the texts show
  // Joined with a status word from Word and lower-cased at its first letter, it names the typed
  // error, e.g. QuorvaSppGet with 404 gives quorvaSppGetNotFound.
  std::string name;     // the result types' common head, as "QuorvaSppGet"
  // Codes the operation maps to its own typed errors. Each must have a word in Word, or the
  // expected text would carry "?".
  std::vector<int> documented;
  // Codes that fall to the operation's default answer. 2xx codes here are sent with an empty body
  // instead, and 3xx codes check IsRedirect.
  std::vector<int> undocumented;  // answered with an error body
  // Expected text when the operation's success status arrives with an empty body. Unset fields
  // show as null, and a body with no object reads as null.
  std::string emptyWant;          // the success text for an empty body
};

// Builds the eleven operations in a fixed order: five pool operations, then six placement-group
// operations. Each call passes cloud instance ci-1, and the request bodies built here are captured
// by value in the call lambdas.
std::vector<Op> Operations() {
  models::SppCreate create;
  create.HostGroup = "s922";
  create.Name = "p_1";
  create.ReservedCores = 2;
  models::SppUpdate update;
  update.Name = "p_2";
  models::SppPlacementGroupCreate group;
  group.Name = "g1";
  group.Policy = "affinity";
  models::SppPlacementGroupAddMembers members;
  // Sent as {"spps":["b","a"]}, so the list keeps the order given rather than being sorted.
  members.Spps = std::vector<std::string>{"b", "a"};

  // A pool answer with an unknown key "x", an instance with memory_mb 0, and a null instance. It
  // is used as the success body for post, get and put.
  const std::string spp =
      R"({"id":"s-1","name":"p_1","allocatedCores":0.5,"availableCores":1,"reservedCores":2,)"
      R"("vvmInstances":[{"id":"i-1","memory_mb":0,"processors":0.25},null],"x":1})";
  // How the read answer is written back: keys in a fixed order, "x" dropped, the zero memory_mb
  // omitted, the null instance kept, and the absent groups list written as null.
  const std::string sppText = R"({"allocatedCores":0.5,"availableCores":1,"id":"s-1","name":"p_1",)"
                              R"("vvmInstances":[{"id":"i-1","processors":0.25},null],"reservedCores":2,)"
                              R"("sharedProcessorPoolPlacementGroups":null})";
  // The same written form after reading an empty body, with every field null.
  const std::string emptySpp =
      R"({"allocatedCores":null,"availableCores":null,"id":null,"name":null,)"
      R"("vvmInstances":null,"reservedCores":null,"sharedProcessorPoolPlacementGroups":null})";
  // A placement-group answer and its written form. The written form reorders the keys, putting
  // memberSharedProcessorPools second.
  const std::string pg = R"({"id":"g-1","name":"g1","policy":"affinity","memberSharedProcessorPools":["a"]})";
  const std::string pgText =
      R"({"id":"g-1","memberSharedProcessorPools":["a"],"name":"g1","policy":"affinity"})";
  // The written placement group after reading an empty body.
  const std::string emptyPg = R"({"id":null,"memberSharedProcessorPools":null,"name":null,"policy":null})";

  // Each entry gives the id, method, filled path, an empty fourth field, the exact body sent (with
  // a trailing newline when there is one), the fake's success answer, the call, and the success
  // text: "[METHOD pattern][status] operationResult body".
  return {
      {{"quorva.spp.getall",
        "GET",
        "/quorva/v1/cloud-instances/ci-1/shared-processor-pools",
        "",
        "",
        {200, R"({"sharedProcessorPools":[)" + spp + ",null]}"},
        [](auto& api, auto& auth) {
          // The getall answer ends with a null pool, which the success text keeps as null inside
          // the list.
          return TextOf(api.SharedProcessorPools->QuorvaSppGetall(
              pools::QuorvaSppGetallParams().WithCloudInstanceID("ci-1"), auth));
        },
        "[GET " + kPools + "][200] quorvaSppGetallOK {\"sharedProcessorPools\":[" + sppText + ",null]}"},
       kPools,
       "QuorvaSppGetall",
       {400, 401, 403, 404, 500},
       {409, 422, 501, 302, 503, 202, 204},
       "[GET " + kPools + "][200] quorvaSppGetallOK {\"sharedProcessorPools\":null}"},
      {{"quorva.spp.post",
        "POST",
        "/quorva/v1/cloud-instances/ci-1/shared-processor-pools",
        "",
        "{\"hostGroup\":\"s922\",\"name\":\"p_1\",\"reservedCores\":2}\n",
        {202, spp},
        [create](auto& api, auto& auth) {
          // The create body goes out with its keys as hostGroup, name, reservedCores, and the 202
          // answer is read as the Accepted result.
          return TextOf(api.SharedProcessorPools->QuorvaSppPost(
              pools::QuorvaSppPostParams().WithCloudInstanceID("ci-1").WithBody(create), auth));
        },
        "[POST " + kPools + "][202] quorvaSppPostAccepted " + sppText},
       kPools,
       "QuorvaSppPost",
       {400, 401, 403, 404, 409, 422, 500},
       {501, 503, 200, 201},
       "[POST " + kPools + "][202] quorvaSppPostAccepted " + emptySpp},
      {{"quorva.spp.get",
        "GET",
        "/quorva/v1/cloud-instances/ci-1/shared-processor-pools/p%201",
        "",
        "",
        {200, spp},
        [](auto& api, auto& auth) {
          // The name "p 1" has a space, to check that it is escaped in the path sent while the
          // texts keep the unfilled pattern.
          return TextOf(api.SharedProcessorPools->QuorvaSppGet(
              pools::QuorvaSppGetParams().WithCloudInstanceID("ci-1").WithSppNameOrID("p 1"), auth));
        },
        "[GET " + kPool + "][200] quorvaSppGetOK " + sppText},
       kPool,
       "QuorvaSppGet",
       {400, 401, 403, 404, 500},
       {409, 422, 501, 202},
       "[GET " + kPool + "][200] quorvaSppGetOK " + emptySpp},
      {{"quorva.spp.put",
        "PUT",
        "/quorva/v1/cloud-instances/ci-1/shared-processor-pools/p_1",
        "",
        "{\"name\":\"p_2\"}\n",
        {200, spp},
        [update](auto& api, auto& auth) {
          // Only the new name is sent, since unset update fields are left out of the body.
          return TextOf(api.SharedProcessorPools->QuorvaSppPut(
              pools::QuorvaSppPutParams().WithCloudInstanceID("ci-1").WithSppNameOrID("p_1").WithBody(update),
              auth));
        },
        "[PUT " + kPool + "][200] quorvaSppPutOK " + sppText},
       kPool,
       "QuorvaSppPut",
       {400, 401, 403, 404, 500},
       {409, 422, 204},
       "[PUT " + kPool + "][200] quorvaSppPutOK " + emptySpp},
      {{"quorva.spp.delete",
        "DELETE",
        "/quorva/v1/cloud-instances/ci-1/shared-processor-pools/p_1",
        "",
        "",
        {200, R"({"deleted":true})"},
        [](auto& api, auto& auth) {
          // The delete answer is echoed as it came. An empty body is written as null.
          return TextOf(api.SharedProcessorPools->QuorvaSppDelete(
              pools::QuorvaSppDeleteParams().WithCloudInstanceID("ci-1").WithSppNameOrID("p_1"), auth));
        },
        "[DELETE " + kPool + "][200] quorvaSppDeleteOK {\"deleted\":true}"},
       kPool,
       "QuorvaSppDelete",
       {400, 401, 403, 404, 409, 500},
       {422, 501, 202, 204},
       "[DELETE " + kPool + "][200] quorvaSppDeleteOK null"},

      {{"quorva.spp.placementgroups.add.member",
        "POST",
        "/quorva/v1/cloud-instances/ci-1/spp-placement-groups/g1/members",
        "",
        "{\"spps\":[\"b\",\"a\"]}\n",
        {200,
         R"({"placement_group_id":"g-1","placement_group_name":"g1","pools":[{"id":"s-2","name":"b"},null]})"},
        [members](auto& api, auto& auth) {
          // The member result keeps its null pool in the text. With an empty body only
          // "pools":null is written, and the other two keys are left out.
          return TextOf(api.SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsAddMember(
              groups::QuorvaSppPlacementgroupsAddMemberParams()
                  .WithCloudInstanceID("ci-1")
                  .WithSppPgNameOrID("g1")
                  .WithBody(members),
              auth));
        },
        "[POST " + kGroup +
            "/members][200] quorvaSppPlacementgroupsAddMemberOK "
            R"({"placement_group_id":"g-1","placement_group_name":"g1","pools":[{"id":"s-2","name":"b"},null]})"},
       kGroup + "/members",
       "QuorvaSppPlacementgroupsAddMember",
       {400, 401, 403, 404, 409, 422, 500, 501},
       {410, 503, 201, 202},
       "[POST " + kGroup + "/members][200] quorvaSppPlacementgroupsAddMemberOK {\"pools\":null}"},
      {{"quorva.spp.placementgroups.create",
        "POST",
        "/quorva/v1/cloud-instances/ci-1/spp-placement-groups",
        "",
        "{\"name\":\"g1\",\"policy\":\"affinity\"}\n",
        {200, pg},
        [group](auto& api, auto& auth) {
          // The create success is 200 here, not the 202 that pool creation answers with.
          return TextOf(api.SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsCreate(
              groups::QuorvaSppPlacementgroupsCreateParams().WithCloudInstanceID("ci-1").WithBody(group),
              auth));
        },
        "[POST " + kGroups + "][200] quorvaSppPlacementgroupsCreateOK " + pgText},
       kGroups,
       "QuorvaSppPlacementgroupsCreate",
       {400, 401, 403, 404, 409, 422, 500, 501},
       {503, 202},
       "[POST " + kGroups + "][200] quorvaSppPlacementgroupsCreateOK " + emptyPg},
      {{"quorva.spp.placementgroups.delete",
        "DELETE",
        "/quorva/v1/cloud-instances/ci-1/spp-placement-groups/g1",
        "",
        "",
        {200, "{}"},
        [](auto& api, auto& auth) {
          // An answer of {} is written as {}, while an empty body is written as null.
          return TextOf(api.SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsDelete(
              groups::QuorvaSppPlacementgroupsDeleteParams().WithCloudInstanceID("ci-1").WithSppPgNameOrID(
                  "g1"),
              auth));
        },
        "[DELETE " + kGroup + "][200] quorvaSppPlacementgroupsDeleteOK {}"},
       kGroup,
       "QuorvaSppPlacementgroupsDelete",
       {400, 401, 403, 404, 500, 501},
       {409, 422, 204},
       "[DELETE " + kGroup + "][200] quorvaSppPlacementgroupsDeleteOK null"},
      {{"quorva.spp.placementgroups.delete.member",
        "DELETE",
        "/quorva/v1/cloud-instances/ci-1/spp-placement-groups/g1/members/p_1",
        "",
        "",
        {200, pg},
        [](auto& api, auto& auth) {
          // The pool being removed fills the second placeholder, so the pattern in the texts ends
          // in /members/{spp_name_or_id}.
          return TextOf(api.SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsDeleteMember(
              groups::QuorvaSppPlacementgroupsDeleteMemberParams()
                  .WithCloudInstanceID("ci-1")
                  .WithSppPgNameOrID("g1")
                  .WithSppNameOrID("p_1"),
              auth));
        },
        "[DELETE " + kGroup + "/members/{spp_name_or_id}][200] quorvaSppPlacementgroupsDeleteMemberOK " +
            pgText},
       kGroup + "/members/{spp_name_or_id}",
       "QuorvaSppPlacementgroupsDeleteMember",
       {400, 401, 403, 404, 500, 501},
       {409, 422, 202},
       "[DELETE " + kGroup + "/members/{spp_name_or_id}][200] quorvaSppPlacementgroupsDeleteMemberOK " +
           emptyPg},
      {{"quorva.spp.placementgroups.get",
        "GET",
        "/quorva/v1/cloud-instances/ci-1/spp-placement-groups/g1",
        "",
        "",
        {200, pg},
        [](auto& api, auto& auth) {
          // This is one of two rows, with spp.delete, that lists 409 among its documented codes.
          return TextOf(api.SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsGet(
              groups::QuorvaSppPlacementgroupsGetParams().WithCloudInstanceID("ci-1").WithSppPgNameOrID("g1"),
              auth));
        },
        "[GET " + kGroup + "][200] quorvaSppPlacementgroupsGetOK " + pgText},
       kGroup,
       "QuorvaSppPlacementgroupsGet",
       {400, 401, 403, 404, 409, 500, 501},
       {422, 503, 302, 202},
       "[GET " + kGroup + "][200] quorvaSppPlacementgroupsGetOK " + emptyPg},
      {{"quorva.spp.placementgroups.getall",
        "GET",
        "/quorva/v1/cloud-instances/ci-1/spp-placement-groups",
        "",
        "",
        {200, R"({"sppPlacementGroups":[)" + pg + ",null]}"},
        [](auto& api, auto& auth) {
          // As with pools, a null entry in the returned group list survives into the success text.
          return TextOf(api.SharedProcessorPoolsPlacementGroups->QuorvaSppPlacementgroupsGetall(
              groups::QuorvaSppPlacementgroupsGetallParams().WithCloudInstanceID("ci-1"), auth));
        },
        "[GET " + kGroups + "][200] quorvaSppPlacementgroupsGetallOK {\"sppPlacementGroups\":[" + pgText +
            ",null]}"},
       kGroups,
       "QuorvaSppPlacementgroupsGetall",
       {400, 401, 403, 404, 500, 501},
       {409, 422, 204},
       "[GET " + kGroups + "][200] quorvaSppPlacementgroupsGetallOK {\"sppPlacementGroups\":null}"},
  };
}

// Status word for each documented code. The eight cases cover every code in the documented lists,
// so "?" is returned only for a code outside them.
std::string Word(int status) {
  switch (status) {
    case 400:
      return "BadRequest";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "NotFound";
    case 409:
      return "Conflict";
    case 422:
      return "UnprocessableEntity";
    case 500:
      return "InternalServerError";
    case 501:
      return "NotImplemented";
  }
  return "?";
}

// Lower-cases the first letter by shifting it from the A-Z range, so s must be non-empty and start
// with an upper-case ASCII letter. For example, "QuorvaSppPostConflict" becomes
// "quorvaSppPostConflict".
std::string LowerFirst(std::string s) {
  s[0] = static_cast<char>(s[0] - 'A' + 'a');
  return s;
}

class SppOperations : public ApiTest {
 protected:
  // Clears the fake first so that only this one answer is registered for the route, because the
  // same method and path are answered many times with different statuses. Then it runs the row's
  // call with the fixture's api and bearer.
  std::expected<std::string, Failure> Answer(const Op& op, int status, std::string body) {
    fake.Clear();
    fake.On(op.run.method, op.run.path, {status, std::move(body)});
    return op.run.call(*api, bearer);
  }
};

TEST_F(SppOperations, EachOperationEndToEnd) {
  std::vector<OpCase> cases;
  for (const Op& op : Operations()) cases.push_back(op.run);
  // Guards the table's length so that a dropped row fails here instead of passing unnoticed.
  ASSERT_EQ(cases.size(), 11u);
  quorva::testing::RunOperations(fake, *api, bearer, cases);
}

TEST_F(SppOperations, DocumentedErrorCodesAreTheirTypedErrors) {
  // Counts the documented codes actually tried, so the loops cannot pass by running nothing.
  // Summing the rows' lists gives 5+7+5+5+6+8+8+6+6+7+6 = 69.
  int seen = 0;
  for (const Op& op : Operations()) {
    for (int status : op.documented) {
      SCOPED_TRACE(op.run.id + " " + std::to_string(status));
      ++seen;
      // The error body is read into the typed error's payload and written back with its keys
      // reordered, as {"code":7,"message":"m"}.
      auto res = Answer(op, status, R"({"message":"m","code":7})");
      ASSERT_FALSE(res);
      const auto* result = res.error().As<platform::openapi::Result>();
      ASSERT_TRUE(result) << res.error().Text();
      EXPECT_EQ(result->Code(), status);
      EXPECT_FALSE(result->IsSuccess());
      // The class predicates follow the hundreds digit, e.g. 422 / 100 is 4, so IsClientError
      // holds and IsServerError does not.
      EXPECT_EQ(result->IsClientError(), status / 100 == 4);
      EXPECT_EQ(result->IsServerError(), status / 100 == 5);
      // For example, 404 on spp.get gives "[GET …/shared-processor-pools/{spp_name_or_id}][404]
      // quorvaSppGetNotFound {"code":7,"message":"m"}".
      EXPECT_EQ(res.error().Text(), "[" + op.run.method + " " + op.pattern + "][" + std::to_string(status) +
                                        "] " + LowerFirst(op.name + Word(status)) +
                                        R"( {"code":7,"message":"m"})");
      // ErrorPayload gives access to the read body, so the message must be reachable through the
      // error itself and not only through its text.
      ASSERT_TRUE(quorva::client::ErrorPayload(res.error()));
      EXPECT_EQ(quorva::client::ErrorPayload(res.error())->Message, "m");
    }
  }
  EXPECT_EQ(seen, 69);
}

// Outside 2xx an unlisted code is the default answer as an error, holding the code and the error
// payload; inside 2xx it is the generic API error around that default answer.
TEST_F(SppOperations, UnlistedCodesAreTheDefaultAnswer) {
  // The OperationName the generic error carries when a 2xx code has no result of its own.
  const std::string lead = "unexpected success response: content available as default response in error";
  for (const Op& op : Operations()) {
    for (int status : op.undocumented) {
      SCOPED_TRACE(op.run.id + " " + std::to_string(status));
      // Only non-2xx codes get an error body. A 2xx default is sent empty, and its default answer
      // is then written as {}.
      const bool success = status / 100 == 2;
      auto res = Answer(op, status, success ? "" : R"({"description":"d","code":9})");
      ASSERT_FALSE(res);
      // The default answer is named by the operation id, e.g. "quorva.spp.get default ", not by
      // the typed-error name.
      const std::string head = "[" + op.run.method + " " + op.pattern + "][" + std::to_string(status) + "] " +
                               op.run.id + " default ";
      if (success) {
        // A 2xx code yields the generic API error wrapping the default answer. Its text quotes the
        // whole default answer after the status, and it exposes no error payload.
        const auto* generic = res.error().As<platform::openapi::APIError>();
        ASSERT_TRUE(generic) << res.error().Text();
        EXPECT_EQ(generic->OperationName, lead);
        EXPECT_EQ(generic->Code, status);
        ASSERT_TRUE(generic->Response);
        EXPECT_TRUE(generic->Response->IsSuccess());
        EXPECT_EQ(res.error().Text(), lead + " (status " + std::to_string(status) + "): '" + head + "{}'");
        EXPECT_FALSE(quorva::client::ErrorPayload(res.error()));
      } else {
        // A non-2xx code yields the default answer itself. Its text is the head plus the reordered
        // body, and its payload holds the description.
        const auto* def = res.error().As<platform::openapi::Result>();
        ASSERT_TRUE(def) << res.error().Text();
        EXPECT_EQ(def->Code(), status);
        EXPECT_TRUE(def->IsCode(status));
        EXPECT_FALSE(def->IsSuccess());
        // The 302 in several rows is what exercises IsRedirect here.
        EXPECT_EQ(def->IsRedirect(), status / 100 == 3);
        EXPECT_EQ(def->IsClientError(), status / 100 == 4);
        EXPECT_EQ(def->IsServerError(), status / 100 == 5);
        EXPECT_EQ(res.error().Text(), head + R"({"code":9,"description":"d"})");
        ASSERT_TRUE(quorva::client::ErrorPayload(res.error()));
        EXPECT_EQ(quorva::client::ErrorPayload(res.error())->Description, "d");
      }
    }
  }
}

// Every row is checked against both outcomes of an empty body: its success status and 503.
TEST_F(SppOperations, EmptyBodiesAreNoReadingFailure) {
  for (const Op& op : Operations()) {
    SCOPED_TRACE(op.run.id);
    // An empty body with the success status must still succeed and be written as the row's
    // emptyWant.
    auto ok = Answer(op, op.run.answer.status, "");
    ASSERT_TRUE(ok) << ok.error().Text();
    EXPECT_EQ(*ok, op.emptyWant);

    // An empty 503 is the default answer with an empty error payload.
    auto failed = Answer(op, 503, "");
    // 503 is documented for no row, so it always reaches the default answer, and its text shows an
    // empty payload as {}.
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().Text(),
              "[" + op.run.method + " " + op.pattern + "][503] " + op.run.id + " default {}");
  }
}

}  // namespace
}  // namespace spps_api_test

// The regional administration operations (hardware platforms, OpenStack installations, internal
// storage regions, the API description) end to end: the generated client over the real transport
// against the fake service, every documented status and a few undocumented ones.

#include <functional>
#include <stdexcept>
#include <vector>

#include "api_fixture.h"
#include "client/hardware_platforms/hardware_platforms_client.h"
#include "client/internal_storage_regions/internal_storage_regions_client.h"
#include "client/open_stacks/open_stacks_client.h"
#include "client/swagger_spec/swagger_spec_client.h"

namespace admin_api_test {
namespace {

using quorva::testing::ApiTest;
using quorva::testing::CannedAnswer;
using quorva::testing::Failure;
using quorva::testing::GenericError;
using quorva::testing::IsA;
using quorva::testing::TextOf;

namespace hp = client::hardware_platforms;
namespace os = client::open_stacks;
namespace isr = client::internal_storage_regions;

using Call = std::function<std::expected<std::string, Failure>(client::VantorIaasAPI&,
                                                               const platform::openapi::AuthInfoWriter&)>;

// A documented error status and the type of its result.
struct Documented {
  int status;
  // Tells whether a failure is the generated error type for this status; DOC fills it with IsA of
  // that type.
  bool (*isA)(const Failure&);
  // The type name as spelled, which the expected error text uses with its first letter lowered.
  std::string type;
};

// #type turns the type name into text, so each table entry names the type only once for both the
// check and the text.
#define DOC(ns, status, type)    \
  Documented {                   \
    status, IsA<ns::type>, #type \
  }

// One row of the table. It holds what is needed to call an operation, serve its success from the
// fake, and check both the request sent and the texts produced.
struct Op {
  std::string id;
  // These appear in result and error texts, for example "[GET
  // /broker/v1/openstacks/{openstack_id}]", while target is the filled-in path.
  std::string method, pattern;  // as the texts name the operation
  std::string target;           // what the fake receives: path and query
  bool auth;                    // whether the bearer token is sent
  std::string sentBody;         // "" for none
  // Calls the operation through the client; rows whose operation takes no auth ignore the second
  // argument.
  Call call;
  // The status and body the fake answers for the success case.
  CannedAnswer ok;
  std::string want;  // the success result's text
  // Statuses the operation declares; each must come back as its typed error.
  std::vector<Documented> errors;
  // Statuses it does not declare; each must come back as the generic API error.
  std::vector<int> undocumented;
};

// Shifts the first character by the ASCII case offset, so ServiceBrokerOpenstacksGetBadRequest
// becomes serviceBrokerOpenstacksGetBadRequest; s must start with an uppercase letter.
std::string LowerFirst(std::string s) {
  s[0] = static_cast<char>(s[0] - 'A' + 'a');
  return s;
}

// Builds the twelve rows afresh on each call; the request records are captured by value in the
// lambdas that send them.
std::vector<Op> Operations() {
  models::OpenStackCreate create;
  create.IPAddress = "10.0.0.1";
  create.Name = "a<b>";
  create.Region = "dal";
  models::UpdateStoragePool update;
  // A false flag must still be sent, as the expected body with "drEnabled":false shows.
  update.DrEnabled = false;
  update.State = "opened";
  models::StorageEntities pair;
  pair.ExistingEntity = 1;
  pair.NewEntity = 2;
  models::Thresholds thresholds;
  thresholds.Capacity = pair;

  // pools is the target with the zone filled in; the pattern strings are the forms the texts name.
  const std::string pools = "/internal/v1/storage/regions/dal10/storage-pools";
  const std::string poolsPattern = "/internal/v1/storage/regions/{region_zone_id}/storage-pools";
  const std::string pool = poolsPattern + "/{storage_pool_name}";
  const std::string limits = "/internal/v1/storage/regions/{region_zone_id}/thresholds";

  // The last row, the API description, declares no errors. Its success text keeps 2.50 and a
  // 20-digit integer exactly as they came, with only the keys reordered.
  return {
      {"serviceBroker.hardwareplatforms.get",
       "GET",
       "/broker/v1/hardware-platforms",
       "/broker/v1/hardware-platforms?regionZone=dal10",
       false,
       "",
       [](auto& api, auto&) {
         // This is the only row that sends a query and no token. Its expected text sorts keys,
         // turns the null map value p2 into a record whose hostsResources is null, and keeps the
         // null list element.
         return TextOf(api.HardwarePlatforms->ServiceBrokerHardwareplatformsGet(
             hp::ServiceBrokerHardwareplatformsGetParams().WithRegionZone("dal10")));
       },
       {200,
        R"({"p1":{"type":"s922","processors":2.5,"hostsResources":[{"cores":0,"id":7,"memory":64},null]},"p2":null})"},
       R"([GET /broker/v1/hardware-platforms][200] serviceBrokerHardwareplatformsGetOK )"
       R"({"p1":{"hostsResources":[{"cores":0,"id":7,"memory":64},null],"processors":2.5,"type":"s922"},)"
       R"("p2":{"hostsResources":null}})",
       {DOC(hp, 500, ServiceBrokerHardwareplatformsGetInternalServerError)},
       {204, 400, 404}},

      {"serviceBroker.openstacks.get",
       "GET",
       "/broker/v1/openstacks",
       "/broker/v1/openstacks",
       true,
       "",
       [](auto& api, auto& auth) {
         // The parameters record is empty, since this operation has no path or query values. Unset
         // record fields print as null in the text, such as ipAddress and region.
         return TextOf(
             api.OpenStacks->ServiceBrokerOpenstacksGet(os::ServiceBrokerOpenstacksGetParams(), auth));
       },
       {200, R"({"openStacks":[{"name":"a","id":"os-1","nextVLANID":0},null]})"},
       R"([GET /broker/v1/openstacks][200] serviceBrokerOpenstacksGetOK )"
       R"({"openStacks":[{"id":"os-1","ipAddress":null,"name":"a","nextVLANID":0,"region":null},null]})",
       {DOC(os, 400, ServiceBrokerOpenstacksGetBadRequest), DOC(os, 403, ServiceBrokerOpenstacksGetForbidden),
        DOC(os, 500, ServiceBrokerOpenstacksGetInternalServerError)},
       {204, 404}},

      {"serviceBroker.openstacks.hosts.get",
       "GET",
       "/broker/v1/openstacks/{openstack_id}/hosts/{hostname}",
       "/broker/v1/openstacks/os-1/hosts/host%201",
       true,
       "",
       [](auto& api, auto& auth) {
         // "host 1" goes out as host%201 in the path, while the texts keep the pattern with its
         // placeholders.
         return TextOf(api.OpenStacks->ServiceBrokerOpenstacksHostsGet(
             os::ServiceBrokerOpenstacksHostsGetParams().WithOpenstackID("os-1").WithHostname("host 1"),
             auth));
       },
       {200, R"({"hostname":"host 1","cores":{"free":1,"total":4,"used":3},"vvmInstances":[]})"},
       R"([GET /broker/v1/openstacks/{openstack_id}/hosts/{hostname}][200] serviceBrokerOpenstacksHostsGetOK )"
       R"({"cores":{"free":1,"total":4,"used":3},"hostname":"host 1","ipAddress":null,"memory":null,"vvmInstances":[]})",
       {DOC(os, 400, ServiceBrokerOpenstacksHostsGetBadRequest),
        DOC(os, 404, ServiceBrokerOpenstacksHostsGetNotFound),
        DOC(os, 500, ServiceBrokerOpenstacksHostsGetInternalServerError)},
       {204, 403}},

      {"serviceBroker.openstacks.openstack.get",
       "GET",
       "/broker/v1/openstacks/{openstack_id}",
       "/broker/v1/openstacks/os-1",
       true,
       "",
       [](auto& api, auto& auth) {
         // Here the expected text holds only the two fields the answer had, with no nulls for the
         // others.
         return TextOf(api.OpenStacks->ServiceBrokerOpenstacksOpenstackGet(
             os::ServiceBrokerOpenstacksOpenstackGetParams().WithOpenstackID("os-1"), auth));
       },
       {200, R"({"region":"dal","hosts":[null]})"},
       R"([GET /broker/v1/openstacks/{openstack_id}][200] serviceBrokerOpenstacksOpenstackGetOK {"hosts":[null],"region":"dal"})",
       {DOC(os, 400, ServiceBrokerOpenstacksOpenstackGetBadRequest),
        DOC(os, 404, ServiceBrokerOpenstacksOpenstackGetNotFound),
        DOC(os, 500, ServiceBrokerOpenstacksOpenstackGetInternalServerError)},
       {204, 403}},

      {"serviceBroker.openstacks.post",
       "POST",
       "/broker/v1/openstacks",
       "/broker/v1/openstacks",
       true,
       "{\"ipAddress\":\"10.0.0.1\",\"name\":\"a<b>\",\"region\":\"dal\"}\n",
       [create](auto& api, auto& auth) {
         // The expected sent body is the record's JSON with a trailing newline.
         return TextOf(api.OpenStacks->ServiceBrokerOpenstacksPost(
             os::ServiceBrokerOpenstacksPostParams().WithBody(create), auth));
       },
       {201, R"({"id":"os-2","name":"a<b>"})"},
       R"([POST /broker/v1/openstacks][201] serviceBrokerOpenstacksPostCreated )"
       R"({"id":"os-2","ipAddress":null,"name":"a\u003cb\u003e","nextVLANID":null,"region":null})",
       {DOC(os, 400, ServiceBrokerOpenstacksPostBadRequest),
        DOC(os, 409, ServiceBrokerOpenstacksPostConflict),
        DOC(os, 422, ServiceBrokerOpenstacksPostUnprocessableEntity),
        DOC(os, 500, ServiceBrokerOpenstacksPostInternalServerError)},
       {202, 204, 404}},

      {"serviceBroker.openstacks.servers.get",
       "GET",
       "/broker/v1/openstacks/{openstack_id}/servers/{vvm_instance_id}",
       "/broker/v1/openstacks/os-1/servers/vm-1",
       true,
       "",
       [](auto& api, auto& auth) {
         // The nested owner record also prints its unset fields as null, and the answer's false
         // and list values come through as sent.
         return TextOf(api.OpenStacks->ServiceBrokerOpenstacksServersGet(
             os::ServiceBrokerOpenstacksServersGetParams().WithOpenstackID("os-1").WithVvmInstanceID("vm-1"),
             auth));
       },
       {200, R"({"vvmName":"vm","owner":{"isNorvaner":false,"larkspanIDs":["l1"]},"state":"ACTIVE"})"},
       R"([GET /broker/v1/openstacks/{openstack_id}/servers/{vvm_instance_id}][200] serviceBrokerOpenstacksServersGetOK )"
       R"({"cloudInstanceID":null,"owner":{"countryCode":null,"currencyCode":null,"email":null,"iamID":null,)"
       R"("isNorvaner":false,"name":null,"larkspanIDs":["l1"],"larkspanSubscriptions":null,"userID":null},)"
       R"("vvmInstanceID":null,"vvmName":"vm","state":"ACTIVE","tenantID":null})",
       {DOC(os, 400, ServiceBrokerOpenstacksServersGetBadRequest),
        DOC(os, 404, ServiceBrokerOpenstacksServersGetNotFound),
        DOC(os, 500, ServiceBrokerOpenstacksServersGetInternalServerError)},
       {204, 403}},

      {"internal.v1.storage.regions.storage-pools.getall",
       "GET",
       poolsPattern,
       pools,
       true,
       "",
       [](auto& api, auto& auth) {
         // The unset existingEntity inside overrideThresholds is left out of the text rather than
         // printed as null.
         return TextOf(api.InternalStorageRegions->InternalV1StorageRegionsStoragePoolsGetall(
             isr::InternalV1StorageRegionsStoragePoolsGetallParams().WithRegionZoneID("dal10"), auth));
       },
       {200,
        R"([{"name":"p1","state":"opened","drEnabled":false,"overrideThresholds":{"capacity":{"newEntity":5}}},null])"},
       "[GET " + poolsPattern + "][200] internalV1StorageRegionsStoragePoolsGetallOK " +
           R"([{"displayName":null,"drEnabled":false,"name":"p1","overrideThresholds":{"capacity":{"newEntity":5}},)"
           R"("state":"opened","type":null},null])",
       {DOC(isr, 401, InternalV1StorageRegionsStoragePoolsGetallUnauthorized),
        DOC(isr, 404, InternalV1StorageRegionsStoragePoolsGetallNotFound),
        DOC(isr, 500, InternalV1StorageRegionsStoragePoolsGetallInternalServerError)},
       {202, 204, 400, 403, 409, 422}},

      {"internal.v1.storage.regions.storage-pools.get",
       "GET",
       pool,
       pools + "/pool-1",
       true,
       "",
       [](auto& api, auto& auth) {
         // The empty displayName stays as "" in the text, while the absent drEnabled prints as
         // null.
         return TextOf(api.InternalStorageRegions->InternalV1StorageRegionsStoragePoolsGet(
             isr::InternalV1StorageRegionsStoragePoolsGetParams()
                 .WithRegionZoneID("dal10")
                 .WithStoragePoolName("pool-1"),
             auth));
       },
       {200, R"([{"name":"pool-1","displayName":"","type":"ssd","state":"closed"}])"},
       "[GET " + pool + "][200] internalV1StorageRegionsStoragePoolsGetOK " +
           R"([{"displayName":"","drEnabled":null,"name":"pool-1","state":"closed","type":"ssd"}])",
       {DOC(isr, 401, InternalV1StorageRegionsStoragePoolsGetUnauthorized),
        DOC(isr, 404, InternalV1StorageRegionsStoragePoolsGetNotFound),
        DOC(isr, 500, InternalV1StorageRegionsStoragePoolsGetInternalServerError)},
       {201, 202, 204, 400, 403}},

      {"internal.v1.storage.regions.storage-pools.put",
       "PUT",
       pool,
       pools + "/pool-1",
       true,
       "{\"drEnabled\":false,\"state\":\"opened\"}\n",
       [update](auto& api, auto& auth) {
         // Both path values and the body go into one parameters record.
         return TextOf(api.InternalStorageRegions->InternalV1StorageRegionsStoragePoolsPut(
             isr::InternalV1StorageRegionsStoragePoolsPutParams()
                 .WithRegionZoneID("dal10")
                 .WithStoragePoolName("pool-1")
                 .WithBody(update),
             auth));
       },
       {200, R"({"name":"pool-1","drEnabled":false})"},
       "[PUT " + pool + "][200] internalV1StorageRegionsStoragePoolsPutOK " +
           R"({"displayName":null,"drEnabled":false,"name":"pool-1","state":null,"type":null})",
       {DOC(isr, 400, InternalV1StorageRegionsStoragePoolsPutBadRequest),
        DOC(isr, 401, InternalV1StorageRegionsStoragePoolsPutUnauthorized),
        DOC(isr, 404, InternalV1StorageRegionsStoragePoolsPutNotFound),
        DOC(isr, 500, InternalV1StorageRegionsStoragePoolsPutInternalServerError)},
       {202, 204, 409, 422}},

      {"internal.v1.storage.regions.thresholds.get",
       "GET",
       limits,
       "/internal/v1/storage/regions/dal10/thresholds",
       true,
       "",
       [](auto& api, auto& auth) {
         // The answer's existingEntity 0 is missing from the expected text, where vdiskLimit shows
         // only newEntity 3, and the empty capacity record stays {}.
         return TextOf(api.InternalStorageRegions->InternalV1StorageRegionsThresholdsGet(
             isr::InternalV1StorageRegionsThresholdsGetParams().WithRegionZoneID("dal10"), auth));
       },
       {200, R"({"vdiskLimit":{"existingEntity":0,"newEntity":3},"capacity":{}})"},
       "[GET " + limits + "][200] internalV1StorageRegionsThresholdsGetOK " +
           R"({"capacity":{},"vdiskLimit":{"newEntity":3}})",
       {DOC(isr, 401, InternalV1StorageRegionsThresholdsGetUnauthorized),
        DOC(isr, 404, InternalV1StorageRegionsThresholdsGetNotFound),
        DOC(isr, 500, InternalV1StorageRegionsThresholdsGetInternalServerError)},
       {202, 204, 400}},

      {"internal.v1.storage.regions.thresholds.put",
       "PUT",
       limits,
       "/internal/v1/storage/regions/dal10/thresholds",
       true,
       "{\"capacity\":{\"existingEntity\":1,\"newEntity\":2}}\n",
       [thresholds](auto& api, auto& auth) {
         // The success status here is 202, so 200 and 201 are among this row's undocumented
         // statuses.
         return TextOf(api.InternalStorageRegions->InternalV1StorageRegionsThresholdsPut(
             isr::InternalV1StorageRegionsThresholdsPutParams().WithRegionZoneID("dal10").WithBody(
                 thresholds),
             auth));
       },
       {202, R"({"capacity":{"existingEntity":1,"newEntity":2}})"},
       "[PUT " + limits + "][202] internalV1StorageRegionsThresholdsPutAccepted " +
           R"({"capacity":{"existingEntity":1,"newEntity":2}})",
       {DOC(isr, 400, InternalV1StorageRegionsThresholdsPutBadRequest),
        DOC(isr, 401, InternalV1StorageRegionsThresholdsPutUnauthorized),
        DOC(isr, 403, InternalV1StorageRegionsThresholdsPutForbidden),
        DOC(isr, 409, InternalV1StorageRegionsThresholdsPutConflict),
        DOC(isr, 422, InternalV1StorageRegionsThresholdsPutUnprocessableEntity),
        DOC(isr, 500, InternalV1StorageRegionsThresholdsPutInternalServerError)},
       {200, 201, 204, 404}},

      {"serviceBroker.swaggerspec",
       "GET",
       "/v1/swagger.json",
       "/v1/swagger.json",
       false,
       "",
       [](auto& api, auto&) { return TextOf(api.SwaggerSpec->ServiceBrokerSwaggerspec()); },
       {200, R"({"swagger":"2.0","info":{"version":2.50},"x":12345678901234567890})"},
       R"([GET /v1/swagger.json][200] serviceBrokerSwaggerspecOK {"info":{"version":2.50},"swagger":"2.0","x":12345678901234567890})",
       {},
       {204, 400, 404, 500}},
  };
}

// An unknown id throws, so a mistyped id in a case list fails the test instead of matching
// nothing.
const Op& Named(const std::vector<Op>& ops, const std::string& id) {
  for (const Op& op : ops) {
    if (op.id == id) return op;
  }
  throw std::logic_error("no operation " + id);
}

class AdminOperations : public ApiTest {
 protected:
  std::expected<std::string, Failure> Run(const Op& op, int status, std::string body) {
    // The fake is cleared first, so the request count afterwards covers this call only.
    fake.Clear();
    // The route drops the query, so "/broker/v1/hardware-platforms?regionZone=dal10" registers
    // "/broker/v1/hardware-platforms". Without a '?', find gives npos and substr keeps the whole
    // target.
    fake.On(op.method, op.target.substr(0, op.target.find('?')), {status, std::move(body)});
    return op.call(*api, bearer);
  }
};

// Runs each row once with its success answer and checks the result text and the single request's
// method, target, headers and body.
TEST_F(AdminOperations, EachOperationEndToEnd) {
  auto ops = Operations();
  // The count makes a row that vanished from the table fail here.
  ASSERT_EQ(ops.size(), 12u);
  for (const Op& op : ops) {
    SCOPED_TRACE(op.id);
    auto text = Run(op, op.ok.status, op.ok.body);
    ASSERT_TRUE(text) << text.error().Text();
    EXPECT_EQ(*text, op.want);

    ASSERT_EQ(fake.Requests().size(), 1u);
    auto req = fake.LastRequest();
    EXPECT_EQ(req.method, op.method);
    EXPECT_EQ(req.target, op.target);
    ASSERT_TRUE(req.Header("Accept"));
    EXPECT_EQ(*req.Header("Accept"), "application/json");
    if (op.auth) {
      ASSERT_TRUE(req.Header("Authorization"));
      EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-123");
    } else {
      // Operations without auth must not send the header at all.
      EXPECT_FALSE(req.HasHeader("Authorization"));
    }
    EXPECT_EQ(req.body, op.sentBody);
    // Content-Type goes out exactly when a body does.
    EXPECT_EQ(req.HasHeader("Content-Type"), !op.sentBody.empty());
  }
}

TEST_F(AdminOperations, DocumentedErrorStatusesAreTheirTypedErrors) {
  int seen = 0;
  for (const Op& op : Operations()) {
    for (const Documented& d : op.errors) {
      SCOPED_TRACE(op.id + " " + std::to_string(d.status));
      ++seen;
      // Every status gets the same error body, whose message and code must show in both the text
      // and the payload.
      auto res = Run(op, d.status, R"({"message":"m","code":7})");
      ASSERT_FALSE(res);
      EXPECT_TRUE(d.isA(res.error())) << res.error().Text();
      // Each typed error also carries the generic result, whose code and status-class checks must
      // agree with the status.
      const auto* result = res.error().As<platform::openapi::Result>();
      ASSERT_TRUE(result);
      EXPECT_EQ(result->Code(), d.status);
      EXPECT_TRUE(result->IsCode(d.status));
      EXPECT_FALSE(result->IsSuccess());
      EXPECT_FALSE(result->IsRedirect());
      // Integer division gives the status class; for example, 422 / 100 is 4.
      EXPECT_EQ(result->IsClientError(), d.status / 100 == 4);
      EXPECT_EQ(result->IsServerError(), d.status / 100 == 5);
      // The expected text has this form: "[POST /broker/v1/openstacks][409]
      // serviceBrokerOpenstacksPostConflict {"code":7,"message":"m"}", with the body keys sorted.
      EXPECT_EQ(res.error().Text(), "[" + op.method + " " + op.pattern + "][" + std::to_string(d.status) +
                                        "] " + LowerFirst(d.type) + R"( {"code":7,"message":"m"})");
      ASSERT_TRUE(quorva::client::ErrorPayload(res.error()));
      EXPECT_EQ(quorva::client::ErrorPayload(res.error())->Message, "m");
    }
  }
  // 36 is the sum of the errors lists over the twelve rows, which shows the loop reached every
  // documented status.
  EXPECT_EQ(seen, 36);
}

TEST_F(AdminOperations, UndocumentedStatusesAreTheGenericAPIError) {
  for (const Op& op : Operations()) {
    for (int status : op.undocumented) {
      SCOPED_TRACE(op.id + " " + std::to_string(status));
      auto res = Run(op, status, status == 204 ? "" : R"({"message":"m"})");  // 204 has no content
      ASSERT_FALSE(res);
      // Any undocumented status, including 2xx ones such as 202, must come back as the generic
      // error rather than a result.
      const auto* generic = res.error().As<platform::openapi::APIError>();
      ASSERT_TRUE(generic) << res.error().Text();
      // The name joins the bracketed method and pattern with the operation id.
      EXPECT_EQ(generic->OperationName, "[" + op.method + " " + op.pattern + "] " + op.id);
      EXPECT_EQ(generic->Code, status);
      EXPECT_EQ(res.error().Text(), GenericError(op.method, op.pattern, op.id, status));
    }
  }
}

// Empty bodies: a record payload is made before reading, lists, maps and any-value payloads stay
// absent; an error payload is an Error without fields.
TEST_F(AdminOperations, EmptyAndBareBodies) {
  struct Case {
    std::string id;
    int status;
    std::string body;
    // The text must end with this, which is the payload as printed after the operation name.
    std::string textEnd;
  };
  // Rows whose payload is a record (the openstacks listing, the thresholds, the error payloads)
  // print {} or a record with null fields even for an empty body. The map, the pool lists and the
  // API description print null.
  std::vector<Case> cases = {
      {"serviceBroker.hardwareplatforms.get", 200, "", " null"},
      {"serviceBroker.hardwareplatforms.get", 200, "{}", " {}"},
      {"serviceBroker.openstacks.get", 200, "", R"( {"openStacks":null})"},
      {"serviceBroker.openstacks.get", 200, "{}", R"( {"openStacks":null})"},
      {"internal.v1.storage.regions.storage-pools.getall", 200, "", " null"},
      {"internal.v1.storage.regions.storage-pools.getall", 200, "[]", " []"},
      {"internal.v1.storage.regions.storage-pools.get", 200, "", " null"},
      {"internal.v1.storage.regions.storage-pools.get", 200, "[]", " []"},
      {"internal.v1.storage.regions.thresholds.get", 200, "", " {}"},
      {"serviceBroker.swaggerspec", 200, "", " null"},
      {"serviceBroker.swaggerspec", 200, R"([1,"a",null,{"b":true}])", R"( [1,"a",null,{"b":true}])"},
      {"serviceBroker.openstacks.post", 409, "", " {}"},
      {"internal.v1.storage.regions.storage-pools.getall", 404, "", " {}"},
      {"serviceBroker.hardwareplatforms.get", 500, "", " {}"},
  };
  auto ops = Operations();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + " " + std::to_string(c.status) + " '" + c.body + "'");
    auto res = Run(Named(ops, c.id), c.status, c.body);
    // Taking the text from either branch lets one suffix check cover successes and failures alike.
    std::string text = res ? *res : res.error().Text();
    // Success depends on the status alone: every case below 300 must succeed, and every other case
    // must fail.
    EXPECT_EQ(res.has_value(), c.status < 300) << text;
    ASSERT_GE(text.size(), c.textEnd.size()) << text;
    EXPECT_EQ(text.substr(text.size() - c.textEnd.size()), c.textEnd) << text;
  }
}

// Registration declares both 200 and 201 as success, and each status fills only its own field of
// the result.
TEST_F(AdminOperations, RegistrationFillsTheSlotOfItsStatus) {
  const std::string target = "/broker/v1/openstacks";
  fake.On("POST", target, {200, R"({"id":"os-1"})"});
  // std::nullopt in place of the parameters sends no body.
  auto ok = api->OpenStacks->ServiceBrokerOpenstacksPost(std::nullopt, bearer);
  ASSERT_TRUE(ok) << ok.error().Text();
  ASSERT_TRUE(ok->OK);
  EXPECT_FALSE(ok->Created);
  // The payload's ID is read through a pointer, so the answer's "id" must have been set.
  EXPECT_EQ(*ok->OK->GetPayload()->ID, "os-1");
  EXPECT_TRUE(ok->OK->IsSuccess());

  fake.On("POST", target, {201, R"({"id":"os-2"})"});
  auto created = api->OpenStacks->ServiceBrokerOpenstacksPost(std::nullopt, bearer);
  ASSERT_TRUE(created) << created.error().Text();
  EXPECT_FALSE(created->OK);
  ASSERT_TRUE(created->Created);
  EXPECT_EQ(created->Created->Code(), 201);
  EXPECT_EQ(*created->Created->GetPayload()->ID, "os-2");
}

// The registration and both updates without a body go out without one.
TEST_F(AdminOperations, BodiesAreSentOnlyWhenSet) {
  fake.On("POST", "/broker/v1/openstacks", {201, "{}"});
  fake.On("PUT", "/internal/v1/storage/regions/dal10/storage-pools/p1", {200, "{}"});
  fake.On("PUT", "/internal/v1/storage/regions/dal10/thresholds", {202, "{}"});
  // None of the three parameters records is given WithBody.
  EXPECT_TRUE(api->OpenStacks->ServiceBrokerOpenstacksPost(os::ServiceBrokerOpenstacksPostParams(), bearer));
  EXPECT_TRUE(api->InternalStorageRegions->InternalV1StorageRegionsStoragePoolsPut(
      isr::InternalV1StorageRegionsStoragePoolsPutParams().WithRegionZoneID("dal10").WithStoragePoolName(
          "p1"),
      bearer));
  EXPECT_TRUE(api->InternalStorageRegions->InternalV1StorageRegionsThresholdsPut(
      isr::InternalV1StorageRegionsThresholdsPutParams().WithRegionZoneID("dal10"), bearer));
  auto requests = fake.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // None of the three requests may carry a body or a Content-Type.
  for (const auto& r : requests) {
    EXPECT_TRUE(r.body.empty()) << r.method << " " << r.path;
    EXPECT_FALSE(r.HasHeader("Content-Type")) << r.method << " " << r.path;
  }
}

TEST_F(AdminOperations, RegionZoneIsSentOnlyWhenNotEmpty) {
  fake.On("GET", "/broker/v1/hardware-platforms", {200, "{}"});
  struct Case {
    std::optional<std::string> zone;
    std::string query;
  };
  // A missing zone and an empty one both leave the query out; a real value is form-encoded, with
  // the space as + and & as %26.
  for (const Case& c :
       std::vector<Case>{{std::nullopt, ""}, {"", ""}, {"dal 10&x", "regionZone=dal+10%26x"}}) {
    hp::ServiceBrokerHardwareplatformsGetParams params;
    params.RegionZone = c.zone;
    auto res = api->HardwarePlatforms->ServiceBrokerHardwareplatformsGet(params);
    ASSERT_TRUE(res) << res.error().Text();
    EXPECT_EQ(fake.LastRequest().query, c.query);
  }
}

// Path values that would address another resource are refused before anything is sent; so is a
// call without a parameters record, whose path values are empty.
TEST_F(AdminOperations, EmptyDotAndDotDotPathValuesAreRefused) {
  // Each operation gets the bad value in one path position while its other path values are
  // ordinary.
  for (std::string bad : {"", ".", ".."}) {
    SCOPED_TRACE("'" + bad + "'");
    EXPECT_FALSE(api->OpenStacks->ServiceBrokerOpenstacksOpenstackGet(
        os::ServiceBrokerOpenstacksOpenstackGetParams().WithOpenstackID(bad), bearer));
    EXPECT_FALSE(api->OpenStacks->ServiceBrokerOpenstacksHostsGet(
        os::ServiceBrokerOpenstacksHostsGetParams().WithOpenstackID("os-1").WithHostname(bad), bearer));
    EXPECT_FALSE(api->OpenStacks->ServiceBrokerOpenstacksServersGet(
        os::ServiceBrokerOpenstacksServersGetParams().WithOpenstackID(bad).WithVvmInstanceID("vm-1"),
        bearer));
    EXPECT_FALSE(api->InternalStorageRegions->InternalV1StorageRegionsStoragePoolsGet(
        isr::InternalV1StorageRegionsStoragePoolsGetParams().WithRegionZoneID("dal10").WithStoragePoolName(
            bad),
        bearer));
    EXPECT_FALSE(api->InternalStorageRegions->InternalV1StorageRegionsThresholdsGet(
        isr::InternalV1StorageRegionsThresholdsGetParams().WithRegionZoneID(bad), bearer));
  }
  // Without a parameters record the required zone is empty, and the error names region_zone_id.
  auto none = api->InternalStorageRegions->InternalV1StorageRegionsStoragePoolsGetall(std::nullopt, bearer);
  ASSERT_FALSE(none);
  EXPECT_NE(none.error().Text().find("region_zone_id"), std::string::npos) << none.error().Text();
  // Nothing reached the fake during the whole test, so every refusal happened before sending.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(AdminOperations, AFractionWhereAHostTakesAWholeNumberIsAReadError) {
  fake.On("GET", "/broker/v1/hardware-platforms",
          {200, R"({"p1":{"hostsResources":[{"cores":1,"id":1.5,"memory":2}]}})"});
  auto res = api->HardwarePlatforms->ServiceBrokerHardwareplatformsGet();
  ASSERT_FALSE(res);
  // The read error carries no value, and its text names the int64 type that 1.5 could not fill.
  EXPECT_EQ(res.error().Value(), nullptr);
  EXPECT_NE(res.error().Text().find("int64"), std::string::npos) << res.error().Text();
}

// A transport that hands every operation the listing's success: the readers never do.
class ForeignResultTransport final : public platform::openapi::ClientTransport {
 public:
  // Returns the listing's success whatever operation is submitted, so every other operation
  // receives a result of a type it does not expect.
  platform::openapi::ReadOutcome Submit(platform::openapi::ClientOperation&) override {
    return std::make_shared<os::ServiceBrokerOpenstacksGetOK>();
  }
};

TEST(AdminOperationsContract, AForeignSuccessStopsNamingThePackageOrTheOperation) {
  // The client ends the process with code 2 on such a result, so each call runs in a child process
  // under EXPECT_EXIT, and the message is matched as a regular expression. This first message also
  // names the foreign type it received.
  EXPECT_EXIT(
      {
        auto client = os::New(std::make_shared<ForeignResultTransport>());
        (void)client->ServiceBrokerOpenstacksPost(std::nullopt, platform::openapi::BearerToken("t"));
      },
      ::testing::ExitedWithCode(2),
      "unexpected success response for open_stacks: API contract not enforced by server. Client expected to "
      "get an "
      "error, but got: .*ServiceBrokerOpenstacksGetOK");
  // For this client the message names the operation id instead of the package.
  EXPECT_EXIT(
      {
        auto client = isr::New(std::make_shared<ForeignResultTransport>());
        (void)client->InternalV1StorageRegionsThresholdsPut(std::nullopt,
                                                            platform::openapi::BearerToken("t"));
      },
      ::testing::ExitedWithCode(2),
      "unexpected success response for internal.v1.storage.regions.thresholds.put: API contract not "
      "enforced");
}

}  // namespace
}  // namespace admin_api_test

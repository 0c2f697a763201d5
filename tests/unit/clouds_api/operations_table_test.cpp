// Every cloud-instance, storage-type, tenant and SSH-key operation once end to end: what goes out
// (method, path, bearer token, body) and the success text that comes back.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "client/operations/operations_client.h"
#include "client/quorva_instance_ssh_keys/quorva_instance_ssh_keys_client.h"
#include "client/quorva_instances/quorva_instances_client.h"
#include "client/quorva_tenants/quorva_tenants_client.h"
#include "client/quorva_tenants_ssh_keys/quorva_tenants_ssh_keys_client.h"

namespace clouds_api_test {
namespace {

using namespace quorva::testing;

namespace ci = client::quorva_instances;
namespace ops = client::operations;
namespace cik = client::quorva_instance_ssh_keys;
namespace tn = client::quorva_tenants;
namespace tk = client::quorva_tenants_ssh_keys;

using Call = std::function<std::expected<std::string, Failure>(client::VantorIaasAPI&,
                                                               const platform::openapi::AuthInfoWriter&)>;

// Runs each of the 18 operations once against the fake server, from a table built by Cases(). Each
// row holds the request the fake must receive, its canned answer, a Call that runs the client and
// turns the outcome into text, and the wanted text. The test registers only that row's answer,
// runs the call with the fixture's bearer, then checks the one recorded request: method, encoded
// target, Authorization, Accept, body, and Content-Type only when a body was sent. Wanted texts
// show answers re-written by the models, with absent fields as null, unknown keys dropped and
// timestamps cut to milliseconds.
struct OpCase {
  // The operation id, used as the trace label so that a mismatch names its row.
  std::string id;
  std::string method, target;  // what the fake receives
  std::string sentBody;        // the request body, "" for none
  // The status and body the fake returns for this row's method and target.
  CannedAnswer answer;
  // Runs the operation with the given client and authorization and returns its text or the
  // failure. Lambdas that need bodies capture them by value, so they stay valid after Cases()
  // returns.
  Call call;
  std::string want;  // the success result's text
};

// Builds a request key with both name and text set; the key-body rows build it anew inside their
// calls.
models::SSHKey Key(std::string name, std::string text) {
  models::SSHKey k;
  k.Name = std::move(name);
  k.SSHKey = std::move(text);
  return k;
}

// Builds the 18 rows. Sent bodies are the model's JSON followed by one newline.
std::vector<OpCase> Cases() {
  const std::string keyJSON = R"({"name":"k1","sshKey":"ssh-rsa AAAA <me@host>"})";
  const std::string keySent = keyJSON + "\n";  // the request producer does not escape <, > and &
  const std::string keyText = R"({"name":"k1","sshKey":"ssh-rsa AAAA \u003cme@host\u003e"})";

  models::CloudInstancePublicCreate create;
  create.Name = "new";
  create.Region = "lon06";
  models::CloudInstanceUpdate update;
  // Zero is set on purpose: a set zero is still sent, as "memory":0 in the put row.
  update.Memory = 0.0;
  update.Processors = 2.5;
  models::PeeringNetwork peer;
  peer.Cidr = "10.0.0.0/8";
  peer.DNSServers = std::vector<std::string>{"9.9.9.9"};
  peer.ProjectName = "p";
  models::TenantUpdate tenantUpdate;
  // An empty kcn is set, so it goes out as "kcn":"" rather than being left out.
  tenantUpdate.Kcn = "";
  // The list holds peer with its DNS servers, and all three of its fields appear in the tenant put
  // body.
  tenantUpdate.PeeringNetworks = std::vector<std::optional<models::PeeringNetwork>>{peer};

  return {
      {"quorva.cloudinstances.delete",
       "DELETE",
       "/quorva/v1/cloud-instances/ci-1",
       "",
       {200, R"({"deleted":true})"},
       [](auto& api, auto& auth) {
         // The answer appears unchanged after the response type name.
         return TextOf(api.QuorvaInstances->QuorvaCloudinstancesDelete(
             ci::QuorvaCloudinstancesDeleteParams().WithCloudInstanceID("ci-1"), auth));
       },
       R"([DELETE /quorva/v1/cloud-instances/{cloud_instance_id}][200] quorvaCloudinstancesDeleteOK {"deleted":true})"},
      {"quorva.cloudinstances.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1",
       "",
       {200,
        R"({"region":"lon04","name":"dev","cloudInstanceID":"ci-1","enabled":true,"vvmInstances":[],"extra":1})"},
       [](auto& api, auto& auth) {
         // The read drops the unknown extra key, writes absent model fields as null and keeps the
         // empty vvmInstances list, all in the model's own key order.
         return TextOf(api.QuorvaInstances->QuorvaCloudinstancesGet(
             ci::QuorvaCloudinstancesGetParams().WithCloudInstanceID("ci-1"), auth));
       },
       R"([GET /quorva/v1/cloud-instances/{cloud_instance_id}][200] quorvaCloudinstancesGetOK )"
       R"({"capabilities":null,"cloudInstanceID":"ci-1","enabled":true,"initialized":null,"limits":null,"name":"dev",)"
       R"("openstackID":null,"vvmInstances":[],"region":"lon04","tenantID":null,"usage":null})"},
      {"quorva.cloudinstances.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1",
       "{\"name\":\"new\",\"region\":\"lon06\"}\n",
       {201, R"({"cloudInstanceID":"ci-2","name":"new","capabilities":["spp"]})"},
       [create](auto& api, auto& auth) {
         // Post goes to an existing instance's path. The sent body holds only the two set fields,
         // and the 201 answer fills the Created response.
         return TextOf(api.QuorvaInstances->QuorvaCloudinstancesPost(
             ci::QuorvaCloudinstancesPostParams().WithCloudInstanceID("ci-1").WithBody(create), auth));
       },
       R"([POST /quorva/v1/cloud-instances/{cloud_instance_id}][201] quorvaCloudinstancesPostCreated )"
       R"({"capabilities":["spp"],"cloudInstanceID":"ci-2","enabled":null,"initialized":null,"limits":null,"name":"new",)"
       R"("openstackID":null,"vvmInstances":null,"region":null,"tenantID":null,"usage":null})"},
      {"quorva.cloudinstances.put",
       "PUT",
       "/quorva/v1/cloud-instances/ci-1",
       "{\"memory\":0,\"processors\":2.5}\n",
       {200,
        R"({"limits":{"storageTiers":[{"type":"tier1","amount":10},null],"instances":3.5,"memory":64,"procUnits":4,)"
        R"("processors":8,"storage":1000,"peeringNetworks":2}})"},
       [update](auto& api, auto& auth) {
         // The sent body keeps the set zero. In the answer, the null storage tier entry and the
         // fractional instances survive, and each tier's keys are re-written in the model's order.
         return TextOf(api.QuorvaInstances->QuorvaCloudinstancesPut(
             ci::QuorvaCloudinstancesPutParams().WithCloudInstanceID("ci-1").WithBody(update), auth));
       },
       R"([PUT /quorva/v1/cloud-instances/{cloud_instance_id}][200] quorvaCloudinstancesPutOK )"
       R"({"capabilities":null,"cloudInstanceID":null,"enabled":null,"initialized":null,"limits":{"instances":3.5,)"
       R"("memory":64,"peeringNetworks":2,"procUnits":4,"processors":8,"storage":1000,)"
       R"("storageTiers":[{"amount":10,"type":"tier1"},null]},"name":null,"openstackID":null,"vvmInstances":null,)"
       R"("region":null,"tenantID":null,"usage":null})"},
      {"quorva.cloudinstances.regions.list",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/regions",
       "",
       {200, R"([{"supported_by_plan":false,"region":"lon","location":"London"},null])"},
       [](auto& api, auto& auth) {
         // A list answer keeps its null entry.
         return TextOf(api.QuorvaInstances->QuorvaCloudinstancesRegionsList(
             ci::QuorvaCloudinstancesRegionsListParams().WithCloudInstanceID("ci-1"), auth));
       },
       R"([GET /quorva/v1/cloud-instances/{cloud_instance_id}/regions][200] quorvaCloudinstancesRegionsListOK )"
       R"([{"location":"London","region":"lon","supported_by_plan":false},null])"},
      {"quorva.cloudinstances.storagetypes.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/storage-types",
       "",
       {200, R"({"lon":[{"type":"tier1","state":"active","default":true}],"mad":null})"},
       [](auto& api, auto& auth) {
         // Storage types go through the Operations client. The answer is a map from region to tier
         // list, and a null value for a region is kept.
         return TextOf(api.Operations->QuorvaCloudinstancesStoragetypesGet(
             ops::QuorvaCloudinstancesStoragetypesGetParams().WithCloudInstanceID("ci-1"), auth));
       },
       R"([GET /quorva/v1/cloud-instances/{cloud_instance_id}/storage-types][200] )"
       R"(quorvaCloudinstancesStoragetypesGetOK {"lon":[{"default":true,"state":"active","type":"tier1"}],"mad":null})"},

      {"quorva.cloudinstances.sshkeys.delete",
       "DELETE",
       "/quorva/v1/cloud-instances/ci-1/sshkeys/k1",
       "",
       {200, R"("gone")"},
       [](auto& api, auto& auth) {
         // A bare JSON string answer is written back as the same string.
         return TextOf(api.QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysDelete(
             cik::QuorvaCloudinstancesSshkeysDeleteParams().WithCloudInstanceID("ci-1").WithSshkeyName("k1"),
             auth));
       },
       R"([DELETE /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][200] )"
       R"(quorvaCloudinstancesSshkeysDeleteOK "gone")"},
      {"quorva.cloudinstances.sshkeys.get",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/sshkeys/k1",
       "",
       {200, R"({"sshKey":"x","name":"k1","creationDate":"2024-05-06T07:08:09Z"})"},
       [](auto& api, auto& auth) {
         // A timestamp without fractional seconds is written with .000 added.
         return TextOf(api.QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysGet(
             cik::QuorvaCloudinstancesSshkeysGetParams().WithCloudInstanceID("ci-1").WithSshkeyName("k1"),
             auth));
       },
       R"([GET /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][200] )"
       R"(quorvaCloudinstancesSshkeysGetOK {"creationDate":"2024-05-06T07:08:09.000Z","name":"k1","sshKey":"x"})"},
      {"quorva.cloudinstances.sshkeys.getall",
       "GET",
       "/quorva/v1/cloud-instances/ci-1/sshkeys",
       "",
       {200, R"({"sshKeys":[{"name":"k1","sshKey":"x"},null]})"},
       [](auto& api, auto& auth) {
         // A null entry in sshKeys is kept.
         return TextOf(api.QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysGetall(
             cik::QuorvaCloudinstancesSshkeysGetallParams().WithCloudInstanceID("ci-1"), auth));
       },
       R"([GET /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys][200] )"
       R"(quorvaCloudinstancesSshkeysGetallOK {"sshKeys":[{"name":"k1","sshKey":"x"},null]})"},
      {"quorva.cloudinstances.sshkeys.post",
       "POST",
       "/quorva/v1/cloud-instances/ci-1/sshkeys",
       keySent,
       {201, keyJSON},
       [](auto& api, auto& auth) {
         // The sent key body and the answer's text differ only in how < and > are written.
         return TextOf(api.QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysPost(
             cik::QuorvaCloudinstancesSshkeysPostParams().WithCloudInstanceID("ci-1").WithBody(
                 Key("k1", "ssh-rsa AAAA <me@host>")),
             auth));
       },
       "[POST /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys][201] "
       "quorvaCloudinstancesSshkeysPostCreated " +
           keyText},
      {"quorva.cloudinstances.sshkeys.put",
       "PUT",
       "/quorva/v1/cloud-instances/ci-1/sshkeys/k0",
       keySent,
       {200, keyJSON},
       [](auto& api, auto& auth) {
         // The path names key k0 while the body names k1; the client sends both as given.
         return TextOf(api.QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysPut(
             cik::QuorvaCloudinstancesSshkeysPutParams()
                 .WithCloudInstanceID("ci-1")
                 .WithSshkeyName("k0")
                 .WithBody(Key("k1", "ssh-rsa AAAA <me@host>")),
             auth));
       },
       "[PUT /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][200] "
       "quorvaCloudinstancesSshkeysPutOK " +
           keyText},

      {"quorva.tenants.get",
       "GET",
       "/quorva/v1/tenants/t-1",
       "",
       {200,
        R"({"tenantID":"t-1","enabled":false,"creationDate":"2023-01-02T03:04:05.123456Z","kcn":"",)"
        R"("cloudInstances":[{"cloudInstanceID":"ci-1","name":"dev","href":"/ci-1"}],"peeringNetworks":[],)"
        R"("sshKeys":[{"name":"k1","sshKey":"x"}]})"},
       [](auto& api, auto& auth) {
         // Fractional seconds are cut to three digits, and the empty kcn and empty peeringNetworks
         // are left out of the text. Each cloud-instance entry is written as a reference, with
         // href and without vvmInstances, tenantID or usage.
         return TextOf(
             api.QuorvaTenants->QuorvaTenantsGet(tn::QuorvaTenantsGetParams().WithTenantID("t-1"), auth));
       },
       R"([GET /quorva/v1/tenants/{tenant_id}][200] quorvaTenantsGetOK {"cloudInstances":[{"capabilities":null,)"
       R"("cloudInstanceID":"ci-1","enabled":null,"href":"/ci-1","initialized":null,"limits":null,"name":"dev",)"
       R"("region":null}],"creationDate":"2023-01-02T03:04:05.123Z","enabled":false,"sshKeys":[{"name":"k1",)"
       R"("sshKey":"x"}],"tenantID":"t-1"})"},
      {"quorva.tenants.put",
       "PUT",
       "/quorva/v1/tenants/t-1",
       "{\"kcn\":\"\",\"peeringNetworks\":[{\"cidr\":\"10.0.0.0/"
       "8\",\"dnsServers\":[\"9.9.9.9\"],\"projectName\":\"p\"}]}\n",
       {200, R"({"tenantID":"t-1","kcn":"K9","peeringNetworks":[{"cidr":"10.0.0.0/8","projectName":"p"}]})"},
       [tenantUpdate](auto& api, auto& auth) {
         // The sent body keeps the empty kcn and the DNS list. In the answer, kcn and
         // peeringNetworks appear because they are non-empty, the peer without dnsServers is
         // written without it, and absent tenant fields such as sshKeys become null.
         return TextOf(api.QuorvaTenants->QuorvaTenantsPut(
             tn::QuorvaTenantsPutParams().WithTenantID("t-1").WithBody(tenantUpdate), auth));
       },
       R"([PUT /quorva/v1/tenants/{tenant_id}][200] quorvaTenantsPutOK {"cloudInstances":null,"creationDate":null,)"
       R"("enabled":null,"kcn":"K9","peeringNetworks":[{"cidr":"10.0.0.0/8","projectName":"p"}],"sshKeys":null,)"
       R"("tenantID":"t-1"})"},

      {"quorva.tenants.sshkeys.delete",
       "DELETE",
       "/quorva/v1/tenants/t-1/sshkeys/k1",
       "",
       {200, R"({"b":1.50,"a":[]})"},
       [](auto& api, auto& auth) {
         // This answer has its keys reordered but keeps the number as written, so 1.50 stays 1.50.
         return TextOf(api.QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysDelete(
             tk::QuorvaTenantsSshkeysDeleteParams().WithTenantID("t-1").WithSshkeyName("k1"), auth));
       },
       R"([DELETE /quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][200] quorvaTenantsSshkeysDeleteOK {"a":[],"b":1.50})"},
      {"quorva.tenants.sshkeys.get",
       "GET",
       "/quorva/v1/tenants/t-1/sshkeys/k1",
       "",
       {200, R"({"name":"k1"})"},
       [](auto& api, auto& auth) {
         // A missing sshKey is written as null.
         return TextOf(api.QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysGet(
             tk::QuorvaTenantsSshkeysGetParams().WithTenantID("t-1").WithSshkeyName("k1"), auth));
       },
       R"([GET /quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][200] quorvaTenantsSshkeysGetOK {"name":"k1","sshKey":null})"},
      {"quorva.tenants.sshkeys.getall",
       "GET",
       "/quorva/v1/tenants/t-1/sshkeys",
       "",
       {200, R"({"sshKeys":[]})"},
       [](auto& api, auto& auth) {
         // An empty list is kept as [].
         return TextOf(api.QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysGetall(
             tk::QuorvaTenantsSshkeysGetallParams().WithTenantID("t-1"), auth));
       },
       R"([GET /quorva/v1/tenants/{tenant_id}/sshkeys][200] quorvaTenantsSshkeysGetallOK {"sshKeys":[]})"},
      {"quorva.tenants.sshkeys.post",
       "POST",
       "/quorva/v1/tenants/t-1/sshkeys",
       keySent,
       {200, keyJSON},
       [](auto& api, auto& auth) {
         // The tenant post answers 200, which this operation reports as OK rather than Created.
         return TextOf(api.QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysPost(
             tk::QuorvaTenantsSshkeysPostParams().WithTenantID("t-1").WithBody(
                 Key("k1", "ssh-rsa AAAA <me@host>")),
             auth));
       },
       "[POST /quorva/v1/tenants/{tenant_id}/sshkeys][200] quorvaTenantsSshkeysPostOK " + keyText},
      {"quorva.tenants.sshkeys.put",
       "PUT",
       "/quorva/v1/tenants/t-1/sshkeys/k0",
       keySent,
       {200, keyJSON},
       [](auto& api, auto& auth) {
         // As with the instance key put, path name k0 and body name k1 go out unchanged.
         return TextOf(api.QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysPut(
             tk::QuorvaTenantsSshkeysPutParams().WithTenantID("t-1").WithSshkeyName("k0").WithBody(
                 Key("k1", "ssh-rsa AAAA <me@host>")),
             auth));
       },
       "[PUT /quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][200] quorvaTenantsSshkeysPutOK " +
           keyText},
  };
}

// Uses the shared fixture, which provides api, fake and bearer.
class Operations : public ApiTest {};

TEST_F(Operations, EachOperationEndToEnd) {
  auto cases = Cases();
  // Pins the row count, so a row dropped from Cases() fails here instead of going untested.
  ASSERT_EQ(cases.size(), 18u);
  for (const OpCase& c : cases) {
    SCOPED_TRACE(c.id);
    // Clears answers and recorded requests so that each row sees only its own request.
    fake.Clear();
    fake.On(c.method, c.target, c.answer);
    // bearer carries the fixture's token, which is checked below as the Authorization header.
    auto text = c.call(*api, bearer);
    ASSERT_TRUE(text) << text.error().Text();
    EXPECT_EQ(*text, c.want);

    // Exactly one request per operation: no retry and no extra call.
    ASSERT_EQ(fake.Requests().size(), 1u);
    auto req = fake.LastRequest();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.target, c.target);
    ASSERT_TRUE(req.Header("Authorization"));
    EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-123");
    // Accept is application/json on every operation, with or without a body.
    EXPECT_EQ(*req.Header("Accept"), "application/json");
    EXPECT_EQ(req.body, c.sentBody);
    // Content-Type goes out only with a body.
    if (c.sentBody.empty()) {
      EXPECT_FALSE(req.HasHeader("Content-Type"));
    } else {
      ASSERT_TRUE(req.Header("Content-Type"));
      EXPECT_EQ(*req.Header("Content-Type"), "application/json");
    }
  }
}

// Post and put without a body go out without one.
TEST_F(Operations, BodiesAreSentOnlyWhenSet) {
  // Answers for all four calls are registered first, since the fake is not cleared between them.
  fake.On("POST", "/quorva/v1/tenants/t-1/sshkeys", {201, "{}"});
  fake.On("PUT", "/quorva/v1/cloud-instances/ci-1/sshkeys/k1", {200, "{}"});
  fake.On("PUT", "/quorva/v1/tenants/t-1", {200, "{}"});
  fake.On("POST", "/quorva/v1/cloud-instances/ci-1", {201, "{}"});

  // Each params object leaves the body unset, and the call still succeeds.
  EXPECT_TRUE(api->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysPost(
      tk::QuorvaTenantsSshkeysPostParams().WithTenantID("t-1"), bearer));
  EXPECT_TRUE(api->QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysPut(
      cik::QuorvaCloudinstancesSshkeysPutParams().WithCloudInstanceID("ci-1").WithSshkeyName("k1"), bearer));
  EXPECT_TRUE(api->QuorvaTenants->QuorvaTenantsPut(tn::QuorvaTenantsPutParams().WithTenantID("t-1"), bearer));
  EXPECT_TRUE(api->QuorvaInstances->QuorvaCloudinstancesPost(
      ci::QuorvaCloudinstancesPostParams().WithCloudInstanceID("ci-1"), bearer));
  auto requests = fake.Requests();
  ASSERT_EQ(requests.size(), 4u);
  // None of the four requests carries a body or a Content-Type; the message names any request that
  // does.
  for (const auto& r : requests) {
    EXPECT_TRUE(r.body.empty()) << r.method << " " << r.path;
    EXPECT_FALSE(r.HasHeader("Content-Type")) << r.method << " " << r.path;
  }
}

// Key names are user input: they stay one path segment.
TEST_F(Operations, PathParametersAreEncodedAsOneSegment) {
  // Registered under the encoded path: spaces become %20 and the slash inside the key name becomes
  // %2F, keeping it one segment.
  fake.On("GET", "/quorva/v1/tenants/t%201/sshkeys/my%20key%2Fold",
          {200, R"({"name":"my key/old","sshKey":"x"})"});
  // Both the tenant id and the key name contain characters that must be escaped.
  auto res = api->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysGet(
      tk::QuorvaTenantsSshkeysGetParams().WithTenantID("t 1").WithSshkeyName("my key/old"), bearer);
  ASSERT_TRUE(res) << res.error().Text();
  // The name in the answer decodes back unchanged.
  EXPECT_EQ(*(*res)->GetPayload()->Name, "my key/old");
  EXPECT_EQ(fake.LastRequest().path, "/quorva/v1/tenants/t%201/sshkeys/my%20key%2Fold");

  // A name that would address the collection or its parent is refused before anything is sent.
  fake.Clear();
  // Empty, "." and ".." each fail on the client side.
  for (std::string bad : {"", ".", ".."}) {
    auto del = api->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysDelete(
        tk::QuorvaTenantsSshkeysDeleteParams().WithTenantID("t-1").WithSshkeyName(bad), bearer);
    EXPECT_FALSE(del) << "'" << bad << "'";
  }
  // Nothing reached the fake for any of the three refused names.
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace clouds_api_test

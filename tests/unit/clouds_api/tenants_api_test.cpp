// The tenant and tenant SSH-key operations: their own error codes, the two success slots of
// creation, and payloads read from empty or partial bodies.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "client/quorva_tenants/quorva_tenants_client.h"
#include "client/quorva_tenants_ssh_keys/quorva_tenants_ssh_keys_client.h"
#include "platform/openapi/contract.h"

namespace clouds_api_test {
namespace {

using namespace quorva::testing;

namespace tn = client::quorva_tenants;
namespace tk = client::quorva_tenants_ssh_keys;

// Concrete paths route the fake server's answers; kKeyPattern is the templated form that error
// texts print.
constexpr const char* kTenantKeys = "/quorva/v1/tenants/t-1/sshkeys";
constexpr const char* kTenantKey = "/quorva/v1/tenants/t-1/sshkeys/k1";
constexpr const char* kKeyPattern = "/quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}";

// Each helper runs one operation against tenant t-1 (and key k1) with the fixture's bearer and
// returns its result unchanged, so the table cases below can pass it through TextOf.
class TenantsApi : public ApiTest {
 protected:
  auto GetTenant() {
    return api->QuorvaTenants->QuorvaTenantsGet(tn::QuorvaTenantsGetParams().WithTenantID("t-1"), bearer);
  }
  auto PutTenant() {
    return api->QuorvaTenants->QuorvaTenantsPut(tn::QuorvaTenantsPutParams().WithTenantID("t-1"), bearer);
  }
  auto Delete() {
    return api->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysDelete(
        tk::QuorvaTenantsSshkeysDeleteParams().WithTenantID("t-1").WithSshkeyName("k1"), bearer);
  }
  auto Get() {
    return api->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysGet(
        tk::QuorvaTenantsSshkeysGetParams().WithTenantID("t-1").WithSshkeyName("k1"), bearer);
  }
  auto Getall() {
    return api->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysGetall(
        tk::QuorvaTenantsSshkeysGetallParams().WithTenantID("t-1"), bearer);
  }
  // Fills name and sshKey, the two members the SSHKey checks require.
  auto Post() {
    models::SSHKey key;
    key.Name = "k1";
    key.SSHKey = "ssh-rsa A";
    return api->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysPost(
        tk::QuorvaTenantsSshkeysPostParams().WithTenantID("t-1").WithBody(key), bearer);
  }
  // Sends no body, only the two path parameters.
  auto Put() {
    return api->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysPut(
        tk::QuorvaTenantsSshkeysPutParams().WithTenantID("t-1").WithSshkeyName("k1"), bearer);
  }
};

// An empty 200 body is still read into a tenant record; its Error text prints every required
// member as null.
TEST_F(TenantsApi, AnEmptyTenantAnswerIsARecordWithEveryFieldAbsent) {
  fake.On("GET", "/quorva/v1/tenants/t-1", {200, ""});
  auto res = GetTenant();
  ASSERT_TRUE(res) << res.error().Text();
  EXPECT_EQ((*res)->Error(),
            "[GET /quorva/v1/tenants/{tenant_id}][200] quorvaTenantsGetOK "
            R"({"cloudInstances":null,"creationDate":null,"enabled":null,"sshKeys":null,"tenantID":null})");
}

// Error codes per operation; a code that only a sister operation documents is the generic error.
TEST_F(TenantsApi, ErrorCodesAreTypedOnlyWhereTheOperationDocumentsThem) {
  // method and path register the fake answer; call runs the operation and gives its text or its
  // Failure; typed checks the failure's type; want is the full error text.
  struct Case {
    const char* what;
    std::string method, path;
    int status;
    std::function<std::expected<std::string, Failure>()> call;
    std::function<bool(const Failure&)> typed;  // null: the generic API error
    std::string want;
  };
  // Codes an operation does not document fall back to the generic API error, even when a sister
  // operation documents them (tenant get has a typed 403, tenant put does not). This also holds
  // for success codes such as 204 on delete, 202 on post and 201 on put: they are failures
  // carrying that status.
  std::vector<Case> cases = {
      {"tenant get 403", "GET", "/quorva/v1/tenants/t-1", 403, [&] { return TextOf(GetTenant()); },
       IsA<tn::QuorvaTenantsGetForbidden>,
       "[GET /quorva/v1/tenants/{tenant_id}][403] quorvaTenantsGetForbidden {}"},
      {"tenant put 403", "PUT", "/quorva/v1/tenants/t-1", 403, [&] { return TextOf(PutTenant()); }, nullptr,
       GenericError("PUT", "/quorva/v1/tenants/{tenant_id}", "quorva.tenants.put", 403)},
      {"tenant put 404", "PUT", "/quorva/v1/tenants/t-1", 404, [&] { return TextOf(PutTenant()); }, nullptr,
       GenericError("PUT", "/quorva/v1/tenants/{tenant_id}", "quorva.tenants.put", 404)},
      {"tenant put 422", "PUT", "/quorva/v1/tenants/t-1", 422, [&] { return TextOf(PutTenant()); },
       IsA<tn::QuorvaTenantsPutUnprocessableEntity>,
       "[PUT /quorva/v1/tenants/{tenant_id}][422] quorvaTenantsPutUnprocessableEntity {}"},
      {"key delete 410", "DELETE", kTenantKey, 410, [&] { return TextOf(Delete()); },
       IsA<tk::QuorvaTenantsSshkeysDeleteGone>,
       "[DELETE /quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][410] quorvaTenantsSshkeysDeleteGone "
       "{}"},
      {"key delete 404", "DELETE", kTenantKey, 404, [&] { return TextOf(Delete()); }, nullptr,
       GenericError("DELETE", kKeyPattern, "quorva.tenants.sshkeys.delete", 404)},
      {"key delete 204", "DELETE", kTenantKey, 204, [&] { return TextOf(Delete()); }, nullptr,
       GenericError("DELETE", kKeyPattern, "quorva.tenants.sshkeys.delete", 204)},
      {"key get 404", "GET", kTenantKey, 404, [&] { return TextOf(Get()); },
       IsA<tk::QuorvaTenantsSshkeysGetNotFound>,
       "[GET /quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][404] quorvaTenantsSshkeysGetNotFound {}"},
      {"key get 401", "GET", kTenantKey, 401, [&] { return TextOf(Get()); },
       IsA<tk::QuorvaTenantsSshkeysGetUnauthorized>,
       "[GET /quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][401] quorvaTenantsSshkeysGetUnauthorized "
       "{}"},
      {"key getall 409", "GET", kTenantKeys, 409, [&] { return TextOf(Getall()); }, nullptr,
       GenericError("GET", "/quorva/v1/tenants/{tenant_id}/sshkeys", "quorva.tenants.sshkeys.getall", 409)},
      {"key post 409", "POST", kTenantKeys, 409, [&] { return TextOf(Post()); },
       IsA<tk::QuorvaTenantsSshkeysPostConflict>,
       "[POST /quorva/v1/tenants/{tenant_id}/sshkeys][409] quorvaTenantsSshkeysPostConflict {}"},
      {"key post 202", "POST", kTenantKeys, 202, [&] { return TextOf(Post()); }, nullptr,
       GenericError("POST", "/quorva/v1/tenants/{tenant_id}/sshkeys", "quorva.tenants.sshkeys.post", 202)},
      {"key put 201", "PUT", kTenantKey, 201, [&] { return TextOf(Put()); }, nullptr,
       GenericError("PUT", kKeyPattern, "quorva.tenants.sshkeys.put", 201)},
      {"key put 404", "PUT", kTenantKey, 404, [&] { return TextOf(Put()); }, nullptr,
       GenericError("PUT", kKeyPattern, "quorva.tenants.sshkeys.put", 404)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every answer has an empty body, so typed errors carry empty payloads.
    fake.On(c.method, c.path, {c.status, ""});
    auto res = c.call();
    ASSERT_FALSE(res);
    EXPECT_EQ(res.error().Text(), c.want);
    // A typed error always carries a payload object; a generic one carries the HTTP status as its
    // Code and no payload.
    if (c.typed) {
      EXPECT_TRUE(c.typed(res.error()));
      EXPECT_TRUE(quorva::client::ErrorPayload(res.error()));  // empty, but there
    } else {
      ASSERT_TRUE(res.error().As<platform::openapi::APIError>());
      EXPECT_EQ(res.error().As<platform::openapi::APIError>()->Code, c.status);
      EXPECT_FALSE(quorva::client::ErrorPayload(res.error()));
    }
  }
}

// A 201 fills only the Created slot and a 200 only the OK slot; each result is otherwise empty.
TEST_F(TenantsApi, KeyCreationFillsTheSlotOfItsStatus) {
  fake.On("POST", kTenantKeys, {201, R"({"name":"k1","sshKey":"ssh-rsa A"})"});
  auto created = Post();
  ASSERT_TRUE(created) << created.error().Text();
  EXPECT_FALSE(created->OK);
  ASSERT_TRUE(created->Created);
  EXPECT_EQ(
      created->Created->Error(),
      R"([POST /quorva/v1/tenants/{tenant_id}/sshkeys][201] quorvaTenantsSshkeysPostCreated {"name":"k1","sshKey":"ssh-rsa A"})");

  // The second registration for the same route takes effect, since this Post sees the 200.
  fake.On("POST", kTenantKeys, {200, R"({"name":"k1","sshKey":"ssh-rsa A"})"});
  auto ok = Post();
  ASSERT_TRUE(ok) << ok.error().Text();
  EXPECT_FALSE(ok->Created);
  ASSERT_TRUE(ok->OK);
  // Name is read through a dereference because the payload's members are optional.
  EXPECT_EQ(*ok->OK->GetPayload()->Name, "k1");
}

// An empty 200 body gives a null JSON payload, whose Error text ends in "null"; a "{}" body gives
// an empty object instead.
TEST_F(TenantsApi, KeyPayloadsFromEmptyAndPartialBodies) {
  fake.On("DELETE", kTenantKey, {200, ""});
  auto gone = Delete();
  ASSERT_TRUE(gone) << gone.error().Text();
  EXPECT_TRUE((*gone)->GetPayload().IsNull());
  EXPECT_EQ(
      (*gone)->Error(),
      "[DELETE /quorva/v1/tenants/{tenant_id}/sshkeys/{sshkey_name}][200] quorvaTenantsSshkeysDeleteOK null");

  fake.On("DELETE", kTenantKey, {200, "{}"});
  auto emptyObject = Delete();
  ASSERT_TRUE(emptyObject) << emptyObject.error().Text();
  ASSERT_TRUE((*emptyObject)->GetPayload().AsObject());
  EXPECT_TRUE((*emptyObject)->GetPayload().AsObject()->empty());

  // A list answer without its list is read as it is; only Validate rejects it.
  fake.On("GET", kTenantKeys, {200, "{}"});
  // Reading succeeds with the list absent; the Error text writes it as null, and only an explicit
  // Validate call reports it.
  auto keys = Getall();
  ASSERT_TRUE(keys) << keys.error().Text();
  ASSERT_TRUE((*keys)->GetPayload());
  EXPECT_FALSE((*keys)->GetPayload()->SSHKeys);
  EXPECT_EQ(
      (*keys)->Error(),
      R"([GET /quorva/v1/tenants/{tenant_id}/sshkeys][200] quorvaTenantsSshkeysGetallOK {"sshKeys":null})");
  auto v = (*keys)->GetPayload()->Validate();
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().Text(), "validation failure list:\nsshKeys in body is required");

  // An empty body is read the same way as "{}": a record exists, but its list does not.
  fake.On("GET", kTenantKeys, {200, ""});
  auto none = Getall();
  ASSERT_TRUE(none) << none.error().Text();
  ASSERT_TRUE((*none)->GetPayload());
  EXPECT_FALSE((*none)->GetPayload()->SSHKeys);
}

// A documented code whose body does not decode is the decoder's failure, not the typed result.
TEST_F(TenantsApi, AnUndecodableErrorBodyIsTheDecodingFailure) {
  // The body is truncated JSON, so reading fails before any typed 500 result is built; the failure
  // carries no value.
  fake.On("GET", kTenantKey, {500, "{\"description\":"});
  auto res = Get();
  ASSERT_FALSE(res);
  EXPECT_EQ(res.error().Value(), nullptr);
  EXPECT_FALSE(IsA<tk::QuorvaTenantsSshkeysGetInternalServerError>(res.error()));
}

// A transport that hands creation a result of another operation: the reader's contract is broken.
class WrongResultTransport final : public platform::openapi::ClientTransport {
 public:
  // Returns a successful key-get result for any operation it is given.
  platform::openapi::ReadOutcome Submit(platform::openapi::ClientOperation&) override {
    return std::make_shared<tk::QuorvaTenantsSshkeysGetOK>();
  }
};

// Post meets a success type it does not own and ends the process. EXPECT_EXIT runs this in a child
// process and expects exit code 2, with a message that names the client package and the foreign
// type.
TEST(TenantsApiContract, CreationStopsNamingThePackageOnAForeignSuccess) {
  EXPECT_EXIT(
      {
        auto keys = tk::New(std::make_shared<WrongResultTransport>());
        (void)keys->QuorvaTenantsSshkeysPost(std::nullopt, platform::openapi::BearerToken("t"));
      },
      ::testing::ExitedWithCode(2),
      "unexpected success response for quorva_tenants_ssh_keys: API contract not enforced by server. Client "
      "expected to get an error, but got: .*QuorvaTenantsSshkeysGetOK");
}

}  // namespace
}  // namespace clouds_api_test

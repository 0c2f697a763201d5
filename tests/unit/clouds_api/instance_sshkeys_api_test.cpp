// The cloud-instance SSH-key operations: every status they do not list is their default answer,
// an error outside 2xx and the generic API error inside it.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "api_tables.h"
#include "client/quorva_instance_ssh_keys/quorva_instance_ssh_keys_client.h"
#include "quorva/client/api_error.h"
#include "quorva/errors/sanitize.h"

namespace clouds_api_test {
namespace {

using namespace quorva::testing;

namespace cik = client::quorva_instance_ssh_keys;

// Drives the five SSH-key operations of cloud instance ci-1 against the fake server and checks how
// each answer status is typed. A test first registers a canned status and body with fake.On for a
// method and concrete target. It then calls one fixture helper, which sends a single request with
// the fixture's bearer, and inspects the error or the result. Error texts name the templated path
// rather than the concrete one. Listed codes map to their own types, other non-2xx codes to the
// operation's default type, and unlisted 2xx codes to the generic API error.
constexpr const char* kCloudKeys = "/quorva/v1/cloud-instances/ci-1/sshkeys";
// The item target shared by Delete, Get and Put, while Getall and Post use the collection target
// above.
constexpr const char* kCloudKey = "/quorva/v1/cloud-instances/ci-1/sshkeys/k1";

// Each helper builds its operation's parameters and sends it once. Put sets no body, and Post
// sends a key with both name and text set.
class InstanceSSHKeysApi : public ApiTest {
 protected:
  auto Delete() {
    return api->QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysDelete(
        cik::QuorvaCloudinstancesSshkeysDeleteParams().WithCloudInstanceID("ci-1").WithSshkeyName("k1"),
        bearer);
  }
  auto Get() {
    return api->QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysGet(
        cik::QuorvaCloudinstancesSshkeysGetParams().WithCloudInstanceID("ci-1").WithSshkeyName("k1"), bearer);
  }
  auto Getall() {
    return api->QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysGetall(
        cik::QuorvaCloudinstancesSshkeysGetallParams().WithCloudInstanceID("ci-1"), bearer);
  }
  auto Post() {
    models::SSHKey key;
    key.Name = "k1";
    key.SSHKey = "ssh-rsa A";
    return api->QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysPost(
        cik::QuorvaCloudinstancesSshkeysPostParams().WithCloudInstanceID("ci-1").WithBody(key), bearer);
  }
  auto Put() {
    return api->QuorvaInstanceSSHKeys->QuorvaCloudinstancesSshkeysPut(
        cik::QuorvaCloudinstancesSshkeysPutParams().WithCloudInstanceID("ci-1").WithSshkeyName("k1"), bearer);
  }
};

// Unlisted error codes, redirects included, come back as the operation's default type.
TEST_F(InstanceSSHKeysApi, UnlistedErrorCodesAreTheDefaultAnswer) {
  // Each case gives the status the fake answers, a call that returns the result's text, the
  // default type the error must convert to, and the whole wanted text. The 302 and 300 cases show
  // a redirect status reaching the client as the default answer.
  std::vector<DefaultCase> cases = {
      {"delete 404", "DELETE", kCloudKey, 404, [&] { return TextOf(Delete()); },
       AsResult<cik::QuorvaCloudinstancesSshkeysDeleteDefault>,
       "[DELETE /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][404] "
       "quorva.cloudinstances.sshkeys.delete default "},
      {"getall 403", "GET", kCloudKeys, 403, [&] { return TextOf(Getall()); },
       AsResult<cik::QuorvaCloudinstancesSshkeysGetallDefault>,
       "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys][403] "
       "quorva.cloudinstances.sshkeys.getall default "},
      {"put 409", "PUT", kCloudKey, 409, [&] { return TextOf(Put()); },
       AsResult<cik::QuorvaCloudinstancesSshkeysPutDefault>,
       "[PUT /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][409] "
       "quorva.cloudinstances.sshkeys.put default "},
      {"post 503", "POST", kCloudKeys, 503, [&] { return TextOf(Post()); },
       AsResult<cik::QuorvaCloudinstancesSshkeysPostDefault>,
       "[POST /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys][503] "
       "quorva.cloudinstances.sshkeys.post default "},
      {"get 302", "GET", kCloudKey, 302, [&] { return TextOf(Get()); },
       AsResult<cik::QuorvaCloudinstancesSshkeysGetDefault>,
       "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][302] "
       "quorva.cloudinstances.sshkeys.get default "},
      {"get 300", "GET", kCloudKey, 300, [&] { return TextOf(Get()); },
       AsResult<cik::QuorvaCloudinstancesSshkeysGetDefault>,
       "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][300] "
       "quorva.cloudinstances.sshkeys.get default "},
  };
  RunDefaultErrors(fake, cases);
}

// A listed code keeps its own type even where a sister operation's code is the default.
TEST_F(InstanceSSHKeysApi, ListedErrorCodesKeepTheirTypes) {
  // 404 is listed for get, so it keeps the NotFound type; an empty body is written as {} in the
  // text.
  fake.On("GET", kCloudKey, {404, ""});
  auto get = Get();
  ASSERT_FALSE(get);
  EXPECT_TRUE(IsA<cik::QuorvaCloudinstancesSshkeysGetNotFound>(get.error()));
  EXPECT_EQ(get.error().Text(),
            "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][404] "
            "quorvaCloudinstancesSshkeysGetNotFound {}");

  // The listed conflict carries the body text unchanged after the type name.
  fake.On("POST", kCloudKeys, {409, R"({"error":"exists"})"});
  auto post = Post();
  ASSERT_FALSE(post);
  EXPECT_TRUE(IsA<cik::QuorvaCloudinstancesSshkeysPostConflict>(post.error()));
  EXPECT_EQ(
      post.error().Text(),
      R"([POST /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys][409] quorvaCloudinstancesSshkeysPostConflict {"error":"exists"})");

  // 410 is listed for delete, unlike the 404 that falls to delete's default above.
  fake.On("DELETE", kCloudKey, {410, ""});
  auto del = Delete();
  ASSERT_FALSE(del);
  EXPECT_TRUE(IsA<cik::QuorvaCloudinstancesSshkeysDeleteGone>(del.error()));
}

// An unlisted 2xx is the default answer handed back as the generic API error, never a success.
TEST_F(InstanceSSHKeysApi, UnlistedSuccessCodesAreTheGenericErrorOverTheDefault) {
  // With no type to convert to (nullptr), the result is the generic API error, whose text still
  // names the operation's default and ends with {}.
  std::vector<DefaultCase> cases = {
      {"post 202", "POST", kCloudKeys, 202, [&] { return TextOf(Post()); }, nullptr,
       "[POST /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys][202] "
       "quorva.cloudinstances.sshkeys.post default {}"},
      {"delete 202", "DELETE", kCloudKey, 202, [&] { return TextOf(Delete()); }, nullptr,
       "[DELETE /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][202] "
       "quorva.cloudinstances.sshkeys.delete default {}"},
      {"getall 204", "GET", kCloudKeys, 204, [&] { return TextOf(Getall()); }, nullptr,
       "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys][204] "
       "quorva.cloudinstances.sshkeys.getall default {}"},
      {"put 299", "PUT", kCloudKey, 299, [&] { return TextOf(Put()); }, nullptr,
       "[PUT /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][299] "
       "quorva.cloudinstances.sshkeys.put default {}"},
  };
  RunDefaultSuccesses(fake, cases);
}

// After ToError, the generic error built from an unlisted 202 has no payload text. SanitizeError
// therefore returns the error's own text unchanged, and that text begins with "unexpected success
// response".
TEST_F(InstanceSSHKeysApi, TheGenericErrorOfAnUnlistedSuccessSanitisesToItsOwnText) {
  fake.On("DELETE", kCloudKey, {202, R"({"description":"deletion queued","message":"m"})"});
  auto del = Delete();
  ASSERT_FALSE(del);
  ASSERT_TRUE(del.error().As<platform::openapi::APIError>());
  quorva::Error err = quorva::client::ToError(del.error());
  EXPECT_FALSE(err.PayloadText());
  EXPECT_EQ(quorva::SanitizeError(err).Text(), del.error().Text());
  EXPECT_EQ(quorva::SanitizeError(err).Text().find("unexpected success response"), 0u);

  // A typed error result still reads as the service's explanation.
  fake.On("DELETE", kCloudKey, {410, R"({"description":"gone for good"})"});
  // For a typed 410 that has a description, sanitizing yields just that description.
  EXPECT_EQ(quorva::SanitizeError(quorva::client::ToError(Delete().error())).Text(), "gone for good");
}

// The result has one slot per listed success status: 201 fills Created and leaves OK empty, 200
// does the reverse, and each slot holds the decoded key.
TEST_F(InstanceSSHKeysApi, CreationFillsTheSlotOfItsStatus) {
  fake.On("POST", kCloudKeys, {201, R"({"name":"k1","sshKey":"ssh-rsa A"})"});
  auto created = Post();
  ASSERT_TRUE(created) << created.error().Text();
  EXPECT_FALSE(created->OK);
  ASSERT_TRUE(created->Created);
  EXPECT_EQ(*created->Created->GetPayload()->Name, "k1");

  fake.On("POST", kCloudKeys, {200, R"({"name":"k1","sshKey":"ssh-rsa A"})"});
  auto ok = Post();
  ASSERT_TRUE(ok) << ok.error().Text();
  EXPECT_FALSE(ok->Created);
  ASSERT_TRUE(ok->OK);
  EXPECT_EQ(*ok->OK->GetPayload()->SSHKey, "ssh-rsa A");
}

TEST_F(InstanceSSHKeysApi, BodiesOfAnswers) {
  // An empty 200 body decodes to a null payload, which the result's text writes as null.
  fake.On("DELETE", kCloudKey, {200, ""});
  auto del = Delete();
  ASSERT_TRUE(del) << del.error().Text();
  EXPECT_TRUE((*del)->GetPayload().IsNull());
  EXPECT_EQ((*del)->Error(),
            "[DELETE /quorva/v1/cloud-instances/{cloud_instance_id}/sshkeys/{sshkey_name}][200] "
            "quorvaCloudinstancesSshkeysDeleteOK null");

  // A default answer whose body is not JSON: the decoder's failure and no default.
  fake.On("GET", kCloudKeys, {404, "<html>not here</html>"});
  auto broken = Getall();
  ASSERT_FALSE(broken);
  // An empty Value() together with a non-empty text is what separates a decode failure from a
  // typed answer.
  EXPECT_EQ(broken.error().Value(), nullptr);
  EXPECT_FALSE(broken.error().Text().empty());
}

}  // namespace
}  // namespace clouds_api_test

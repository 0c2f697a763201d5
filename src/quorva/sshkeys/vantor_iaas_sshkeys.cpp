/*
 * Implements the SSH-key service over the generated tenant SSH-key client, making every call
 * through client::Call with the service bearer-token getter. Create and List reword failures so
 * the text names the key or the account. Describe, Get and Valid share getSSHKey, which logs each
 * lookup at debug level, and Delete and Update return the call's own error. Request bodies are
 * built by Copy from the caller's key.
 */
#include "quorva/sshkeys/vantor_iaas_sshkeys.h"

#include "client/quorva_tenants_ssh_keys/quorva_tenants_ssh_keys_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/userprefs/userprefs.h"

namespace quorva::sshkeys {

using logging::Log;
namespace keys = ::client::quorva_tenants_ssh_keys;
using KeyOps = keys::ClientService;

// Empty until Init assigns it.
std::shared_ptr<SSHkeys> Service;

void Init() {
  Service = std::make_shared<VantorIaasSSHkeys>(client::APIClient);
}

namespace {

// The request body: a copy of the caller's key, field by field.
models::SSHKey Copy(const models::SSHKey& key) {
  // Only CreationDate, Name and SSHKey are carried into the body.
  models::SSHKey body;
  body.CreationDate = key.CreationDate;
  body.Name = key.Name;
  body.SSHKey = key.SSHKey;
  return body;
}

}  // namespace

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::Create(const models::SSHKey& key,
                                                               std::string_view accountID) {
  models::SSHKey body = Copy(key);
  // The name is read before body is moved into the parameters, because the moved-from body can no
  // longer be relied on; an absent name gives "" in the message.
  const std::string name = body.Name.value_or("");
  // The lambda captures name by reference, which holds because the lambda is only called inside
  // this method while name is alive.
  auto whileCreating = [&](const Error& err) {
    return Error(msgs::GetErrorWhileDoing("create", name, "SSHkey", err));
  };
  auto params = keys::NewQuorvaTenantsSshkeysPostParams()
                    .WithTenantID(std::string(accountID))
                    .WithBody(std::move(body));
  auto res =
      client::WhenCallFails(client::Call(client->QuorvaTenantsSSHKeys, &KeyOps::QuorvaTenantsSshkeysPost,
                                         std::move(params), creds::ServiceBearerToken),
                            whileCreating);
  if (!res) return std::unexpected(std::move(res.error()));
  // Created (201) is checked before OK (200); when the answer has neither, created is null and the
  // empty-created error is returned.
  const auto* created = res->Created ? &res->Created->Payload : res->OK ? &res->OK->Payload : nullptr;
  if (!created) return std::unexpected(whileCreating(Error(msgs::GetEmptyCreated("SSHKey"))));
  // Payload is optional, so a present response without a payload yields a default SSHKey rather
  // than an error.
  models::SSHKey answer = created->value_or(models::SSHKey{});
  Log.Debugf("SSHKey created: %v", answer);
  return answer;
}

std::expected<void, Error> VantorIaasSSHkeys::Delete(std::string_view name, std::string_view accountID) {
  auto params = keys::NewQuorvaTenantsSshkeysDeleteParams()
                    .WithTenantID(std::string(accountID))
                    .WithSshkeyName(std::string(name));
  // Errors come back unchanged, and only success or failure is kept.
  return client::StatusOnly(client::Call(client->QuorvaTenantsSSHKeys, &KeyOps::QuorvaTenantsSshkeysDelete,
                                         std::move(params), creds::ServiceBearerToken));
}

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::getSSHKey(std::string_view name,
                                                                  std::string_view accountID) {
  auto params = keys::NewQuorvaTenantsSshkeysGetParams()
                    .WithTenantID(std::string(accountID))
                    .WithSshkeyName(std::string(name));
  // The failure handler only logs the name and the error text at debug level, then returns the
  // error as it was, so callers get the call's own error.
  auto key = client::OrEmpty(
      client::WhenCallFails(client::Call(client->QuorvaTenantsSSHKeys, &KeyOps::QuorvaTenantsSshkeysGet,
                                         std::move(params), creds::ServiceBearerToken),
                            [&](Error err) {
                              Log.Debugf("Not found \"%s\" %s: %v", name, "SSHKey", err.Text());
                              return err;
                            }));
  // On success the key is logged at debug level before it is returned.
  if (key) Log.Debugf("Found \"%v\" %s", *key, "SSHKey");
  return key;
}

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::Describe(std::string_view name,
                                                                 std::string_view accountID) {
  return getSSHKey(name, accountID);
}

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::Get(std::string_view name,
                                                            std::string_view accountID) {
  return getSSHKey(name, accountID);
}

std::expected<std::vector<models::SSHKey>, Error> VantorIaasSSHkeys::List(std::string_view accountID) {
  auto params = keys::NewQuorvaTenantsSshkeysGetallParams().WithTenantID(std::string(accountID));
  auto listed = client::OrEmpty(client::WhenCallFails(
      client::Call(client->QuorvaTenantsSSHKeys, &KeyOps::QuorvaTenantsSshkeysGetall, std::move(params),
                   creds::ServiceBearerToken),
      [](const Error& err) { return Error(msgs::GetErrorFailedToRetrieveOf("SSHKeys", "Account", err)); }));
  if (!listed) return std::unexpected(std::move(listed.error()));
  // Null keys are dropped and the rest keep the answer's order.
  return client::WithoutNulls(std::move(listed->SSHKeys));
}

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::Update(std::string_view name,
                                                               const models::SSHKey& key,
                                                               std::string_view accountID) {
  models::SSHKey body = Copy(key);
  // The path picks the key by its present name, which can differ from the new name in key.Name
  // carried by the body.
  auto params = keys::NewQuorvaTenantsSshkeysPutParams()
                    .WithSshkeyName(std::string(name))
                    .WithTenantID(std::string(accountID))
                    .WithBody(std::move(body));
  // Errors are returned without the rewording that Create adds.
  return client::OrEmpty(client::Call(client->QuorvaTenantsSSHKeys, &KeyOps::QuorvaTenantsSshkeysPut,
                                      std::move(params), creds::ServiceBearerToken));
}

std::expected<void, Error> VantorIaasSSHkeys::Valid(std::string_view name) {
  // The account comes from the user preferences rather than a parameter, and the key that is found
  // is discarded.
  auto key = getSSHKey(name, userprefs::Prefs().GetAccountID());
  if (!key) return std::unexpected(std::move(key.error()));
  return {};
}

}  // namespace quorva::sshkeys

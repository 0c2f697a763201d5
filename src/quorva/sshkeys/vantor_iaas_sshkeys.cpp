#include "quorva/sshkeys/vantor_iaas_sshkeys.h"

#include "client/quorva_tenants_ssh_keys/quorva_tenants_ssh_keys_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/userprefs/userprefs.h"

namespace quorva::sshkeys {

using logging::Log;
namespace keys = ::client::quorva_tenants_ssh_keys;

std::shared_ptr<SSHkeys> Service;

void Init() { Service = std::make_shared<VantorIaasSSHkeys>(client::APIClient); }

namespace {

// The request body: a copy of the caller's key, field by field.
models::SSHKey Copy(const models::SSHKey& key) {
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
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  const std::string name = body.Name.value_or("");
  auto params = keys::NewQuorvaTenantsSshkeysPostParams().WithTenantID(std::string(accountID)).WithBody(std::move(body));
  auto res = client->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysPost(std::move(params), *authInfo);
  if (!res) {
    return std::unexpected(
        Error(msgs::GetErrorWhileDoing("create", name, "SSHkey", client::ToError(std::move(res.error())))));
  }
  const std::optional<models::SSHKey>* created = nullptr;
  if (res->OK) created = &res->OK->Payload;
  if (res->Created) created = &res->Created->Payload;
  if (!created) {
    return std::unexpected(
        Error(msgs::GetErrorWhileDoing("create", name, "SSHkey", Error(msgs::GetEmptyCreated("SSHKey")))));
  }
  models::SSHKey answer = created->value_or(models::SSHKey{});
  Log.Debugf("SSHKey created: %v", answer);
  return answer;
}

std::expected<void, Error> VantorIaasSSHkeys::Delete(std::string_view name, std::string_view accountID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = keys::NewQuorvaTenantsSshkeysDeleteParams()
                    .WithTenantID(std::string(accountID))
                    .WithSshkeyName(std::string(name));
  auto res = client->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysDelete(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res) return std::unexpected(Error(msgs::GetGotEmpty("SSHKey")));
  return {};
}

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::getSSHKey(std::string_view name,
                                                                  std::string_view accountID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params =
      keys::NewQuorvaTenantsSshkeysGetParams().WithTenantID(std::string(accountID)).WithSshkeyName(std::string(name));
  auto res = client->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysGet(std::move(params), *authInfo);
  std::optional<Error> failure;
  if (!res) {
    failure = client::ToError(std::move(res.error()));
  } else if (!*res) {
    failure = Error(msgs::GetGotEmpty("SSHKey"));
  }
  if (failure) {
    Log.Debugf("Not found \"%s\" %s: %v", name, "SSHKey", failure->Text());
    return std::unexpected(std::move(*failure));
  }
  models::SSHKey key = (*res)->Payload.value_or(models::SSHKey{});
  Log.Debugf("Found \"%v\" %s", key, "SSHKey");
  return key;
}

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::Describe(std::string_view name, std::string_view accountID) {
  return getSSHKey(name, accountID);
}

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::Get(std::string_view name, std::string_view accountID) {
  return getSSHKey(name, accountID);
}

std::expected<std::vector<models::SSHKey>, Error> VantorIaasSSHkeys::List(std::string_view accountID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = keys::NewQuorvaTenantsSshkeysGetallParams().WithTenantID(std::string(accountID));
  auto res = client->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysGetall(std::move(params), *authInfo);
  if (!res) {
    return std::unexpected(
        Error(msgs::GetErrorFailedToRetrieveOf("SSHKeys", "Account", client::ToError(std::move(res.error())))));
  }
  std::vector<models::SSHKey> keys;
  if (*res && (*res)->Payload && (*res)->Payload->SSHKeys) {
    // A null entry holds no key: it is left out.
    for (const auto& key : *(*res)->Payload->SSHKeys) {
      if (key) keys.push_back(*key);
    }
  }
  return keys;
}

std::expected<models::SSHKey, Error> VantorIaasSSHkeys::Update(std::string_view name, const models::SSHKey& key,
                                                               std::string_view accountID) {
  models::SSHKey body = Copy(key);
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = keys::NewQuorvaTenantsSshkeysPutParams()
                    .WithSshkeyName(std::string(name))
                    .WithTenantID(std::string(accountID))
                    .WithBody(std::move(body));
  auto res = client->QuorvaTenantsSSHKeys->QuorvaTenantsSshkeysPut(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res) return std::unexpected(Error(msgs::GetGotEmpty("SSHKey")));
  return (*res)->Payload.value_or(models::SSHKey{});
}

std::expected<void, Error> VantorIaasSSHkeys::Valid(std::string_view name) {
  auto key = getSSHKey(name, userprefs::Prefs().GetAccountID());
  if (!key) return std::unexpected(std::move(key.error()));
  return {};
}

}  // namespace quorva::sshkeys

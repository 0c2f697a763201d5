#pragma once
// The output records of `compute sshkeys` (not the payload of the same name) and the checks of a
// key text given by the user.

#include <string>
#include <string_view>

#include "models/ssh_key.h"
#include "platform/values/own_text.h"
#include "platform/values/value.h"

namespace quorva::cmd::sshkeys {

// One key as `list`, `describe` and (at debug level) `create` show it.
struct SSHKey {
  std::string Name;
  std::string Key;
  std::string CreationDate;  // RFC 3339 with milliseconds in the service's zone; empty when missing
  platform::values::Value ToValue() const;
};

// The key as `update` stored it (at debug level).
struct SSHKeyUpdated {
  std::string Name;
  std::string Key;
  platform::values::Value ToValue() const;
};

// The record of a payload; a missing field gives an empty text.
SSHKey loadSSHKey(const models::SSHKey& key);

// Whether the text holds a line "-----BEGIN ... PRIVATE KEY-----": a private key, which is never
// sent, logged or shown.
bool HoldsPrivateKey(std::string_view text);

// The one error line that refuses such a text.
platform::values::OwnText PrivateKeyRefused();

}  // namespace quorva::cmd::sshkeys

#include "quorva/cmd/sshkeys/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::sshkeys {

using platform::values::RecordSchema;

SSHKey loadSSHKey(const models::SSHKey& key) {
  return {key.Name.value_or(""), key.SSHKey.value_or(""), key.CreationDate ? key.CreationDate->String() : ""};
}

platform::values::Value SSHKey::ToValue() const {
  static const auto schema =
      RecordSchema<SSHKey>("sshkeys.SSHKey")
          .Field("Name", &SSHKey::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Key", &SSHKey::Key, R"(yaml:"key" json:"key" csv:"key" table:"Key")")
          .Field("CreationDate", &SSHKey::CreationDate,
                 R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")");
  return schema.Make(*this);
}

platform::values::Value SSHKeyUpdated::ToValue() const {
  static const auto schema =
      RecordSchema<SSHKeyUpdated>("sshkeys.SSHKeyUpdated")
          .Field("Name", &SSHKeyUpdated::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Key", &SSHKeyUpdated::Key, R"(yaml:"key" json:"key" csv:"key" table:"Key")");
  return schema.Make(*this);
}

bool HoldsPrivateKey(std::string_view text) {
  constexpr std::string_view kBegin = "-----BEGIN ";
  constexpr std::string_view kEnd = "PRIVATE KEY-----";
  constexpr std::string_view kBlank = " \t\r\v\f";
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    const std::size_t first = line.find_first_not_of(kBlank);
    if (first == std::string_view::npos) continue;
    line = line.substr(first, line.find_last_not_of(kBlank) - first + 1);
    if (line.starts_with(kBegin) && line.ends_with(kEnd) && line.size() >= kBegin.size() + kEnd.size())
      return true;
  }
  return false;
}

platform::values::OwnText PrivateKeyRefused() {
  return {"The key text holds a private key, which is not accepted: give the public key only"};
}

}  // namespace quorva::cmd::sshkeys

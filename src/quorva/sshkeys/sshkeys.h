#pragma once
// The SSH-key service: the keys stored under an account (tenant), by name. Methods print nothing
// but debug entries and never end the process; callers decide what to show.

#include <expected>
#include <memory>
#include <string_view>
#include <vector>

#include "models/ssh_key.h"
#include "quorva/errors/error.h"

namespace quorva::sshkeys {

class SSHkeys {
 public:
  virtual ~SSHkeys() = default;

  // The stored key as the service answers it (200 or 201).
  virtual std::expected<models::SSHKey, Error> Create(const models::SSHKey& key,
                                                      std::string_view accountID) = 0;
  virtual std::expected<void, Error> Delete(std::string_view name, std::string_view accountID) = 0;
  virtual std::expected<models::SSHKey, Error> Describe(std::string_view name,
                                                        std::string_view accountID) = 0;
  // The same read as Describe.
  virtual std::expected<models::SSHKey, Error> Get(std::string_view name, std::string_view accountID) = 0;
  // The account's keys in the service's order; empty (never absent) when it has none.
  virtual std::expected<std::vector<models::SSHKey>, Error> List(std::string_view accountID) = 0;
  // Stores key (new name and public key) under the key's present name.
  virtual std::expected<models::SSHKey, Error> Update(std::string_view name, const models::SSHKey& key,
                                                      std::string_view accountID) = 0;
  // Nothing when the configured account has a readable key of that name, else why not.
  virtual std::expected<void, Error> Valid(std::string_view name) = 0;
};

// The process-wide SSH-key service, set by Init.
extern std::shared_ptr<SSHkeys> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::sshkeys

#pragma once
// The service-account service: the accounts that may act on the service, by Google client ID.

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "models/service_account.h"
#include "models/service_accounts.h"
#include "quorva/errors/error.h"

namespace quorva::authsa {

// Every operation needs a usable sign-in: without one it logs the bearer-token text and ends the
// process with status 2 before any request. A failed request keeps the API layer's own text.
class Authsa {
 public:
  virtual ~Authsa() = default;
  virtual std::expected<models::ServiceAccount, Error> Create(const std::string& clientID,
                                                              const std::string& name,
                                                              const std::vector<std::string>& tenantIDs,
                                                              const std::vector<std::string>& cloudIDs) = 0;
  virtual std::expected<void, Error> Delete(const std::string& clientID) = 0;
  virtual std::expected<models::ServiceAccount, Error> Get(const std::string& clientID) = 0;
  virtual std::expected<models::ServiceAccounts, Error> List() = 0;
  virtual std::expected<models::ServiceAccount, Error> Update(const std::string& clientID,
                                                              const std::string& name,
                                                              const std::vector<std::string>& tenantIDs,
                                                              const std::vector<std::string>& cloudIDs) = 0;
};

// The process-wide service, set by Init.
extern std::shared_ptr<Authsa> Service;

// Start-up: Service over the process-wide API client (made before this).
void Init();

}  // namespace quorva::authsa

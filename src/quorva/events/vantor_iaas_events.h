/*
 * Carries out Events by holding a shared generated API client; each override in the source builds
 * its request parameters and sends them through this client.
 */
#pragma once
// The events service over the generated client of the event operations.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/events/events.h"

namespace quorva::events {

class VantorIaasEvents final : public Events {
 public:
  explicit VantorIaasEvents(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::Event, Error> Describe(const std::string& cloudID,
                                               const std::string& eventID) override;
  std::expected<std::vector<models::Event>, Error> ListSinceTo(const std::string& cloudID,
                                                               const std::string& since,
                                                               const std::string& to) override;
  std::expected<void, Error> Valid(const std::string& cloudID, const std::string& eventID) override;

 private:
  // Shared with every other holder of the same API pointer; each call in the source goes through
  // its QuorvaEvents member.
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::events

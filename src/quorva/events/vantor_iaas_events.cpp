#include "quorva/events/vantor_iaas_events.h"

#include "client/quorva_events/quorva_events_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::events {

namespace qe = ::client::quorva_events;

std::shared_ptr<Events> Service;

void Init() { Service = std::make_shared<VantorIaasEvents>(client::APIClient); }

std::expected<models::Event, Error> VantorIaasEvents::Describe(const std::string& cloudID,
                                                               const std::string& eventID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qe::NewQuorvaEventsGetParams().WithCloudInstanceID(cloudID).WithEventID(eventID);
  auto res = client->QuorvaEvents->QuorvaEventsGet(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  return (*res)->Payload.value_or(models::Event{});
}

std::expected<std::vector<models::Event>, Error> VantorIaasEvents::ListSinceTo(const std::string& cloudID,
                                                                               const std::string& since,
                                                                               const std::string& to) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qe::NewQuorvaEventsGetqueryParams().WithCloudInstanceID(cloudID).WithFromTime(since).WithToTime(to);
  auto res = client->QuorvaEvents->QuorvaEventsGetquery(std::move(params), *authInfo);
  if (!res) {
    return std::unexpected(
        Error(msgs::GetUnableToGetFrom("Events", cloudID, "Cloud", client::ToError(std::move(res.error())))));
  }
  std::vector<models::Event> events;
  const auto& payload = (*res)->Payload;
  if (payload && payload->Events) {
    for (const auto& event : *payload->Events) {
      if (event) events.push_back(*event);
    }
  }
  return events;
}

std::expected<void, Error> VantorIaasEvents::Valid(const std::string& cloudID, const std::string& eventID) {
  auto event = Describe(cloudID, eventID);
  if (!event) return std::unexpected(std::move(event.error()));
  return {};
}

}  // namespace quorva::events

/*
 * Backs the process-wide events service with calls to the generated event operations, each sent
 * under the service bearer token. Init must run before Service is used; it binds the
 * implementation to the shared API client as it stands at that moment. Valid reuses Describe and
 * keeps only its status through StatusOnly. ListSinceTo gives a failed call a message naming the
 * cloud instance, then passes the listed events through WithoutNulls.
 */
#include "quorva/events/vantor_iaas_events.h"

#include "client/quorva_events/quorva_events_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::events {

namespace qe = ::client::quorva_events;
using EventOps = qe::ClientService;

// Null until Init runs.
std::shared_ptr<Events> Service;

void Init() {
  Service = std::make_shared<VantorIaasEvents>(client::APIClient);
}

std::expected<models::Event, Error> VantorIaasEvents::Describe(const std::string& cloudID,
                                                               const std::string& eventID) {
  auto params = qe::NewQuorvaEventsGetParams().WithCloudInstanceID(cloudID).WithEventID(eventID);
  return client::OrEmpty(client::Call(client->QuorvaEvents, &EventOps::QuorvaEventsGet, std::move(params),
                                      creds::ServiceBearerToken));
}

std::expected<std::vector<models::Event>, Error> VantorIaasEvents::ListSinceTo(const std::string& cloudID,
                                                                               const std::string& since,
                                                                               const std::string& to) {
  auto params =
      qe::NewQuorvaEventsGetqueryParams().WithCloudInstanceID(cloudID).WithFromTime(since).WithToTime(to);
  auto listed = client::OrEmpty(client::Call(client->QuorvaEvents, &EventOps::QuorvaEventsGetquery,
                                             std::move(params), creds::ServiceBearerToken));
  // The lambda builds the message used for a failed listing; it names the events and the cloud ID
  // that was queried.
  listed = client::WhenCallFails(std::move(listed), [&](const Error& err) {
    return Error(msgs::GetUnableToGetFrom("Events", cloudID, "Cloud", err));
  });
  // The error check must come before listed is dereferenced, because Events is read from the
  // answer only on success.
  if (!listed) return std::unexpected(std::move(listed.error()));
  return client::WithoutNulls(std::move(listed->Events));
}

std::expected<void, Error> VantorIaasEvents::Valid(const std::string& cloudID, const std::string& eventID) {
  return client::StatusOnly(Describe(cloudID, eventID));
}

}  // namespace quorva::events

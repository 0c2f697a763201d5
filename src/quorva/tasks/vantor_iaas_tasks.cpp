/*
 * Implements task lookup. Describe sends the task-get request with the service bearer token and
 * writes a debug entry on failure or on success. Valid reduces Describe to success or its error.
 */
#include "quorva/tasks/vantor_iaas_tasks.h"

#include "client/quorva_tasks/quorva_tasks_client.h"
#include "quorva/client/call.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"

namespace quorva::tasks {

using logging::Log;
namespace qt = ::client::quorva_tasks;

std::shared_ptr<Tasks> Service;

void Init() {
  Service = std::make_shared<VantorIaasTasks>(client::APIClient);
}

std::expected<models::Task, Error> VantorIaasTasks::Describe(const std::string& taskID) {
  auto res = client::Call(client->QuorvaTasks, &qt::ClientService::QuorvaTasksGet,
                          qt::NewQuorvaTasksGetParams().WithTaskID(taskID), creds::ServiceBearerToken);
  // The lambda only logs the error and hands it back unchanged, so the caller receives the same
  // error it would get without the entry.
  res = client::WhenCallFails(std::move(res), [&](Error err) {
    Log.Debugf("Not found \"%s\" %s: %v", taskID, "Task", err.Text());
    return err;
  });
  auto task = client::OrGotEmpty(std::move(res), "Task");
  if (task) Log.Debugf("Found \"%v\" %s", *task, "Task");
  return task;
}

std::expected<void, Error> VantorIaasTasks::Valid(const std::string& taskID) {
  // Valid makes the same request and writes the same debug entries as Describe, then throws the
  // task away.
  auto task = Describe(taskID);
  if (!task) return std::unexpected(std::move(task.error()));
  return {};
}

}  // namespace quorva::tasks

#include "quorva/tasks/vantor_iaas_tasks.h"

#include "client/quorva_tasks/quorva_tasks_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"

namespace quorva::tasks {

using logging::Log;

std::shared_ptr<Tasks> Service;

void Init() { Service = std::make_shared<VantorIaasTasks>(client::APIClient); }

std::expected<models::Task, Error> VantorIaasTasks::Describe(const std::string& taskID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto res = client->QuorvaTasks->QuorvaTasksGet(
::client::quorva_tasks::NewQuorvaTasksGetParams().WithTaskID(taskID), *authInfo);
  if (!res) {
    Log.Debugf("Not found \"%s\" %s: %v", taskID, "Task", res.error().Text());
    return std::unexpected(client::ToError(std::move(res.error())));
  }
  if (!*res || !(*res)->Payload) return std::unexpected(Error(msgs::GetGotEmpty("Task")));
  const models::Task& task = *(*res)->Payload;
  Log.Debugf("Found \"%v\" %s", task, "Task");
  return task;
}

std::expected<void, Error> VantorIaasTasks::Valid(const std::string& taskID) {
  auto task = Describe(taskID);
  if (!task) return std::unexpected(std::move(task.error()));
  return {};
}

}  // namespace quorva::tasks

#pragma once
// The tasks service over the generated client of the task operations.

#include <memory>

#include "client/vantor_iaas_api_client.h"
#include "quorva/tasks/tasks.h"

namespace quorva::tasks {

class VantorIaasTasks final : public Tasks {
 public:
  explicit VantorIaasTasks(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::Task, Error> Describe(const std::string& taskID) override;
  std::expected<void, Error> Valid(const std::string& taskID) override;

 private:
  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::tasks

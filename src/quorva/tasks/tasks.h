#pragma once
// The tasks service: long operations of the service (an image import, a VM-instance capture) run
// as tasks that are read back by their ID to follow their progress.

#include <expected>
#include <memory>
#include <string>

#include "models/task.h"
#include "quorva/errors/error.h"

namespace quorva::tasks {

class Tasks {
 public:
  virtual ~Tasks() = default;

  // The task with that ID, sent with the bearer token; without a token nothing is sent.
  virtual std::expected<models::Task, Error> Describe(const std::string& taskID) = 0;
  // Nothing when the task can be read, else the error of Describe.
  virtual std::expected<void, Error> Valid(const std::string& taskID) = 0;
};

// The process-wide tasks service, set by Init.
extern std::shared_ptr<Tasks> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::tasks

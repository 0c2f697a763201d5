/*
 * Turns collected problems into one error. When there is any, it logs the error sanitized, prints
 * the help of the given commands and exits with status 1.
 */
#include "quorva/util/validation_basket.h"

#include "platform/cli/execute.h"
#include "quorva/errors/sanitize.h"
#include "quorva/logging/logger.h"
#include "quorva/util/exit.h"

namespace quorva::util {

std::optional<Error> CheckValidationErrors(const std::vector<platform::values::OwnText>& problems) {
  if (problems.empty()) return std::nullopt;
  // One problem gets the singular heading and no joining.
  if (problems.size() == 1) return Error("Validation error found:\n- " + problems.front() + "\n");
  platform::values::OwnText text{"Multiple validation errors found:\n- "};
  for (size_t i = 0; i < problems.size(); ++i) {
    if (i > 0) text += "\n- ";
    text += problems[i];
  }
  return Error(text + "\n");
}

void MaybeFailForValidationErrors(const std::vector<platform::values::OwnText>& problems,
                                  const std::vector<const platform::cli::Command*>& commands) {
  const std::optional<Error> err = CheckValidationErrors(problems);
  if (!err) return;
  logging::Log.Error(SanitizeError(*err));
  const platform::cli::Streams io = platform::cli::StdStreams();
  // The help is printed after the log line, in the order the commands were passed.
  for (const platform::cli::Command* cmd : commands) io.out(cmd->HelpString());
  Exit(1);
}

}  // namespace quorva::util

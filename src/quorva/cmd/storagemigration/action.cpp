// The job actions (start, pause, resume, retry, cancel): one handler, the action word being the
// command's name.

#include "platform/cli/args.h"
#include "quorva/cmd/storagemigration/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/storagemigration/storage_migration.h"
#include "quorva/util/completion/storage_migrations.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::storagemigration {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

// The action word travels in the body; the YAML format is checked before the request so that an
// unusable format never triggers the action. The service's answer is rendered as YAML.
std::expected<void, Error> act(const std::string& action, const std::string& migrationID) {
  const std::string cloudID = config::Config().MustGetCloudID();
  models::StorageMigrationAction body;
  body.Action = action;
  if (auto known = util::renderer::CheckFormat("yaml"); !known) return known;
  auto answer = quorva::storagemigration::Service->Action(cloudID, migrationID, body);
  if (!answer) return std::unexpected(std::move(answer.error()));
  return util::renderer::Render(*answer, "yaml");
}

}  // namespace

// The command is named after the action, e.g. "cancel [migrationID]", with exactly one argument;
// ID completion is attached only when the texts ask for it. The lambda copies the action word, so
// `texts` need not outlive the command.
std::unique_ptr<Command> NewActionCmd(const ActionTexts& texts) {
  auto cmd = std::make_unique<Command>(texts.action + " [migrationID]");
  cmd->shortText = texts.shortText;
  cmd->longText = texts.longText;
  cmd->example = texts.example;
  cmd->args = platform::cli::ExactArgs(1);
  if (texts.completes) cmd->validArgsFunction = util::completion::ValidArgsStorageMigrations;
  cmd->run = [action = texts.action](Command&, const std::vector<std::string>& args) -> RunResult {
    return Outcome(act(action, args[0]));
  };
  return cmd;
}

}  // namespace quorva::cmd::storagemigration

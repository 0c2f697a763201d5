#pragma once
// The root command `quorva`, its global flags, and the frame's group commands.

#include <memory>
#include <string>

#include "platform/cli/command.h"

namespace quorva::cmd::root {

// The client version and build date that `version` prints; set once by main.
extern std::string ClientVersion;
extern std::string ClientBuildDate;

// Builds the root command with its four global flags, its usage headings and the registration
// of initConfig.
std::unique_ptr<platform::cli::Command> NewRootCmd();

// The `compute` group: the parent of the resource command groups.
std::unique_ptr<platform::cli::Command> NewComputeCmd();

// The `config` group with `set` and `feature`.
std::unique_ptr<platform::cli::Command> NewConfigCmd();

// `docs`: the Markdown pages of the command tree and the main page.
std::unique_ptr<platform::cli::Command> NewDocsCmd();

// `completion`: the completion script of bash, zsh, fish or PowerShell.
std::unique_ptr<platform::cli::Command> NewCompletionCmd();

// Sets logging up for the run from the global flags and the preferences; run before each handler.
void initConfig();

}  // namespace quorva::cmd::root

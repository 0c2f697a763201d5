// `completion`: prints the completion script of one shell for the whole command tree.

#include "platform/cli/args.h"
#include "platform/cli/execute.h"
#include "platform/cli/scripts.h"
#include "quorva/cmd/root/root.h"

namespace quorva::cmd::root {

using platform::cli::Command;

namespace {

// Long help for the command, covering bash, zsh and fish; "powershell" is accepted by validArgs
// but has no section here.
constexpr const char* kCompletionLong =
    "To load command line completions for your shell, find your shell in the\n"
    "list below and follow the process outlined.\n"
    "\n"
    "#### Bash\n"
    "\n"
    "To load completions for your current session, run:\n"
    "\n"
    "    $ source <(quorva completion bash)\n"
    "\n"
    "To load completions for each session going forward, execute once:\n"
    "\n"
    "##### On Linux:\n"
    "\n"
    "    $ quorva completion bash > /etc/bash_completion.d/quorva\n"
    "\n"
    "##### On MacOS:\n"
    "\n"
    "    $ quorva completion bash > /usr/local/etc/bash_completion.d/quorva\n"
    "\n"
    "#### ZSH\n"
    "\n"
    "If shell completion is not already enabled in your environment you will need\n"
    "to enable it.  You can execute the following once:\n"
    "\n"
    "    $ echo \"autoload -U compinit; compinit\" >> ~/.zshrc\n"
    "\n"
    "To load completions for each session going forward, execute once:\n"
    "\n"
    "    $ quorva completion zsh > \"${fpath[1]}/_quorva\"\n"
    "\n"
    "You will need to start a new shell for this setup to take effect.\n"
    "\n"
    "#### Fish\n"
    "\n"
    "To load completions for your current session, run:\n"
    "\n"
    "    $ quorva completion fish | source\n"
    "\n"
    "To load completions for each session going forward, execute once:\n"
    "\n"
    "    $ quorva completion fish > ~/.config/fish/completions/quorva.fish\n"
    "\n"
    "You will need to start a new shell for this setup to take effect.\n";

// The script is built from cmd.Root(), so it covers the whole command tree wherever `completion`
// is attached.
platform::cli::RunResult completionRun(Command& cmd, const std::vector<std::string>& args) {
  const Command& root = cmd.Root();
  // The args check set in NewCompletionCmd requires exactly one argument, taken from validArgs,
  // before run is called.
  const std::string& shell = args.at(0);
  platform::values::OwnText script;
  // Any value other than bash, zsh or fish falls through to PowerShell; after the validArgs check
  // only "powershell" reaches that branch.
  if (shell == "bash")
    script = platform::cli::BashCompletionScript(root);
  else if (shell == "zsh")
    script = platform::cli::ZshCompletionScript(root);
  else if (shell == "fish")
    script = platform::cli::FishCompletionScript(root);
  else
    script = platform::cli::PowerShellCompletionScript(root);
  // The script goes to standard output rather than the log, so it can be sourced or redirected as
  // the long help shows.
  platform::cli::StdStreams().out(script);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCompletionCmd() {
  // The usage text lists the same four shells as validArgs.
  auto cmd = std::make_unique<Command>("completion [bash|zsh|fish|powershell]");
  cmd->shortText = "Generate completion script";
  cmd->longText = kCompletionLong;
  cmd->disableFlagsInUseLine = true;
  // Each accepted shell name must match one branch of completionRun; a name added here without a
  // branch would get the PowerShell script.
  cmd->validArgs = {"bash", "zsh", "fish", "powershell"};
  // Both checks must pass: exactly one argument, and that argument must be in validArgs.
  cmd->args = platform::cli::MatchAll({platform::cli::ExactArgs(1), platform::cli::OnlyValidArgs()});
  cmd->run = completionRun;
  return cmd;
}

}  // namespace quorva::cmd::root

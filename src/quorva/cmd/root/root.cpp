/*
 * Builds the top-level `quorva` command and the `compute` group, and sets logging up again once
 * the flags are parsed. NewRootCmd registers four persistent flags: three are kept in file-level
 * pointers that initConfig reads, and the format flag is handed to util::SetFormatFlag. initConfig
 * is registered through platform::cli::OnInitialize. If it runs while the pointers are still null,
 * only the preferences are used.
 */
#include "quorva/cmd/root/root.h"

#include "platform/cli/args.h"
#include "platform/cli/execute.h"
#include "quorva/logging/setup.h"
#include "quorva/msgs/localize.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/group_help.h"
#include "quorva/util/output_format.h"

namespace quorva::cmd::root {

using msgs::Localize;
using platform::cli::Command;

// Both start empty; nothing in this file assigns them.
std::string ClientVersion;
std::string ClientBuildDate;

namespace {
// The global flags, owned by the root command.
platform::cli::Flag* logDirFlag = nullptr;
// Null until NewRootCmd runs; initConfig checks each one before using it.
platform::cli::Flag* logFileFlag = nullptr;
platform::cli::Flag* verbosityFlag = nullptr;
}  // namespace

std::unique_ptr<Command> NewRootCmd() {
  auto cmd = std::make_unique<Command>("quorva");
  cmd->shortText = Localize("quorvaShort", "CLI for Norvan® Vantor Systems™ for GCP");
  cmd->longText =
      Localize("quorvaLong",
               "CLI for Norvan® Vantor Systems™ for Google Cloud Platform.\n\n"
               " The quorva command line tool allows you to create and manage the lifecycle of VMs\n"
               " on your Norvan Vantor Systems for Google Cloud instance.\n\n"
               " You can use the quorva command line tool to manage related resources such as VM\n"
               " images and data volumes.\n\n"
               " The quorva command line tool is a stand alone executable file that is available\n"
               " for use on Mac, Windows, and Linux operating systems.\n\n"
               " You can use the --help option with all subcommands to get additional information\n"
               " and available options for each of the operations.\n\n"
               " You can run the \"quorva docs\" command to generate an up-to-date directory of\n"
               " documentation topics that are markdown (.md) files.");
  cmd->run = util::GroupHelpHandler();

  // All four flags are registered on the root's persistent set, not on its local flags.
  auto& flags = cmd->PersistentFlags();
  logDirFlag =
      &flags.String("log.dir", "D", "", Localize("quorvaFlagOverrideLogDir", "Override Log file directory"));
  logFileFlag =
      &flags.String("log.file", "L", "", Localize("quorvaFlagOverrideLogFile", "Override Log file name"));
  verbosityFlag =
      &flags.String("verbosity", "V", "", Localize("quorvaFlagOverrideLogLevel", "Override Log verbosity"));
  // The format flag is not kept here; its reference goes straight to util::SetFormatFlag, with an
  // empty default so each command can pick its own.
  util::SetFormatFlag(flags.String(
      "format", "F", "",
      Localize(
          "quorvaFlagOverrideLogFormat",
          "Available formats: 'table', 'yaml', 'json', 'csv'.\n Default is command specific.\n Can be used "
          "with describe and list subcommands.")));

  // Localized headings for the usage output, given by designated initializers in the order the
  // struct declares them.
  cmd->SetUsageHeadings({
      .usage = Localize("quorvaUsage", "Usage:"),
      .aliases = Localize("quorvaAliases", "Aliases:"),
      .availableCommands = Localize("quorvaAvailableCommands", "Available Commands:"),
      .globalFlags = Localize("quorvaGlobalFlags", "Global Flags:"),
      .flags = Localize("quorvaFlags", "Flags:"),
  });
  // Registered after the flag pointers are set, so initConfig can read the parsed values.
  platform::cli::OnInitialize(initConfig);
  return cmd;
}

std::unique_ptr<Command> NewComputeCmd() {
  auto cmd = std::make_unique<Command>("compute");
  cmd->shortText = Localize("QuorvaComputeShort", "quorva compute");
  cmd->longText =
      Localize("QuorvaComputeLong",
               "quorva compute CLI gives access to \"clouds\", \"images\", \"instances\", \"networks\", "
               "\"sshkeys\", \"volumes\" subcommands");
  cmd->run = util::GroupHelpHandler();
  cmd->args = platform::cli::ArbitraryArgs();
  // No children are added here; the group only gets its help handler, arbitrary arguments and a
  // suggestion distance of 2.
  cmd->suggestionsMinimumDistance = 2;
  return cmd;
}

void initConfig() {
  // seam: logging — set logging up again from the global flags, else the preferences.
  // Every getter is asked, also where a flag overrides its value.
  userprefs::UserPrefs& prefs = userprefs::Prefs();
  std::string dir = prefs.GetLogDir();
  std::string file = prefs.GetLogFile();
  std::string level = prefs.GetLogLevel();
  // File log levels have no flag and always come from the preferences.
  const std::vector<std::string> fileLevels = prefs.GetFileLogLevels();
  // An empty flag value counts as unset, so `--verbosity ""` keeps the level from the preferences.
  if (logDirFlag && !logDirFlag->String().empty()) dir = logDirFlag->String();
  if (logFileFlag && !logFileFlag->String().empty()) file = logFileFlag->String();
  if (verbosityFlag && !verbosityFlag->String().empty()) level = verbosityFlag->String();
  // Called with the merged values; for each value a non-empty flag wins over the preference.
  logging::ResetLogging(dir, file, level, fileLevels);
}

}  // namespace quorva::cmd::root

/*
 * Prints the client's version and build date next to what the service reports about itself.
 * versionRun asks broker::Service for a version record and a region. When that call fails, it logs
 * the error and uses SubstituteVersion's placeholder record instead, so the same eleven-field
 * localized message is printed in both cases. Only the process exit status tells success from
 * failure. ClientAPIVersion supplies the client API build from the embedded specification line.
 */
#include "quorva/cmd/root/version.h"

#include <sstream>

#include "quorva/broker/broker.h"
#include "quorva/cmd/root/root.h"
#include "quorva/cmd/root/version_embed.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/exit.h"
#include "quorva/util/named_params.h"

namespace quorva::cmd::root {

using logging::Log;
using msgs::Localize;

namespace {

// What `version` shows when the service cannot tell.
models::Version SubstituteVersion() {
  // The text fields shown later become "unknown", and the notice becomes a connection error, so a
  // failed call still explains itself on the CLI status line.
  models::Version v;
  v.APISpec = "unknown";
  v.CurrentQuorvaURL = "unknown";
  v.CurrentQuorvaVersion = "unknown";
  v.UserAgent = "unknown";
  v.QuorvaDeprecationNotice = "error connecting to quorva server";
  return v;
}

platform::cli::RunResult versionRun(platform::cli::Command&, const std::vector<std::string>&) {
  Log.Debug("versionRun");
  auto answer = broker::Service->Version();
  std::optional<models::Version> record;
  std::string region;
  if (answer) {
    record = std::move(answer->record);
    region = std::move(answer->region);
  } else {
    Log.Error(msgs::GetErrorGeneric(answer.error()));
    record = SubstituteVersion();
  }
  // A missing record falls back to a default Version, and the Server and Git lines then show the
  // localized unknown text instead of its empty fields.
  const models::Version shown = record.value_or(models::Version{});
  const std::string& unknown = msgs::QuorvaVersionUnknown;
  Log.Info(Localize(
      "QuorvaVersion",
      "Server build date: {{.Server}}\nServer Git information version: {{.Git}}\nServer reported "
      "user-agent: {{.UserAgent}}\nServer region: {{.SBRegion}}\nCLI quorva build date: {{.Quorva}}\nCLI "
      "quorva version: {{.Version}}\nLatest CLI version: {{.Current}}\nLatest CLI Download: "
      "{{.DownloadURL}}\nServer API build: {{.ServerAPI}}\nClient API build: {{.ClientAPI}}\nCLI status: "
      "{{.Message}}",
      {{"Server", record ? shown.BuildDate : unknown},
       {"Git", record ? shown.Version : unknown},
       {"UserAgent", shown.UserAgent},
       {"SBRegion", region},
       {"Quorva", ClientBuildDate},
       {"Version", ClientVersion},
       {"Current", shown.CurrentQuorvaVersion},
       {"DownloadURL", shown.CurrentQuorvaURL},
       {"ServerAPI", shown.APISpec},
       {"ClientAPI", ClientAPIVersion(kSwaggerSpecification)},
       {"Message", shown.QuorvaDeprecationNotice}}));
  // Exits with 1 when the service call failed, even though the full report above was still
  // printed.
  util::Exit(answer ? 0 : 1);
}

}  // namespace

// operator>> skips any run of whitespace, so each word overwrites last: "api version 3.1" ends as
// "3.1", and a line with no words keeps "unspecified".
std::string ClientAPIVersion(std::string_view specificationLine) {
  std::istringstream words{std::string(specificationLine)};
  std::string word, last = "unspecified";
  while (words >> word) last = word;
  return last;
}

std::unique_ptr<platform::cli::Command> NewVersionCmd() {
  auto cmd = std::make_unique<platform::cli::Command>("version");
  cmd->shortText = Localize("quorvaVersionShort", "Get current server and quorva version");
  cmd->longText = Localize("quorvaVersionLong", "Get current server and quorva version.");
  cmd->args = util::CheckNamedParams({});
  cmd->run = versionRun;
  return cmd;
}

}  // namespace quorva::cmd::root

// `compute volumes replication onboard --name <task name> --source <cloud-id>
// --volume <aux-volume-name:display-name>`: registers auxiliary volumes replicated from the source
// cloud instance with the configured one, under local names.

#include "platform/cli/args.h"
#include "quorva/cmd/replication/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/replication/replication.h"
#include "quorva/util/random.h"
#include "quorva/util/validation_basket.h"

namespace quorva::cmd::replication {

using logging::Log;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// "aux:local", split at every colon: exactly two parts name one volume, the local name possibly
// empty.
std::optional<models::VolumeOnboardingVolume> parseAuxVolume(std::string_view value) {
  // The value is split at every colon. "vol1:web" gives two parts and is accepted. "vol1" gives
  // one part and "a:b:c" gives three, and both are rejected. "vol1:" gives "vol1" with an empty
  // local name and is accepted.
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t colon = value.find(':', start);
    // When no colon is left, colon is npos, and substr takes the rest of the string.
    parts.push_back(value.substr(start, colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (parts.size() != 2) return std::nullopt;
  models::VolumeOnboardingVolume volume;
  volume.AuxVolumeName = std::string(parts[0]);
  volume.Name = std::string(parts[1]);
  return volume;
}

// All flag problems are collected before anything fails, so one run reports every missing flag and
// every malformed --volume. Only after that is a task name chosen and the single request sent.
RunResult onboardVolumes(Command& cmd, const std::vector<std::string>&, const Flag& nameFlag,
                         const Flag& sourceFlag, const Flag& volumeFlag) {
  Log.Debug("running onboardVolumes");
  const std::string cloudID = config::Config().MustGetCloudID();
  std::string name = nameFlag.String();
  const std::string source = sourceFlag.String();
  const auto& values = volumeFlag.StringList();

  auto basket = util::NewValidationBasket();
  if (source.empty()) basket.Add(msgs::GetOptionRequired("--source"));
  // Without --volume there is nothing to onboard, so the flag is required just like --source.
  if (values.empty()) basket.Add(msgs::GetOptionRequired("--volume"));
  // Only well-formed values are kept, in the order they were given.
  std::vector<std::optional<models::VolumeOnboardingVolume>> ancillary;
  for (const std::string& value : values) {
    auto volume = parseAuxVolume(value);
    if (!volume) {
      // A malformed value is reported and skipped, and the loop continues, so each malformed value
      // adds its own entry.
      basket.Add(R"(Error: The option "--volume" must be of the form "aux-vol:local-vol-name")");
      continue;
    }
    ancillary.push_back(std::move(*volume));
  }
  // Everything collected above is reported here in one go.
  basket.FailWhenValidationErrors(cmd);

  // Without --name the task gets a random one; an empty name is never sent.
  if (name.empty()) {
    // The name is eight characters from a cryptographic random source; if generation fails, the
    // run ends with status 1 before any request is sent.
    auto generated = util::GenerateCryptoRandomString(8);
    if (!generated) {
      Log.Errorf("unable to generate a task name: %v", generated.error());
      return 1;
    }
    name = std::move(*generated);
  }

  models::VolumeOnboardingVolumes fromSource;
  fromSource.AncillaryVolumes = std::move(ancillary);
  fromSource.SourceCloudID = source;
  models::VolumeOnboarding body;
  body.Name = name;
  // The request always holds exactly one source entry, which carries every parsed volume.
  body.Volumes = std::vector<std::optional<models::VolumeOnboardingVolumes>>{std::move(fromSource)};
  if (auto sent = quorva::replication::Service->Onboard(cloudID, body); !sent) {
    Log.Error(sent.error());
    Log.Error(msgs::GetErrorWhileDoing("onboard", name, "volume", sent.error()));
    return 1;
  }
  // The message shows the task name that was sent, so a generated name becomes visible to the user
  // here.
  Log.Infof("replication onboarding request (%v) in process", name);
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewOnboardCmd() {
  auto cmd = std::make_unique<Command>(
      "onboard --name <task name> --source <cloud-id> --volume <aux-volume-name:display-name>");
  cmd->shortText = "Registers the auxillary volume with your cloud instance in the secondary region.";
  cmd->longText = "Registers the auxillary volume with your cloud instance in the secondary region.";
  // Extra words are ignored.
  cmd->args = platform::cli::ArbitraryArgs();
  // The flag is repeatable; each value is one aux:local pair, parsed by parseAuxVolume.
  auto& volumeFlag = cmd->Flags().StringList("volume", "v", {}, "AuxVolume:LocalName");
  auto& sourceFlag = cmd->Flags().String("source", "s", "", "Source Cloud ID");
  auto& nameFlag = cmd->Flags().String("name", "n", "", "Replication Task Name");
  cmd->run = [&nameFlag, &sourceFlag, &volumeFlag](Command& c, const std::vector<std::string>& args) {
    return onboardVolumes(c, args, nameFlag, sourceFlag, volumeFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::replication

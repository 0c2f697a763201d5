// `compute volumes create <VolumeName> --type <Type>`: one or more data volumes of a storage type of
// the region, or placed by affinity to an existing volume. Every option problem is gathered into
// one report that ends with the valid storage types.

#include <algorithm>

#include "platform/cli/execute.h"
#include "quorva/cmd/volumes/common.h"
#include "quorva/cmd/volumes/records.h"
#include "quorva/cmd/volumes/verbs.h"
#include "quorva/global/global.h"
#include "quorva/global/storage_types.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_options.h"
#include "quorva/msgs/texts_outcomes.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/completion/volumes.h"
#include "quorva/util/exit.h"
#include "quorva/util/named_params.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::volumes {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// Only these two spellings pass the --affinityPolicy check. The comparison is exact, so "Affinity"
// is refused.
const std::vector<std::string> kAffinityPolicies = {"affinity", "anti-affinity"};

// The active storage types of the configured cloud instance's region; the lookup ends the process
// itself when the account's cloud instances or the configured one cannot be had.
std::vector<std::string> activeStorageTypes() {
  // The account ID comes from the user preferences, not from the command's flags. Only
  // region.types is used from the answer, narrowed to the active types.
  auto region = global::Service->GetStorageTypeFromCloudRegion(userprefs::Prefs().GetAccountID());
  return global::GetActiveStoragesTypeFromRegion(region.types);
}

// The positional check, reported here rather than by the framework: the check's text, the usage
// and the valid storage types, then status 1.
platform::cli::ArgsResult checkArgs(Command& cmd, const std::vector<std::string>& args) {
  // The check is built once and reused. On failure the storage types are still looked up, so even
  // a wrong argument count costs a service call before the exit.
  static const platform::cli::ArgsFunc check = util::CheckNamedParams({{"VolumeName", "one"}});
  auto checked = check(cmd, args);
  if (checked) return {};
  Log.Errorf("Error: %v\n", checked.error());
  platform::cli::StdStreams().err(cmd.UsageString());
  const auto types = activeStorageTypes();
  Log.Warning("\nRemark:");
  Log.Warning(msgs::OptionMustBeOneOf("--type", types));
  util::Exit(1);
  return {};
}

// Holds the options as read from the flags. size defaults to 10 and number to 1, the same defaults
// the flags are given in NewCreateCmd. An empty type, affinity or pool string means the option was
// not given.
struct CreateOptions {
  std::string name;
  std::int64_t size = 10;
  std::string type;
  bool shareable = false;
  bool replication = false;
  std::string affinityPolicy;
  std::string affinityVolume;
  std::int64_t number = 1;
  std::string pool;
};

// How many volumes the service lists as created; they are shown as a table on the way.
std::expected<std::int64_t, Error> multicreateVolume(const std::string& cloudID, const CreateOptions& o) {
  // The affinity fields are set only when non-empty, so an absent option stays unset in the body
  // instead of being sent as an empty string. The pool is copied as is, even when empty.
  models::MultiVolumesCreate body;
  body.Name = o.name;
  body.Size = o.size;
  body.Count = o.number;
  body.DiskType = o.type;
  body.Shareable = o.shareable;
  body.ReplicationEnabled = o.replication;
  if (!o.affinityPolicy.empty()) body.AffinityPolicy = o.affinityPolicy;
  if (!o.affinityVolume.empty()) body.AffinityVolume = o.affinityVolume;
  body.VolumePool = o.pool;
  Log.Debug("multicreateVolume");
  auto created = quorva::volumes::Service->MultiCreate(cloudID, body);
  if (!created) {
    Log.Debug(created.error());
    // The detailed error goes to the debug log; only its text is returned to the caller.
    return std::unexpected(created.error().TextOnly());
  }
  // A successful answer that carries no list at all is treated as an error, not as zero volumes.
  if (!*created) return std::unexpected(Error(msgs::GetEmptyCreated("Multi volumes")));
  const auto& refs = **created;
  // A null entry is no volume: neither shown nor counted.
  const auto count = std::count_if(refs.begin(), refs.end(), [](const auto& ref) { return ref.has_value(); });
  Log.Debugf("%d volumes created \n", count);
  // If showing the table fails, its error is returned instead of the count, even though the
  // service has already created the volumes.
  if (auto shown = displayVolumeRefs<VolumeQuickPostCreate>(cloudID, refs); !shown) {
    return std::unexpected(std::move(shown.error()));
  }
  return static_cast<std::int64_t>(count);
}

// Every option problem, each on a line of its own; typeRequired when neither a type nor a policy
// was given. The affinity volume is looked up whatever else was found.
msgs::OwnText gatherProblems(const std::string& cloudID, const CreateOptions& o,
                             const std::vector<std::string>& active, bool& typeRequired) {
  msgs::OwnText report;
  // typeRequired is an out-parameter for the caller. For example, giving neither --type nor
  // --affinityPolicy sets it and adds the required line to the report.
  typeRequired = o.type.empty() && o.affinityPolicy.empty();
  if (typeRequired) report += msgs::GetOptionRequired("--type") + "\n";
  // With a policy, only the policy is checked and --type is not compared with the active list,
  // because create clears it later. Without a policy, a given --type must be active. For example,
  // --type foo --affinityPolicy affinity adds no type problem.
  if (!o.affinityPolicy.empty()) {
    if (!Holds(kAffinityPolicies, o.affinityPolicy)) {
      report +=
          msgs::IncorrectOptionMustBeOneOf("--affinityPolicy", o.affinityPolicy, kAffinityPolicies) + "\n";
    }
  } else if (!o.type.empty() && !Holds(active, o.type)) {
    report += msgs::IncorrectOptionMustBeOneOf("--type", o.type, active) + "\n";
  }
  if (!o.affinityVolume.empty()) {
    // The lookup is sent even when other problems were already found, so every problem reaches the
    // one report. The lookup's error text becomes part of the line.
    if (auto valid = quorva::volumes::Service->Valid(cloudID, o.affinityVolume, ""); !valid) {
      report += msgs::GetOptionIncorrectValue("--affinityVolume", o.affinityVolume, valid.error()) + "\n";
    }
  }
  // Exactly one of the two being set is a problem; both set or neither set passes. For example,
  // --affinityVolume v1 on its own adds the none-or-both line.
  if (o.affinityPolicy.empty() != o.affinityVolume.empty()) {
    report += msgs::GetNoneOrBothOptions("--affinityPolicy", "--affinityVolume") + "\n";
  }
  return report;
}

// The flags of create, as the command defined them.
struct CreateFlags {
  // These are references to the flags held by the command, so their values are read at run time,
  // after parsing.
  const Flag& size;
  const Flag& type;
  const Flag& shareable;
  const Flag& replication;
  const Flag& affinityPolicy;
  const Flag& affinityVolume;
  const Flag& number;
  const Flag& pool;
};

RunResult create(const CreateFlags& flags, Command& cmd, const std::vector<std::string>& args) {
  Log.Debug("create");
  // The order is the format check, the storage types, the cloud ID, then the options. An unknown
  // format stops before any service call, but the storage types are fetched before the cloud ID is
  // checked.
  if (!formatKnown("table")) return 1;
  const auto active = activeStorageTypes();
  auto cloudID = config::CommandCloudID();
  if (!cloudID) return 1;
  // This aggregate initialization follows the member order of CreateOptions. Reordering the
  // members of either side silently swaps values of the same type, such as type and
  // affinityPolicy.
  CreateOptions o{args[0],
                  flags.size.Int(),
                  flags.type.String(),
                  flags.shareable.Bool(),
                  flags.replication.Bool(),
                  flags.affinityPolicy.String(),
                  flags.affinityVolume.String(),
                  flags.number.Int(),
                  flags.pool.String()};
  bool typeRequired = false;
  // An empty report means no problem was found. Otherwise all the gathered lines are logged at
  // once inside the cannot-create message.
  if (const msgs::OwnText report = gatherProblems(*cloudID, o, active, typeRequired); !report.text.empty()) {
    Log.Error(msgs::GetCannotGetCreated(o.name, "Volume", report));
    // The valid types are written exactly once. They follow the error when --type was required,
    // and otherwise they come after the help as a remark.
    if (typeRequired) Log.Warning(msgs::OptionMustBeOneOf("--type", active));
    Log.Warning("\n");
    // The help goes to standard output, while the problems go through the logger.
    platform::cli::StdStreams().out(cmd.HelpString());
    if (!typeRequired) {
      Log.Warning("\n");
      Log.Warning(msgs::OwnText{msgs::RemarkMsg});
      Log.Warning(msgs::OptionMustBeOneOf("--type", active));
    }
    return 1;
  }
  // The policy wins. A type given together with a policy is cleared with a warning, so the body's
  // DiskType is sent empty.
  if (!o.affinityPolicy.empty() && !o.type.empty()) {
    Log.Warning(msgs::OwnText{msgs::TypeIgnoredMsg});
    o.type.clear();
  }
  Log.Debugf("Creating %d Volumes of %s type, with %d size, with %t shareable\n", o.number, o.type, o.size,
             o.shareable);
  auto created = multicreateVolume(*cloudID, o);
  if (!created) {
    Log.Errorf("%v\n", created.error());
    return 1;
  }
  // The count is the number of non-null references the service listed, which can be less than
  // --number.
  Log.Info(msgs::GetNumberCreated(std::to_string(*created), "Volume(s)"));
  return 0;
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create <VolumeName> --type <Type>");
  cmd->shortText = Localize("QuorvaVolumeCreateShort", "Create Volumes");
  cmd->longText = Localize("QuorvaVolumeCreateLong", "Create Volumes for a Cloud");
  cmd->args = checkArgs;
  auto& flags = cmd->Flags();
  auto& size = flags.Int("size", "s", 10, Localize("QuorvaVolumeCreateParamSize", "Volume Size (GB)"));
  auto& type = flags.String(
      "type", "T", "",
      Localize("QuorvaVolumeCreateParamType",
               "Storage type\nRequired except when providing --affinityPolicy.\nStorage type depends on the "
               "region of your cloud and can only be set from a\nshort list of available values.  You can "
               "list the available storage types of\nyour cloud by running the \"quorva compute clouds "
               "describe <cloudID>\" command."));
  auto& shareable = flags.Bool(
      "shareable", "S", false,
      Localize("QuorvaVolumeCreateParamShareable", "Indicates if the volume is shareable between VMs"));
  auto& replication = flags.Bool("enableReplication", "r", false, "Indicates replication should be enabled");
  auto& affinityPolicy = flags.String(
      "affinityPolicy", "a", "",
      Localize("QuorvaVolumeCreateParamAffinityPolicy",
               "Affinity policy for data volume being created.\nRequires specifying --affinityVolume\nMust "
               "be one of {\"affinity\", \"anti-affinity\"}:\n- \"affinity\": Create the volume on the same "
               "volume pool as the affinityVolume.\n- \"anti-affinity\": Create the volume on an alternative "
               "volume pool from the\n   affinityVolume with the most capacity."));
  auto& affinityVolume = flags
                             .String("affinityVolume", "v", "",
                                     Localize("QuorvaVolumeCreateParamAffinityVolume",
                                              "Volume (ID or Name) to base volume affinity policy against.\n"
                                              "Required when providing --affinityPolicy."))
                             .Complete(util::completion::ValidArgsVolumes);
  auto& number =
      flags.Int("number", "n", 1, Localize("QuorvaInstanceCreateParamCount", "Number of volumes to create"));
  auto& pool =
      flags.String("volumePool", "p", "", Localize("QuorvaVolumeCreatePool", "Volume pool for new volume(s)"))
          .Complete(util::completion::ValidArgsPools);
  const CreateFlags given{size, type, shareable, replication, affinityPolicy, affinityVolume, number, pool};
  cmd->run = [given](Command& c, const std::vector<std::string>& args) { return create(given, c, args); };
  return cmd;
}

}  // namespace quorva::cmd::volumes

// `compute storage-migration create`: a job that migrates one volume, or all volumes, of a VM
// instance; shown as the service answers it (YAML by default).

#include "platform/cli/args.h"
#include "quorva/cmd/storagemigration/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/storagemigration/storage_migration.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::storagemigration {

using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;

namespace {

// The flags of create, as the command defined them.
struct CreateFlags {
  // References into the flag set owned by the command, so values are read when the command runs,
  // not when it is defined.
  const Flag& instance;
  const Flag& sourceVolume;
  const Flag& allVolumes;
  const Flag& autostart;
  const Flag& targetNameSuffix;
  const Flag& dryRun;
  const Flag& cluster;
  const Flag& breakpoints;
  const Flag& name;
};

// Copies every flag into the request body, requires a volume choice, checks the output format,
// then creates the job and renders the answer as YAML.
std::expected<void, Error> create(const CreateFlags& flags) {
  const std::string cloudID = config::Config().MustGetCloudID();
  models::StorageMigrationCreate body;
  body.VvmInstanceID = flags.instance.String();
  body.SourceVolumeID = flags.sourceVolume.String();
  body.AllVolumes = flags.allVolumes.Bool();
  body.Autostart = flags.autostart.Bool();
  body.TargetNameSuffix = flags.targetNameSuffix.String();
  body.DryRun = flags.dryRun.Bool();
  body.Cluster = flags.cluster.Bool();
  // Always a list: none given sends [].
  body.Breakpoints = flags.breakpoints.StringList();
  body.Name = flags.name.String();
  // One of the two must be set; if both are given, both are sent as they are. The check runs
  // before the format check and before any request.
  if (body.SourceVolumeID.empty() && !body.AllVolumes) {
    return std::unexpected(Error("either --source-volume or --all-volumes must be provided"));
  }
  // Checked before the request, so a bad format never leaves behind a created job that cannot be
  // shown.
  if (auto known = util::renderer::CheckFormat("yaml"); !known) return known;
  auto job = quorva::storagemigration::Service->Create(cloudID, body);
  if (!job) return std::unexpected(std::move(job.error()));
  // The job is printed as the service returns it, not through a local record.
  return util::renderer::Render(*job, "yaml");
}

}  // namespace

std::unique_ptr<Command> NewCreateCmd() {
  auto cmd = std::make_unique<Command>("create");
  cmd->shortText = "Create a new storage migration job";
  cmd->longText =
      "Create a new storage migration job to move volumes to a different storage pool. \nYou can migrate all "
      "volumes attached to a VVM instance or specify a single volume. \nThe process involves creating target "
      "volumes, synchronizing data, and updating attachments.";
  cmd->example =
      "  # Migrate all volumes of a VVM instance with a custom suffix for target volumes\n"
      "\t  quorva compute storage-migration create --vvm-instance [vvmID] --target-name-suffix _migrated\n"
      "\t\n"
      "\t  # Migrate a single specific volume with a custom suffix\n"
      "\t  quorva compute storage-migration create --source-volume [volID] --vvm-instance [vvmID] "
      "--target-name-suffix _new\n"
      "\t\n"
      "\t  # Create a migration job but don't start it immediately, and set breakpoints\n"
      "\t  # Available breakpoints: target_created, rc_created, rc_synced, target_attached\n"
      "\t  quorva compute storage-migration create --vvm-instance [vvmID] --target-name-suffix _mig "
      "--autostart=false --breakpoints \"target_created,rc_synced\"";
  // Positional arguments are accepted and ignored; everything comes from flags.
  cmd->args = platform::cli::ArbitraryArgs();
  auto& flags = cmd->Flags();
  // --vvm-instance and --target-name-suffix are required by the flag set, while the volume choice
  // is enforced only in `create`.
  auto& instance =
      flags.String("vvm-instance", "", "", "ID of the VVM instance to migrate volumes from").Required();
  auto& sourceVolume = flags.String("source-volume", "", "",
                                    "ID of the specific volume to migrate (if not using --all-volumes)");
  auto& allVolumes = flags.Bool("all-volumes", "", false, "Migrate all volumes attached to the VVM instance");
  // Defaults to true, so deferring the start needs an explicit --autostart=false.
  auto& autostart = flags.Bool("autostart", "", true, "Automatically start the migration job after creation");
  auto& targetNameSuffix =
      flags.String("target-name-suffix", "", "", "Suffix to append to the name of the new migrated volumes")
          .Required();
  auto& dryRun = flags.Bool("dry-run", "", false, "Perform a dry run without creating the migration job");
  auto& cluster = flags.Bool("cluster", "", false, "Enforce cluster-aware migration discovery");
  auto& breakpoints = flags.StringList(
      "breakpoints", "", {},
      "List of migration steps to pause at (target_created, rc_created, rc_synced, target_attached)");
  auto& name = flags.String("name", "", "", "Optional name for the migration job");
  // Bundled so the lambda can copy a single value; the copied references still point at the flags
  // owned by `cmd`.
  const CreateFlags given{instance, sourceVolume, allVolumes,  autostart, targetNameSuffix,
                          dryRun,   cluster,      breakpoints, name};
  cmd->run = [given](Command&, const std::vector<std::string>&) -> RunResult {
    return Outcome(create(given));
  };
  return cmd;
}

}  // namespace quorva::cmd::storagemigration

// `compute storage-migration create`: a job that migrates one volume, or all volumes, of a VM
// instance; shown as the service answers it (YAML by default).

#include "platform/cli/args.h"
#include "quorva/cmd/storagemigration/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/storagemigration/storage_migration.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::storagemigration {

using platform::cli::Command;
using platform::cli::RunResult;

namespace {

std::expected<void, Error> create(Command& cmd) {
  const std::string cloudID = config::Config().MustGetCloudID();
  models::StorageMigrationCreate body;
  body.VvmInstanceID = cmd.LookupFlag("vvm-instance")->String();
  body.SourceVolumeID = cmd.LookupFlag("source-volume")->String();
  body.AllVolumes = cmd.LookupFlag("all-volumes")->Bool();
  body.Autostart = cmd.LookupFlag("autostart")->Bool();
  body.TargetNameSuffix = cmd.LookupFlag("target-name-suffix")->String();
  body.DryRun = cmd.LookupFlag("dry-run")->Bool();
  body.Cluster = cmd.LookupFlag("cluster")->Bool();
  // Always a list: none given sends [].
  body.Breakpoints = cmd.LookupFlag("breakpoints")->StringList();
  body.Name = cmd.LookupFlag("name")->String();
  if (body.SourceVolumeID.empty() && !body.AllVolumes) {
    return std::unexpected(Error("either --source-volume or --all-volumes must be provided"));
  }
  if (auto known = util::renderer::CheckFormat("yaml"); !known) return known;
  auto job = quorva::storagemigration::Service->Create(cloudID, body);
  if (!job) return std::unexpected(std::move(job.error()));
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
  cmd->args = platform::cli::ArbitraryArgs();
  cmd->Flags().String("vvm-instance", "", "", "ID of the VVM instance to migrate volumes from").Required();
  cmd->Flags().String("source-volume", "", "",
                      "ID of the specific volume to migrate (if not using --all-volumes)");
  cmd->Flags().Bool("all-volumes", "", false, "Migrate all volumes attached to the VVM instance");
  cmd->Flags().Bool("autostart", "", true, "Automatically start the migration job after creation");
  cmd->Flags()
      .String("target-name-suffix", "", "", "Suffix to append to the name of the new migrated volumes")
      .Required();
  cmd->Flags().Bool("dry-run", "", false, "Perform a dry run without creating the migration job");
  cmd->Flags().Bool("cluster", "", false, "Enforce cluster-aware migration discovery");
  cmd->Flags().StringList(
      "breakpoints", "", {},
      "List of migration steps to pause at (target_created, rc_created, rc_synced, target_attached)");
  cmd->Flags().String("name", "", "", "Optional name for the migration job");
  cmd->run = [](Command& c, const std::vector<std::string>&) -> RunResult { return Outcome(create(c)); };
  return cmd;
}

}  // namespace quorva::cmd::storagemigration

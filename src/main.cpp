// The entry point: builds every process-wide object, assembles the command tree and runs
// the one command that the arguments name.

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/cli/execute.h"
#include "platform/openapi/contract.h"
#include "quorva/auth/auth.h"
#include "quorva/authsa/authsa.h"
#include "quorva/broker/broker.h"
#include "quorva/buildinfo.h"
#include "quorva/capacity/capacity.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/clones/clones.h"
#include "quorva/clouds/clouds.h"
#include "quorva/cmd/auth/auth.h"
#include "quorva/cmd/auth/authsa/authsa.h"
#include "quorva/cmd/capacity/capacity.h"
#include "quorva/cmd/clouds/clouds.h"
#include "quorva/cmd/events/events.h"
#include "quorva/cmd/images/images.h"
#include "quorva/cmd/instances/instances.h"
#include "quorva/cmd/networks/networks.h"
#include "quorva/cmd/pgroups/pgroups.h"
#include "quorva/cmd/private_connections/private_connections.h"
#include "quorva/cmd/replication/replication.h"
#include "quorva/cmd/root/root.h"
#include "quorva/cmd/root/version.h"
#include "quorva/cmd/snapshots/snapshots.h"
#include "quorva/cmd/spp/spp.h"
#include "quorva/cmd/sshkeys/sshkeys.h"
#include "quorva/cmd/storagemigration/storage_migration.h"
#include "quorva/cmd/tasks/tasks.h"
#include "quorva/cmd/vgroups/vgroups.h"
#include "quorva/cmd/volumes/clone/clone.h"
#include "quorva/cmd/volumes/transfer/transfer.h"
#include "quorva/cmd/volumes/volumes.h"
#include "quorva/creds/vault.h"
#include "quorva/defaults/defaults.h"
#include "quorva/events/events.h"
#include "quorva/global/global.h"
#include "quorva/images/images.h"
#include "quorva/instances/instances.h"
#include "quorva/logging/logger.h"
#include "quorva/logging/output.h"
#include "quorva/logging/setup.h"
#include "quorva/msgs/catalog.h"
#include "quorva/msgs/localize.h"
#include "quorva/networks/networks.h"
#include "quorva/pgroups/pgroups.h"
#include "quorva/private_connections/private_connections.h"
#include "quorva/replication/replication.h"
#include "quorva/snapshots/snapshots.h"
#include "quorva/spps/spps.h"
#include "quorva/sshkeys/sshkeys.h"
#include "quorva/storagemigration/storage_migration.h"
#include "quorva/syspools/syspools.h"
#include "quorva/tasks/tasks.h"
#include "quorva/transfer/transfer.h"
#include "quorva/userprefs/userprefs.h"
#include "quorva/util/exit.h"
#include "quorva/util/output_format.h"
#include "quorva/util/process_args.h"
#include "quorva/util/renderer/render.h"
#include "quorva/vgroups/volume_groups.h"
#include "quorva/volumes/volumes.h"

namespace {

// The feature gates ask the preferences (config.json and the environment).
bool FeatureEnabled(std::string_view feature) {
  return quorva::userprefs::Prefs().IsFeatureEnabled(feature);
}

// Builds everything and runs the command; ends the process.
[[noreturn]] void Run(int argc, char** argv) {
  using namespace quorva;
  // One allocation arena for every thread: each further arena sets aside 64 MB of address space,
  // which a limited address space cannot spare for the few reads that run side by side.
  mallopt(M_ARENA_MAX, 1);
  logging::HoldStandardDescriptors();
  // Help, usage texts and scripts go out as results do, so that a write that fails counts the same.
  platform::cli::SetStdStreams(
      {[](const platform::values::OwnText& t) { logging::WriteConsole(STDOUT_FILENO, t); },
       [](const platform::values::OwnText& t) { logging::WriteConsole(STDERR_FILENO, t); }});
  defaults::Init();
  logging::Init();
  msgs::Init();
  userprefs::Init();
  quorva::client::RefreshClient(userprefs::Prefs().GetServiceHost(), userprefs::Prefs().GetServiceBasePath());
  // A reader and its method that disagree on a result type is a program fault: stop like one.
  // Its text names the program's own operation and types.
  platform::openapi::SetContractStopHandler([](const std::string& text) {
    logging::Log.Error(platform::values::OwnText{text});
    util::Exit(2);
  });
  auth::Init();
  creds::Init();
  broker::Init();
  clouds::Init();
  tasks::Init();
  events::Init();
  syspools::Init();
  spps::Init();
  networks::Init();
  images::Init();
  instances::Init();
  pgroups::Init();
  private_connections::Init();
  authsa::Init();
  sshkeys::Init();
  volumes::Init();
  vgroups::Init();
  replication::Init();
  snapshots::Init();
  clones::Init();
  global::Init();
  capacity::Init();
  storagemigration::Init();
  transfer::Init();
  cmd::spp::Initialize();

  auto root = cmd::root::NewRootCmd();
  root->Add(cmd::root::NewVersionCmd());
  util::renderer::SetFormatSource(util::GetFormat);
  auto compute = cmd::root::NewComputeCmd();
  auto config = cmd::root::NewConfigCmd();

  const std::string unset = msgs::Localize("QuorvaVersionUnset", "Unset");
  cmd::root::ClientVersion = *buildinfo::kVersion ? buildinfo::kVersion : unset;
  cmd::root::ClientBuildDate = *buildinfo::kBuildDate ? buildinfo::kBuildDate : unset;

  // The tree: the groups under compute, then those at the root.
  compute->Add(cmd::clouds::NewCloudsCmd());
  compute->Add(cmd::events::NewEventsCmd());
  compute->Add(cmd::images::NewImagesCmd());
  compute->Add(cmd::sshkeys::NewSSHKeysCmd());
  compute->Add(cmd::capacity::NewCapacityCmd());
  if (FeatureEnabled("storage-migration")) compute->Add(cmd::storagemigration::NewStorageMigrationCmd());
  compute->Add(cmd::networks::NewNetworksCmd());
  compute->Add(cmd::pgroups::NewPGroupsCmd());
  auto volumes = cmd::volumes::NewVolumesCmd();
  // The sub-groups of compute volumes that other areas build join here, one Add each.
  volumes->Add(cmd::replication::NewReplicationCmd());
  volumes->Add(cmd::volumes::transfer::NewTransferCmd());
  volumes->Add(cmd::volumes::clone::NewClonesCmd());
  compute->Add(std::move(volumes));
  compute->Add(cmd::instances::NewInstancesCmd());
  compute->Add(cmd::vgroups::NewVolumeGroupsCmd());
  compute->Add(cmd::snapshots::NewSnapshotsCmd());
  root->Add(std::move(compute));
  root->Add(std::move(config));
  root->Add(cmd::root::NewDocsCmd());
  root->Add(cmd::root::NewCompletionCmd());
  root->Add(cmd::tasks::NewTasksCmd());
  auto auth = cmd::auth::NewAuthCmd();
  auth->Add(cmd::auth::authsa::NewAuthsaCmd());
  root->Add(std::move(auth));
  if (FeatureEnabled("spp") && cmd::spp::SppCmd) {
    // After the other groups of compute.
    root->FindChild("compute")->Add(std::move(cmd::spp::SppCmd));
  }
  root->Add(cmd::private_connections::NewPrivateConnectionsCmd());

  std::vector<std::string> args(argv + 1, argv + argc);
  util::SetProcessArgs(args);
  util::Exit(platform::cli::Execute(*root, args));
}

}  // namespace

int main(int argc, char** argv) {
  // At the machine's limits a run ends with a message and a status, never with an abort. By the time
  // the exception lands here, what it was reading or rendering has been given back.
  try {
    Run(argc, argv);
  } catch (const std::bad_alloc&) {
    quorva::logging::Log.Error("memory ran out while reading or rendering the answer");
  } catch (const std::system_error& e) {
    quorva::logging::Log.Errorf("the system refused a resource: %s", e.what());
  }
  quorva::util::Exit(1);
}

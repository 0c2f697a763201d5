/*
 * Runs the handler that enable and disable share. It reads the configured cloud ID and sends a
 * retype of the volume named in the first argument, with a body that sets only ReplicationEnabled
 * from the Toggle. On success it logs the Toggle's outcome text; on failure it logs a message
 * built from the Toggle's action text.
 */
#include "quorva/cmd/replication/toggle.h"

#include "models/volume_action.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/volumes/volumes.h"

namespace quorva::cmd::replication {

using logging::Log;

platform::cli::RunResult toggleReplication(const Toggle& how, const std::vector<std::string>& args) {
  Log.Debugf("%s", how.debugEntry);
  const std::string cloudID = config::Config().MustGetCloudID();
  const std::string& volume = args[0];
  models::VolumeAction body;
  body.ReplicationEnabled = how.enabled;
  // A failed retype logs the error with the volume name and returns exit code 1, and the outcome
  // text is never logged.
  if (auto retyped = quorva::volumes::Service->Retype(cloudID, volume, body); !retyped) {
    Log.Error(msgs::GetErrorWhileDoing(how.action, volume, "Volume", retyped.error()));
    return 1;
  }
  Log.Infof("%s", how.outcome);
  return 0;
}

}  // namespace quorva::cmd::replication

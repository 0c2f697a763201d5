// `compute storage-migration path-data [migrationID]`: hands the service the path data gathered on
// a VM instance's host, read whole from a file: its JSON value when it is JSON, else the text as
// {"raw_text": text}.

#include "platform/cli/args.h"
#include "platform/cli/execute.h"
#include "platform/payload/codec.h"
#include "quorva/cmd/storagemigration/verbs.h"
#include "quorva/config/configure.h"
#include "quorva/storagemigration/storage_migration.h"
#include "quorva/util/common.h"

namespace quorva::cmd::storagemigration {

using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;
using platform::payload::Any;

namespace {

// If the text parses as JSON and reads as a value, that value is sent; if either step fails, it is
// wrapped as {"raw_text": text}. For example, `{"a":1}` is sent as that object, while `paths ok`
// becomes {"raw_text":"paths ok"}.
Any PathDataBody(const std::string& content) {
  if (auto reader = platform::payload::JsonReader::Parse(content)) {
    Any value;
    if (platform::payload::Read(*reader, value, "path data")) return value;
  }
  return Any(Any::Object{{"raw_text", Any(content)}});
}

// The file is read whole before anything is sent, so a read failure stops the command without a
// request.
std::expected<void, Error> pathData(const Flag& vvmIDFlag, const Flag& file, const std::string& migrationID) {
  const std::string cloudID = config::Config().MustGetCloudID();
  const std::string& vvmID = vvmIDFlag.String();
  auto content = util::Common().ReadFile(file.String());
  if (!content) return std::unexpected(std::move(content.error()));
  auto sent =
      quorva::storagemigration::Service->PathData(cloudID, migrationID, vvmID, PathDataBody(*content));
  // A failed upload is returned as is; the success line on standard error is printed only after
  // the service accepts the data.
  if (!sent) return sent;
  platform::cli::StdStreams().err({"Path data uploaded successfully\n"});
  return {};
}

}  // namespace

std::unique_ptr<Command> NewPathDataCmd() {
  auto cmd = std::make_unique<Command>("path-data [migrationID]");
  cmd->shortText = "Upload host-side path telemetry for a VVM";
  cmd->longText =
      "Upload host-side path telemetry gathered from an Orvix host.\nThis is used to validate that the host "
      "has "
      "discovered the target volumes before a storage switch.\nThe data is typically gathered using the "
      "gather_orvix_paths.sh script.";
  cmd->example =
      "  # Upload path data for a specific VVM in a migration job\n  quorva compute storage-migration "
      "path-data "
      "migration-id-123 --vvm-id vvm-uuid-456 --file path_info.txt";
  cmd->args = platform::cli::ExactArgs(1);
  // Both --vvm-id and --file are required; the lambda keeps references to these command-owned
  // flags.
  const auto& vvmID =
      cmd->Flags().String("vvm-id", "", "", "ID of the VVM instance the data belongs to").Required();
  const auto& file = cmd->Flags()
                         .String("file", "", "", "Path to the file containing gather_orvix_paths.sh output")
                         .Required();
  cmd->run = [&vvmID, &file](Command&, const std::vector<std::string>& args) -> RunResult {
    return Outcome(pathData(vvmID, file, args[0]));
  };
  return cmd;
}

}  // namespace quorva::cmd::storagemigration

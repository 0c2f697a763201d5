/*
 * Maps volume transfer payloads to VolumeTransfer rows and renders them to the console only: a
 * single transfer as JSON, a list as a table. Each render failure is logged as "error formatting
 * transfer" or "error formatting transfers" and becomes exit code 1. AuthKey is declared through
 * Secret, omitted from yaml and json when empty, and hidden from csv and table output.
 */
#include "quorva/cmd/volumes/transfer/records.h"

#include "platform/values/schema.h"
#include "quorva/logging/logger.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::volumes::transfer {

using logging::Log;

// Absent name, volume name and key become "".
VolumeTransfer VolumeTransfer::From(const models::VolumeTransfer& payload) {
  return {payload.ID, payload.Name.value_or(""), payload.VolumeName.value_or(""), payload.VolumeID,
          payload.AuthKey.value_or("")};
}

platform::values::Value VolumeTransfer::ToValue() const {
  static const auto schema =
      platform::values::RecordSchema<VolumeTransfer>("transfer.VolumeTransfer")
          .Field("ID", &VolumeTransfer::ID, R"(yaml:"id" json:"id" csv:"id" table:"ID")")
          .Field("Name", &VolumeTransfer::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("VolumeName", &VolumeTransfer::VolumeName,
                 R"(yaml:"volumeName" json:"volumeName" csv:"volume_name" table:"Volume Name")")
          .Field("VolumeID", &VolumeTransfer::VolumeID,
                 R"(yaml:"volumeID" json:"volumeID" csv:"volume_id" table:"VolumeID")")
          .Secret("AuthKey", &VolumeTransfer::AuthKey,
                  R"(yaml:"AuthKey,omitempty" json:"AuthKey,omitempty" csv:"-" table:"-")");
  return schema.Make(*this);
}

// Writes at Info level to the console only.
void PrintToConsole(const platform::values::OwnText& text) {
  Log.WriteConsoleOnly(logging::Level::Info, text);
}

namespace {

// The rendered text on the console only; a failure written as "error formatting <what>".
util::renderer::Options ConsoleOnly(std::string_view what) {
  // Starts from the options LogErrorAs returns and replaces only the success handler.
  util::renderer::Options options = util::renderer::LogErrorAs("error formatting " + std::string(what));
  options.OnSuccess = PrintToConsole;
  return options;
}

}  // namespace

platform::cli::RunResult displayTransfer(const models::VolumeTransfer& payload) {
  return util::renderer::Render(VolumeTransfer::From(payload), "json", ConsoleOnly("transfer")) ? 0 : 1;
}

// Checks the same default format each display uses: "table" for many transfers, "json" for one.
bool transferFormatKnown(bool many) {
  return util::renderer::CheckFormat(many ? "table" : "json", ConsoleOnly(many ? "transfers" : "transfer"))
      .has_value();
}

platform::cli::RunResult displayTransfers(
    const std::vector<std::optional<models::VolumeTransfer>>& transfers) {
  std::vector<VolumeTransfer> rows;
  rows.reserve(transfers.size());
  // A null entry becomes a row of an empty payload rather than being skipped, so there is one row
  // per input entry.
  for (const auto& t : transfers) rows.push_back(VolumeTransfer::From(t.value_or(models::VolumeTransfer{})));
  return util::renderer::Render(rows, "table", ConsoleOnly("transfers")) ? 0 : 1;
}

}  // namespace quorva::cmd::volumes::transfer

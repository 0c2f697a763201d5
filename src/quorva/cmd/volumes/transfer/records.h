#pragma once
// The output record of a volume transfer (not the payload of the same name) and how transfers are
// shown. The authorisation key shows in YAML and JSON only, and only when the service gave one.

#include <optional>
#include <string>
#include <vector>

#include "models/volume_transfer.h"
#include "platform/cli/command.h"
#include "platform/values/value.h"

namespace quorva::cmd::volumes::transfer {

struct VolumeTransfer {
  std::string ID;
  std::string Name;
  std::string VolumeName;
  std::string VolumeID;
  std::string AuthKey;  // secret: masked in every generic print

  // A field missing from the payload gives an empty text.
  static VolumeTransfer From(const models::VolumeTransfer& payload);
  platform::values::Value ToValue() const;
};

// Writes text as an info entry on the console only: it may carry the authorisation key.
void PrintToConsole(const platform::values::OwnText& text);

// Whether displayTransfer (or, with many, displayTransfers) can write in the chosen format; when
// not, the failure is written as they write it. Asked before anything is sent.
bool transferFormatKnown(bool many);

// One transfer, JSON by default; a rendering failure is written at error level and gives status 1.
platform::cli::RunResult displayTransfer(const models::VolumeTransfer& payload);

// The transfers in the answer's order (a null entry as a row of empty cells), a table by default.
platform::cli::RunResult displayTransfers(
    const std::vector<std::optional<models::VolumeTransfer>>& transfers);

}  // namespace quorva::cmd::volumes::transfer

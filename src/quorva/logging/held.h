#pragma once
// Holding entries back on one thread, so that work done side by side can be written one piece
// after another: while a thread holds, what it writes to `Log` (a fatal entry aside, which is always
// written at once) is kept in order instead of written.

#include <string>
#include <vector>

#include "quorva/logging/level.h"

namespace quorva::logging {

struct HeldEntry {
  Level level;
  std::string message;
  bool consoleOnly = false;
};

// From now on the entries this thread writes go into `into`; nullptr writes them out again.
void HoldOnThisThread(std::vector<HeldEntry>* into);

// Writes entries held back before through `Log`, in their order.
void WriteHeld(std::vector<HeldEntry> entries);

}  // namespace quorva::logging

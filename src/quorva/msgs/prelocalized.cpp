/*
 * Holds global strings of localised labels and option help texts, filled from the catalog.
 * InitPrelocalized walks a table that pairs each global with its message ID and English default,
 * and stores the result of Localize for each one.
 */
#include "quorva/msgs/prelocalized.h"

#include "quorva/msgs/localize.h"

namespace quorva::msgs {

// Each of these strings is empty until InitPrelocalized runs, so code that reads one earlier gets
// an empty text.
std::string RemarkMsg;
std::string TypeIgnoredMsg;
std::string QuorvaVersionUnknown;
std::string QuorvaVersionUnset;
std::string QuorvaGlobalParamDeleteAttChVol;
std::string QuorvaGlobalParamDeleteQuiet;
std::string QuorvaGlobalParamTaskID;
std::string QuorvaGlobalParamDetachQuiet;
std::string QuorvaGlobalParamSetBootQuiet;
std::string QuorvaGlobalParamRebootQuiet;
std::string QuorvaGlobalParamShutdownQuiet;
std::string QuorvaGlobalParamStopQuiet;
std::string QuorvaGlobalParamResetQuiet;

void InitPrelocalized() {
  // One row of the table: the global to fill, the message ID looked up in the bundle, and the
  // English text used when the bundle has none.
  struct Text {
    std::string* target;
    const char* id;
    const char* english;
  };
  static const Text kTexts[] = {
      {&RemarkMsg, "RemarkMsg", "Remark:"},
      {&TypeIgnoredMsg, "TypeIgnoredMsg",
       "Warning: As the option affinityPolicy (-a) is set, the type option (-T) as been ignored \n\n"},
      {&QuorvaVersionUnknown, "QuorvaVersionUnknown", "Unknown"},
      {&QuorvaVersionUnset, "QuorvaVersionUnset", "Unset"},
      {&QuorvaGlobalParamDeleteAttChVol, "QuorvaGlobalParamDeleteAttChVol",
       "Delete attached volumes when deleting the VM Instances"},
      {&QuorvaGlobalParamDeleteQuiet, "QuorvaGlobalParamDeleteQuiet",
       "Quiet deletion (no confirmation is required)"},
      {&QuorvaGlobalParamTaskID, "QuorvaGlobalParamTaskID",
       "Display the taskID of the command to follow the progression"},
      {&QuorvaGlobalParamDetachQuiet, "QuorvaGlobalParamDetachQuiet",
       "Quiet detach (no confirmation is required)"},
      {&QuorvaGlobalParamSetBootQuiet, "QuorvaGlobalParamSetBootQuiet",
       "Quiet setboot (no confirmation is required)"},
      {&QuorvaGlobalParamRebootQuiet, "QuorvaGlobalParamRebootQuiet",
       "Quiet reboot (no confirmation is required)"},
      {&QuorvaGlobalParamShutdownQuiet, "QuorvaGlobalParamShutdownQuiet",
       "Quiet shutdown (no confirmation is required)"},
      {&QuorvaGlobalParamStopQuiet, "QuorvaGlobalParamStopQuiet", "Quiet stop (no confirmation is required)"},
      {&QuorvaGlobalParamResetQuiet, "QuorvaGlobalParamResetQuiet",
       "Quiet reset (no confirmation is required)"},
  };
  // Each lookup goes through whichever localiser is installed at the time of the call. Called
  // before the catalog's Init, this stores the English defaults; a later call refreshes every
  // text.
  for (const Text& t : kTexts) *t.target = Localize(t.id, t.english);
}

}  // namespace quorva::msgs

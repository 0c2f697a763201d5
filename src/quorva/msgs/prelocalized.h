#pragma once
// Texts that command objects read while they are built, localised once when the catalog is set up.

#include <string>

namespace quorva::msgs {

extern std::string RemarkMsg;
extern std::string TypeIgnoredMsg;
extern std::string QuorvaVersionUnknown;
extern std::string QuorvaVersionUnset;
extern std::string QuorvaGlobalParamDeleteAttChVol;
extern std::string QuorvaGlobalParamDeleteQuiet;
extern std::string QuorvaGlobalParamTaskID;
extern std::string QuorvaGlobalParamDetachQuiet;
extern std::string QuorvaGlobalParamSetBootQuiet;
extern std::string QuorvaGlobalParamRebootQuiet;
extern std::string QuorvaGlobalParamShutdownQuiet;
extern std::string QuorvaGlobalParamStopQuiet;
extern std::string QuorvaGlobalParamResetQuiet;

// Fills the texts above through the catalog, in this order.
void InitPrelocalized();

}  // namespace quorva::msgs

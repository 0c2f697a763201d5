#pragma once
// The field names a --filter expression may use, per object type: on the short references that a
// listing reads first (Ref) and on the full objects read for details (Obj). Each call gives a new
// list.

#include <string>
#include <vector>

namespace quorva::util {

std::vector<std::string> GetVMInstanceRefFieldNames();
std::vector<std::string> GetVMInstanceObjFieldNames();
std::vector<std::string> GetImageRefFieldNames();
std::vector<std::string> GetImageObjFieldNames();
std::vector<std::string> GetVolumeRefFieldNames();
std::vector<std::string> GetVolumeObjFieldNames();
std::vector<std::string> GetNetworkRefFieldNames();
std::vector<std::string> GetNetworkObjFieldNames();
std::vector<std::string> GetEventRefFieldNames();
std::vector<std::string> GetEventObjFieldNames();

}  // namespace quorva::util

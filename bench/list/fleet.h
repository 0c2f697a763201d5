#pragma once
// Generated answers of a large cloud instance: N VM instances (references and full records with
// every field) and N volumes, with the texts a real fleet has (names, addresses, dates, faults).

#include <nlohmann/json.hpp>
#include <string>

namespace bench {

// A VM instance's reference as the listing gives it.
nlohmann::json InstanceRef(int i);
// The instance's full record, as a read of the instance gives it.
nlohmann::json InstanceRecord(int i);
// A volume's reference as the listing gives it.
nlohmann::json VolumeRef(int i);

// "vm-000042"-style IDs, so that every listing sorts the same way.
std::string InstanceID(int i);
std::string VolumeID(int i);

}  // namespace bench

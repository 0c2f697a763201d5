#pragma once
// Writing one record as a self-describing record stream: the description of its record type, the
// descriptions of the other types its fields use (in field order), then the value.

#include <string>

#include "platform/gob/record.h"
#include "platform/gob/type_ids.h"

namespace platform::gob {

// The stream of one record of the given type. Fields with an empty value (0, "", the zero time,
// an empty list) are not sent. ids numbers the types; by default the numbering of this run.
std::string Encode(const RecordType& type, const Record& record, TypeIds& ids = ProcessTypeIds());

}  // namespace platform::gob

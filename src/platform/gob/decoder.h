#pragma once
// Reading one record from a record stream. The stream's own type messages say which ids it uses;
// its first value message is read into a record of the caller's type, fields matched by name.
// Every length and count is bounded by what is left of the data, so a damaged stream is reported,
// never followed.

#include <string>
#include <string_view>

#include "platform/gob/record.h"

namespace platform::gob {

struct Decoded {
  Record record;      // the record read; fields that the stream does not send hold empty values
  std::string error;  // empty when the record was read, else why the stream is undecodable

  bool ok() const { return error.empty(); }
};

// Reads messages up to and including the first value message; nothing after it is read. The
// stream is undecodable when it ends early, uses an id it does not describe, describes an id twice
// or below 64, sends a value that is not a record, or describes a field of the caller's type with
// a type that does not fit its kind (a time must be in its own binary form, a text list must be a
// list of texts). Fields that the caller's type does not have are skipped.
Decoded Decode(std::string_view data, const RecordType& type);

}  // namespace platform::gob

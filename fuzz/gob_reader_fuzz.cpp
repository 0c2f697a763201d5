// libFuzzer target for the record-stream reader: any input is either read or refused, never a
// crash, a hang or a huge allocation; and a record that is read is written and read back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gob/decoder.h"
#include "platform/gob/encoder.h"
#include "quorva/creds/records.h"

namespace {

using namespace platform::gob;

// The zero time is "none" in any zone: the writer leaves it out, so it reads back as the plain zero.
Record Normalised(Record r) {
  for (Value& v : r.values) {
    if (auto* t = std::get_if<Time>(&v); t && t->IsZero()) *t = Time{};
  }
  return r;
}

void Check(std::string_view input, const RecordType& type) {
  Decoded first = Decode(input, type);
  if (!first.ok()) return;
  TypeIds ids;
  Decoded second = Decode(Encode(type, first.record, ids), type);
  if (!second.ok() || Normalised(second.record).values != Normalised(first.record).values) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Check(input, quorva::creds::TokenType());
  Check(input, quorva::creds::UserInfoType());
  return 0;
}

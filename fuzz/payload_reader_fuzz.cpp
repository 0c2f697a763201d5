// libFuzzer target for the reader of the service's answers: any input is either read or refused,
// never a crash, a hang or a huge allocation; and what is read is written, read again and found the
// same (date-times to the millisecond they are written with), as a cloud instance (nested limits and
// VM-instance references), as the error payload and as any JSON value.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "models/cloud_instance.h"
#include "models/error.h"
#include "models/object.h"

namespace {

using platform::values::Kind;
using platform::values::Value;

// The value with its date-times in their written form.
Value AsWritten(const Value& v) {
  switch (v.kind()) {
    case Kind::DateTime: return Value::Text(platform::values::FormatDateTime(v.AsDateTime()));
    case Kind::List: {
      platform::values::List items;
      for (const Value& item : v.AsList()) items.push_back(AsWritten(item));
      return Value::MakeList(std::move(items));
    }
    case Kind::Map: {
      platform::values::Map entries;
      for (const auto& [key, value] : v.AsMap()) entries.emplace_back(key, AsWritten(value));
      return Value::MakeMap(std::move(entries));
    }
    case Kind::Record: {
      std::vector<Value> fields;
      for (const Value& field : v.AsRecord().values) fields.push_back(AsWritten(field));
      return Value::MakeRecord(v.AsRecord().type, std::move(fields));
    }
    default: return v;
  }
}

Value Generic(const models::Object& v) { return platform::payload::ToValue(v); }
template <class T>
Value Generic(const T& v) {
  (void)v.Validate();
  return AsWritten(v.ToValue());
}

template <class T>
void RoundTrip(std::string_view input) {
  T first{};
  if (!platform::payload::Decode(input, first, "fuzz")) return;
  auto written = platform::payload::Encode(first);
  if (!written) __builtin_trap();  // whatever was read can be written
  T second{};
  if (!platform::payload::Decode(*written, second, "fuzz")) __builtin_trap();
  if (!(Generic(second) == Generic(first))) __builtin_trap();
  auto again = platform::payload::Encode(second);
  if (!again || *again != *written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  RoundTrip<models::CloudInstance>(input);
  RoundTrip<models::Error>(input);
  RoundTrip<models::Object>(input);
  return 0;
}

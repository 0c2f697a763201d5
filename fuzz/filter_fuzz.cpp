// libFuzzer target for --filter expressions: any text is parsed, and what parses is evaluated against
// a record of every kind of value. A refusal at either step is fine; a crash or a hang is not.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/expr/expression.h"

namespace {

using platform::values::Value;

const platform::expr::Parameters& Record() {
  static const platform::expr::Parameters parameters = {
      {"ServerName", Value::Text("vm-01")},
      {"Status", Value::Text("ACTIVE")},
      {"Empty", Value::Text("")},
      {"Memory", Value::Float(4.5)},
      {"Procs", Value::Int(2)},
      {"Big", Value::Int(INT64_MIN)},
      {"Bootable", Value::Bool(true)},
      {"Pinned", Value::Bool(false)},
      {"Networks", Value::MakeList({Value::Text("net1"), Value::Text("net2")})},
      {"Sizes", Value::MakeList({Value::Int(1), Value::Float(2.5), Value()})},
      {"Labels", Value::MakeMap(platform::values::Map{{"env", Value::Text("prod")}})},
      {"Fault", Value()},
  };
  return parameters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  auto expression = platform::expr::Expression::Parse(input);
  if (!expression) return 0;
  (void)expression->Evaluate(Record());
  return 0;
}

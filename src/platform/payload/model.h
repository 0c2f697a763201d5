#pragma once
// Everything a generated payload record uses: the JSON rules, validation, date-times, Any and
// the generic values that records expose their fields as.

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/payload/any.h"
#include "platform/payload/codec.h"
#include "platform/payload/date_time.h"
#include "platform/payload/validation.h"
#include "platform/values/convert.h"
#include "platform/values/schema.h"

namespace platform::http {
class Context;
}  // namespace platform::http

namespace platform::payload {

// The context handed to ContextValidate; the API has no read-only properties, so it is unused.
using ValidationContext = std::shared_ptr<const http::Context>;

}  // namespace platform::payload

#pragma once
// Indented JSON of generic values: two spaces per level, record fields under their json names in
// record order, map keys sorted, <, > and & escaped, numbers in their JSON form.

#include <expected>
#include <string>

#include "platform/values/value.h"

namespace quorva::util::renderer {

// Fails on a number that JSON cannot hold (NaN, infinities). No final line end.
std::expected<std::string, std::string> EncodeJSON(const platform::values::Value& v);

}  // namespace quorva::util::renderer

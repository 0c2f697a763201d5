#pragma once
// Message templates: text with {{.Name}} placeholders.

#include <expected>
#include <string>
#include <string_view>

#include "quorva/msgs/fields.h"

namespace quorva::msgs {

// Replaces each {{.Name}} (spaces allowed inside the braces) by the field's value, or by
// "<no value>" when no field has that name; text outside placeholders is copied unchanged.
// Anything else between "{{" and "}}", or a "{{" without its "}}", is an error.
std::expected<std::string, std::string> FillTemplate(std::string_view tmpl, const Fields& fields);

}  // namespace quorva::msgs

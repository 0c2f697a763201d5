#pragma once
// Block-style YAML of generic values.
//
// Record fields go under their yaml names in record order (a field without one under its name in
// lower case), map keys sorted, nested records and maps indented by two spaces, the items of a list
// starting with "- " at the indentation of their key, empty lists as [] and empty maps as {}, null
// as null. Texts are written plain where that reads back as the same text; a text that would read
// as a number, boolean, null, date or sexagesimal number goes in double quotes, one that needs
// quoting for its characters in single quotes, one with line breaks in literal style (|), and one
// with characters that only escapes can carry in double quotes with escapes.

#include <string>
#include <string_view>

#include "platform/values/value.h"

namespace quorva::util::renderer {

// The YAML text, ending with a line end.
std::string EncodeYAML(const platform::values::Value& v);

// How a text is written after "key: " or "- ": plain, '...', "..." or, for a value with line breaks,
// a literal block whose lines are indented by contentIndent (the last line end left to the caller).
std::string YAMLText(std::string_view text, int contentIndent = 2, bool isKey = false);
void AppendYAMLText(std::string& out, std::string_view text, int contentIndent = 2, bool isKey = false);

// Whether a plain scalar would be read as something other than a text (null, boolean, number,
// date, sexagesimal number).
bool YAMLReadsAsNonText(std::string_view text);

}  // namespace quorva::util::renderer

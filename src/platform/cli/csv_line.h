#pragma once
// Reading one line of comma-separated fields, as list flags read each of their values.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace platform::cli {

// The fields of one CSV line: commas separate fields; a field that begins with a double quote runs to
// the next lone quote, "" standing for one quote, and may hold commas. An empty line has no fields.
// Refused, with the reason and the 1-based column: a quote inside an unquoted field, a quoted field
// that is not closed or has text after its closing quote, and a line break anywhere.
std::expected<std::vector<std::string>, std::string> ReadCsvLine(std::string_view line);

}  // namespace platform::cli

/*
 * Splits one line into CSV fields in a single left-to-right pass: each field is either quoted or
 * runs to the next comma, and a field's end must be a comma or the end of the line.
 */
#include "platform/cli/csv_line.h"

namespace platform::cli {

namespace {

std::unexpected<std::string> Refuse(std::string_view why, size_t at) {
  return std::unexpected(std::string(why) + " at column " + std::to_string(at + 1));
}

}  // namespace

std::expected<std::vector<std::string>, std::string> ReadCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  // An empty line has no fields, while "," has two empty ones and "a," gives "a" and "".
  if (line.empty()) return fields;
  // Line breaks are refused before any field is read.
  if (size_t nl = line.find_first_of("\r\n"); nl != std::string_view::npos) return Refuse("line break", nl);
  size_t i = 0;
  for (;;) {
    std::string field;
    if (i < line.size() && line[i] == '"') {
      const size_t open = i++;
      for (;;) {
        if (i == line.size()) return Refuse("quoted field not closed, opened", open);
        if (line[i] != '"') {
          field += line[i++];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          i += 2;
        } else {
          ++i;
          break;
        }
      }
      // A closing quote must be followed by the comma or the end of the line.
      if (i < line.size() && line[i] != ',') return Refuse("text after the closing quote", i);
    } else {
      const size_t end = line.find(',', i);
      const std::string_view text = line.substr(i, end == std::string_view::npos ? line.size() - i : end - i);
      if (size_t q = text.find('"'); q != std::string_view::npos)
        return Refuse("quote in unquoted field", i + q);
      field = text;
      i += text.size();
    }
    fields.push_back(std::move(field));
    // Reaching the end right after a field ends the line; otherwise the character at i is the
    // comma.
    if (i == line.size()) return fields;
    ++i;  // the comma
  }
}

}  // namespace platform::cli

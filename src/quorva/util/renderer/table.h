#pragma once
// Records as lines of cells: the rows of the table and CSV formats.

#include <expected>
#include <string>
#include <string_view>

#include "platform/values/value.h"

namespace quorva::util::renderer {

// The text of one field in a row: empty for an absent value, a map as {k: v, k2: v2} (the entries
// sorted as texts), anything else in its plain form (shortest floats, lists [a b], records {a b},
// nested maps map[k:v]). A field that may hold any kind of value shows a map it holds in the nested
// form too (openField). Control characters and invalid UTF-8 bytes show escaped (\n, \x1b, \u009b,
// \xff), so that a text cannot move the cursor, repaint the terminal or start a row of its own; map
// keys that become column titles are shown the same way.
std::string CellText(const platform::values::Value& v, bool openField = false);

// A CSV cell as written: wrapped in double quotes, inner quotes doubled, when it holds a comma, a
// double quote or a line break; otherwise unchanged.
std::string CSVCell(std::string_view text);

// Writes a record, a list of records or a map (one row, its keys as titles) as a header line and one
// line per row; the separator follows every cell, except the last one of a CSV line. An empty list
// gives an empty text. format is "table" or "csv": it picks the column titles.
std::expected<std::string, std::string> WriteTable(const platform::values::Value& object,
                                                   std::string_view format);

// Pads every tab-ended cell with spaces to the width of the widest cell of its column block plus 2,
// widths counted in characters; the text after a line's last tab is left as it is.
std::string AlignColumns(std::string_view text);

}  // namespace quorva::util::renderer

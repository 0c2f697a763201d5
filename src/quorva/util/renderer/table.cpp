/*
 * Turns a record, a list of records or a map into a header line and one line per row. Columns come
 * from the first row alone: ColumnsOf takes a map's keys or a record's titled fields, and each row
 * is then read by column index through Cell. CellText renders each value, and WriteLine joins the
 * cells with tabs for a table or, through CSVCell, with commas for CSV.
 */
#include "quorva/util/renderer/table.h"

#include <algorithm>
#include <vector>

#include "platform/values/controls.h"
#include "platform/values/sprintf.h"
#include "quorva/util/renderer/fields.h"

namespace quorva::util::renderer {

namespace {

using platform::values::Kind;
using platform::values::Value;

struct Column {
  std::string title;
  size_t index;       // field index in the record, or entry index in a map
  bool open = false;  // the field may hold any kind of value
};

std::vector<Column> ColumnsOf(const Value& sample, std::string_view format) {
  std::vector<Column> cols;
  if (sample.kind() == Kind::Map) {
    const auto& m = sample.AsMap();
    // Map keys become titles, escaped like cell texts so a key cannot break the header line.
    for (size_t i = 0; i < m.size(); ++i) cols.push_back({platform::values::EscapeControls(m[i].first), i});
    return cols;
  }
  const auto& fields = sample.AsRecord().type->fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string_view title = ColumnTitle(fields[i], format);
    // A title "-" drops the field; the column keeps the field's index, so cells still match their
    // values.
    if (title != "-") cols.push_back({std::string(title), i, fields[i].open});
  }
  return cols;
}

const Value& Cell(const Value& row, size_t index) {
  static const Value none;
  // An index past a row's values or entries gives an absent value, and so an empty cell.
  if (row.kind() == Kind::Map) return index < row.AsMap().size() ? row.AsMap()[index].second : none;
  const auto& values = row.AsRecord().values;
  return index < values.size() ? values[index] : none;
}

void WriteLine(std::string& out, const std::vector<std::string>& cells, bool csv) {
  char sep = csv ? ',' : '\t';
  for (size_t i = 0; i < cells.size(); ++i) {
    out += csv ? CSVCell(cells[i]) : cells[i];
    // Tables end every cell with a tab, which AlignColumns uses to find cells; CSV puts commas
    // only between cells, so cells a and b give "a\tb\t\n" or "a,b\n".
    if (!csv || i + 1 < cells.size()) out += sep;
  }
  out += '\n';
}

std::string TypeOf(const Value& v) {
  return platform::values::TypeName(v);
}

}  // namespace

std::string CellText(const Value& v, bool openField) {
  if (v.IsNull()) return {};
  if (v.kind() != Kind::Map || openField)
    return platform::values::EscapeControls(platform::values::ToText(v, false));
  std::vector<std::string> entries;
  entries.reserve(v.AsMap().size());
  for (const auto& [k, val] : v.AsMap()) entries.push_back(k + ": " + platform::values::ToText(val, false));
  // Entries are sorted as whole "key: value" strings, so {b: 1, a: 2} shows as {a: 2, b: 1}.
  std::sort(entries.begin(), entries.end());
  std::string out = "{";
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) out += ", ";
    out += entries[i];
  }
  out += '}';
  return platform::values::EscapeControls(out);
}

std::string CSVCell(std::string_view text) {
  // Example: say "x" becomes "say ""x""" inside double quotes; text without those characters is
  // returned as it is.
  if (text.find_first_of(",\"\n\r") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::expected<std::string, std::string> WriteTable(const Value& object, std::string_view format) {
  bool csv = format == "csv";
  std::vector<const Value*> rows;
  if (object.kind() == Kind::Record || object.kind() == Kind::Map) {
    rows.push_back(&object);
  } else if (object.kind() == Kind::List) {
    for (const Value& item : object.AsList()) {
      // A list must hold only records; a list of maps or texts fails with the offending item's
      // type name.
      if (item.kind() != Kind::Record)
        return std::unexpected("cannot write a list holding " + TypeOf(item) + " as rows");
      rows.push_back(&item);
    }
  } else {
    return std::unexpected("cannot write " + TypeOf(object) + " as rows");
  }
  std::string out;
  // An empty list writes no header, since there is no first row to take columns from.
  if (rows.empty()) return out;
  out.reserve(RoughSize(object));
  std::vector<Column> cols = ColumnsOf(*rows[0], format);
  std::vector<std::string> cells;
  cells.reserve(cols.size());
  for (const auto& c : cols) cells.push_back(c.title);
  WriteLine(out, cells, csv);
  for (const Value* row : rows) {
    cells.clear();
    for (const auto& c : cols) cells.push_back(CellText(Cell(*row, c.index), c.open));
    WriteLine(out, cells, csv);
  }
  return out;
}

}  // namespace quorva::util::renderer

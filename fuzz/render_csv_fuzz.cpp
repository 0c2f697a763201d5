// libFuzzer round-trip target for the CSV output: a list of records or a map built from the input is
// written by the renderer and parsed as RFC 4180 (lines ending in LF), which must give back the
// column titles and each cell's text, control characters escaped: the text holds none but its line
// ends.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/controls.h"
#include "quorva/util/renderer/formatter.h"
#include "quorva/util/renderer/table.h"
#include "utf8.h"
#include "value_tree.h"

namespace {

using platform::values::Value;
using Rows = std::vector<std::vector<std::string>>;

// RFC 4180: fields separated by commas, records by line ends; a field either holds no comma, double
// quote or line break, or is wrapped in double quotes with inner ones doubled. Nothing for a text
// that breaks those rules.
std::optional<Rows> ParseCSV(std::string_view text) {
  Rows rows;
  std::size_t i = 0;
  while (i < text.size()) {
    std::vector<std::string>& row = rows.emplace_back();
    for (;;) {
      std::string& cell = row.emplace_back();
      if (i < text.size() && text[i] == '"') {
        for (++i;; ++i) {
          if (i == text.size()) return std::nullopt;  // unclosed
          if (text[i] != '"') {
            cell += text[i];
          } else if (i + 1 < text.size() && text[i + 1] == '"') {
            cell += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        }
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n') {
          if (text[i] == '"' || text[i] == '\r') return std::nullopt;
          cell += text[i++];
        }
      }
      if (i == text.size()) return std::nullopt;  // the last line ends with its line end too
      if (text[i++] == '\n') break;
      if (text[i - 1] != ',') return std::nullopt;  // text after a closing quote
    }
  }
  return rows;
}

// Whether the text holds a control character (C0 other than the line end, DEL, C1) or a byte that is
// not UTF-8.
bool HoldsControls(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = fuzz::SequenceLength(text, i);
    if (len == 0) return true;
    auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
    if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
    i += len;
  }
  return false;
}

Rows Expected(const Value& object) {
  Rows rows(2);
  if (object.kind() == platform::values::Kind::Map) {
    for (const auto& [key, value] : object.AsMap()) {
      rows[0].push_back(platform::values::EscapeControls(key));
      rows[1].push_back(quorva::util::renderer::CellText(value));
    }
    return rows;
  }
  rows.resize(1 + object.AsList().size());
  for (const fuzz::RowField& field : fuzz::kRowFields) {
    if (field.csv) rows[0].push_back(field.csv);
  }
  for (std::size_t r = 0; r < object.AsList().size(); ++r) {
    const auto& values = object.AsList()[r].AsRecord().values;
    for (std::size_t i = 0; i < std::size(fuzz::kRowFields); ++i) {
      if (fuzz::kRowFields[i].csv)
        rows[r + 1].push_back(quorva::util::renderer::CellText(values[i], fuzz::kRowFields[i].open));
    }
  }
  if (object.AsList().empty()) rows.clear();  // no rows, no titles either
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Value object;
  if (in.ConsumeBool()) {
    platform::values::Map entries(in.ConsumeIntegralInRange<std::size_t>(1, 6));
    for (auto& [key, value] : entries) {
      key = fuzz::BuildText(in);
      value = fuzz::BuildValue(in, 3);
    }
    object = Value::MakeMap(std::move(entries));
  } else {
    platform::values::List rows(in.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (Value& row : rows) row = fuzz::BuildRow(in);
    object = Value::MakeList(std::move(rows));
  }
  quorva::util::renderer::Formatter formatter;
  formatter.LoadObject(object);
  auto text = formatter.ToCSV();
  if (!text) __builtin_trap();
  if (HoldsControls(*text)) __builtin_trap();
  auto parsed = ParseCSV(*text);
  if (!parsed || *parsed != Expected(object)) __builtin_trap();
  return 0;
}

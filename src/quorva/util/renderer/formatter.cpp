/*
 * Picks one of four encoders by the exact format name and wraps its result as the program's own
 * text. The JSON, table and CSV encoders report failures as plain strings, which ToJSON, ToTable
 * and ToCSV turn into Error; EncodeYAML returns a plain string and cannot fail. Every method reads
 * only the value set by LoadObject, so one Formatter can write the same object in several formats
 * in turn.
 */
#include "quorva/util/renderer/formatter.h"

#include "quorva/util/renderer/json.h"
#include "quorva/util/renderer/table.h"
#include "quorva/util/renderer/yaml.h"

namespace quorva::util::renderer {

std::expected<platform::values::OwnText, Error> Formatter::FormatObject(std::string_view format) const {
  std::expected<std::string, Error> text = std::unexpected(Error("no format"));
  if (format == "json") {
    text = ToJSON();
  } else if (format == "yaml") {
    text = ToYAML();
  } else if (format == "table") {
    text = ToTable();
  } else if (format == "csv") {
    text = ToCSV();
  } else {
    // An unknown name gets the same "unsupported format=<name>" failure that Supports gives.
    return std::unexpected(Supports(format).error());
  }
  // The format's layout, every value from outside escaped as the format asks.
  if (!text) return std::unexpected(std::move(text.error()));
  return platform::values::OwnText{std::move(*text)};
}

std::expected<void, Error> Formatter::Supports(std::string_view format) {
  if (format == "json" || format == "yaml" || format == "table" || format == "csv") return {};
  return std::unexpected(Errorf("unsupported format=%s", format));
}

std::expected<std::string, Error> Formatter::ToJSON() const {
  auto text = EncodeJSON(object_);
  if (!text) return std::unexpected(Errorf("%s", text.error()));
  return std::move(*text);
}

std::expected<std::string, Error> Formatter::ToYAML() const {
  return EncodeYAML(object_);
}

std::expected<std::string, Error> Formatter::ToTable() const {
  auto text = WriteTable(object_, "table");
  if (!text) return std::unexpected(Errorf("%s", text.error()));
  // Only the table text is aligned; CSV keeps its cells as written.
  return AlignColumns(*text);
}

std::expected<std::string, Error> Formatter::ToCSV() const {
  auto text = WriteTable(object_, "csv");
  if (!text) return std::unexpected(Errorf("%s", text.error()));
  return std::move(*text);
}

}  // namespace quorva::util::renderer

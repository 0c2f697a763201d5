#include "quorva/util/renderer/formatter.h"

#include "quorva/util/renderer/json.h"
#include "quorva/util/renderer/table.h"
#include "quorva/util/renderer/yaml.h"

namespace quorva::util::renderer {

std::expected<std::string, Error> Formatter::FormatObject(std::string_view format) const {
  if (format == "json") return ToJSON();
  if (format == "yaml") return ToYAML();
  if (format == "table") return ToTable();
  if (format == "csv") return ToCSV();
  return std::unexpected(Supports(format).error());
}

std::expected<void, Error> Formatter::Supports(std::string_view format) {
  if (format == "json" || format == "yaml" || format == "table" || format == "csv") return {};
  return std::unexpected(Error("unsupported format=" + std::string(format)));
}

std::expected<std::string, Error> Formatter::ToJSON() const {
  auto text = EncodeJSON(object_);
  if (!text) return std::unexpected(Error(text.error()));
  return std::move(*text);
}

std::expected<std::string, Error> Formatter::ToYAML() const {
  return EncodeYAML(object_);
}

std::expected<std::string, Error> Formatter::ToTable() const {
  auto text = WriteTable(object_, "table");
  if (!text) return std::unexpected(Error(text.error()));
  return AlignColumns(*text);
}

std::expected<std::string, Error> Formatter::ToCSV() const {
  auto text = WriteTable(object_, "csv");
  if (!text) return std::unexpected(Error(text.error()));
  return std::move(*text);
}

}  // namespace quorva::util::renderer

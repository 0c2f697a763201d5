#pragma once
// The Formatter: one object (an output record, a list of them, or a map of texts) as JSON, YAML,
// an aligned table or CSV.
//
// An output record is a plain struct that exposes itself as a generic record (see
// platform/values/schema.h) whose fields carry up to four names as tags:
//   yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"CloudID"
// JSON and YAML use their tag ("-" leaves the field out, ",omitempty" an empty value as fields.h
// says by the field's kind, ",omitzero" a date-time never set; a field without a yaml tag goes under
// its name in lower case, one without a json tag under its name). Tables and CSV title a column
// with their own tag, else the json name up to its first comma, else the field's name; a title "-"
// leaves the column out.

#include <expected>
#include <string>
#include <string_view>

#include "platform/values/convert.h"
#include "platform/values/value.h"
#include "quorva/errors/error.h"

namespace quorva::util::renderer {

class Formatter {
 public:
  void LoadObject(platform::values::Value object) { object_ = std::move(object); }
  template <class T>
  void LoadObject(const T& object) {
    object_ = platform::values::From(object);
  }

  // "json", "yaml", "table" or "csv", exactly; anything else fails with "unsupported format=<name>".
  // The text is the program's own: its layout, with the values from outside escaped as the format asks.
  std::expected<platform::values::OwnText, Error> FormatObject(std::string_view format) const;
  // Whether FormatObject knows the format: its failure for an unknown one, nothing formatted.
  static std::expected<void, Error> Supports(std::string_view format);

  std::expected<std::string, Error> ToJSON() const;   // no final line end
  std::expected<std::string, Error> ToYAML() const;   // ends with a line end
  std::expected<std::string, Error> ToTable() const;  // every line ends with its last column's padding
  std::expected<std::string, Error> ToCSV() const;

 private:
  platform::values::Value object_;
};

}  // namespace quorva::util::renderer

#include "quorva/util/renderer/yaml.h"

#include <utility>
#include <vector>

#include "platform/values/datetime.h"
#include "platform/values/float_text.h"
#include "quorva/util/renderer/fields.h"

namespace quorva::util::renderer {

namespace {

using platform::values::Kind;
using platform::values::Value;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A record whose fields are all empty counts as empty for omitempty.
bool IsZero(const Value& v) {
  if (v.kind() != Kind::Record) return IsEmptyValue(v);
  for (const Value& f : v.AsRecord().values)
    if (!IsZero(f)) return false;
  return true;
}

using Entries = std::vector<std::pair<std::string, const Value*>>;

// The key/value pairs of a record (by yaml name) or a map.
Entries EntriesOf(const Value& v) {
  Entries out;
  if (v.kind() == Kind::Map) {
    for (const auto& [k, val] : v.AsMap()) out.emplace_back(k, &val);
    return out;
  }
  const auto& r = v.AsRecord();
  for (size_t i = 0; i < r.values.size(); ++i) {
    const auto& field = r.type->fields[i];
    EncoderName tag = ParseEncoderTag(field.Tag("yaml"));
    if (tag.skip || (tag.omitEmpty && IsZero(r.values[i]))) continue;
    out.emplace_back(tag.name.empty() ? Lower(field.name) : std::string(tag.name), &r.values[i]);
  }
  return out;
}

bool IsMapping(const Value& v) { return v.kind() == Kind::Record || v.kind() == Kind::Map; }

class Encoder {
 public:
  std::string Run(const Value& v) {
    if (IsMapping(v)) {
      Entries entries = EntriesOf(v);
      if (entries.empty()) out_ += "{}\n";
      else Mapping(entries, 0, false);
    } else if (v.kind() == Kind::List) {
      if (v.AsList().empty()) out_ += "[]\n";
      else Sequence(v.AsList(), 0, false);
    } else {
      out_ += Scalar(v, 2);
      out_ += '\n';
    }
    return std::move(out_);
  }

 private:
  std::string Scalar(const Value& v, int contentIndent) {
    switch (v.kind()) {
      case Kind::Null: return "null";
      case Kind::Bool: return v.AsBool() ? "true" : "false";
      case Kind::Int: return std::to_string(v.AsInt());
      case Kind::Float: {
        std::string f = platform::values::ShortestFloat(v.AsFloat());
        if (f == "+Inf") return ".inf";
        if (f == "-Inf") return "-.inf";
        if (f == "NaN") return ".nan";
        return f;
      }
      case Kind::Text: return YAMLText(v.AsText(), contentIndent);
      case Kind::DateTime: return YAMLText(platform::values::FormatDateTime(v.AsDateTime()), contentIndent);
      default: return {};
    }
  }

  // Entries at `indent`; the first one goes on the current line when `inlineFirst`.
  void Mapping(const Entries& entries, int indent, bool inlineFirst) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i > 0 || !inlineFirst) out_.append(static_cast<size_t>(indent), ' ');
      out_ += YAMLText(entries[i].first, 0, true);
      out_ += ':';
      AfterKey(*entries[i].second, indent);
    }
  }

  void AfterKey(const Value& v, int indent) {
    if (IsMapping(v)) {
      Entries entries = EntriesOf(v);
      if (entries.empty()) {
        out_ += " {}\n";
      } else {
        out_ += '\n';
        Mapping(entries, indent + 2, false);
      }
    } else if (v.kind() == Kind::List) {
      if (v.AsList().empty()) {
        out_ += " []\n";
      } else {
        out_ += '\n';
        Sequence(v.AsList(), indent, false);  // items at the key's own indentation
      }
    } else {
      out_ += ' ';
      out_ += Scalar(v, indent + 2);
      out_ += '\n';
    }
  }

  void Sequence(const platform::values::List& items, int indent, bool inlineFirst) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0 || !inlineFirst) out_.append(static_cast<size_t>(indent), ' ');
      out_ += '-';
      Item(items[i], indent);
    }
  }

  void Item(const Value& v, int indent) {
    if (IsMapping(v)) {
      Entries entries = EntriesOf(v);
      if (entries.empty()) {
        out_ += " {}\n";
      } else {
        out_ += ' ';
        Mapping(entries, indent + 2, true);
      }
    } else if (v.kind() == Kind::List) {
      if (v.AsList().empty()) {
        out_ += " []\n";
      } else {
        out_ += ' ';
        Sequence(v.AsList(), indent + 2, true);
      }
    } else {
      out_ += ' ';
      out_ += Scalar(v, indent + 2);
      out_ += '\n';
    }
  }

  std::string out_;
};

}  // namespace

std::string EncodeYAML(const Value& v) { return Encoder().Run(v); }

}  // namespace quorva::util::renderer

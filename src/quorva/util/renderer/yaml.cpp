/*
 * Writes a generic value as block-style YAML by mutual recursion: Mapping writes each key and
 * calls AfterKey, Sequence writes each "-" and calls Item, and both descend into nested records,
 * maps and lists, while scalars go through AppendYAMLText. EntriesOf turns a record or map into
 * key/value pairs, dropping record fields that LeavesOut rejects. Keys are rendered once, per
 * record type in keys_ and per map key in mapKeys_, and Entries hold views into those stores.
 */
#include "quorva/util/renderer/yaml.h"

#include <deque>
#include <unordered_map>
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

// The key of a record field, written once per record type.
struct FieldKey {
  std::string text;  // the key as written, with its colon
  EncoderName tag;
};

// Keys as written (with their colons) and the values under them.
using Entries = std::vector<std::pair<std::string_view, const Value*>>;

bool IsMapping(const Value& v) {
  return v.kind() == Kind::Record || v.kind() == Kind::Map;
}

class YamlEncoder {
 public:
  std::string Run(const Value& v) {
    out_.reserve(RoughSize(v));
    // An empty top-level mapping or list is written as {} or [] on its own line.
    if (IsMapping(v)) {
      Entries entries = EntriesOf(v);
      if (entries.empty())
        out_ += "{}\n";
      else
        Mapping(entries, 0, false);
    } else if (v.kind() == Kind::List) {
      if (v.AsList().empty())
        out_ += "[]\n";
      else
        Sequence(v.AsList(), 0, false);
    } else {
      // A top-level scalar indents a literal block by 2, then gets the final line end.
      Scalar(v, 2);
      out_ += '\n';
    }
    return std::move(out_);
  }

 private:
  void Scalar(const Value& v, int contentIndent) {
    switch (v.kind()) {
      case Kind::Null:
        out_ += "null";
        return;
      case Kind::Bool:
        out_ += v.AsBool() ? "true" : "false";
        return;
      case Kind::Int:
        out_ += std::to_string(v.AsInt());
        return;
      case Kind::Float: {
        if (const std::string* written = v.WrittenForm()) {  // a number from outside, as it came
          out_ += *written;
          return;
        }
        std::string f = platform::values::ShortestFloat(v.AsFloat());
        out_ += f == "+Inf" ? ".inf" : f == "-Inf" ? "-.inf" : f == "NaN" ? ".nan" : f;
        return;
      }
      case Kind::Text:
        AppendYAMLText(out_, v.AsText(), contentIndent);
        return;
      case Kind::DateTime:
        AppendYAMLText(out_, platform::values::FormatDateTime(v.AsDateTime()), contentIndent);
        return;
      default:
        return;
    }
  }

  // The key/value pairs of a record (by yaml name) or a map.
  Entries EntriesOf(const Value& v) {
    Entries out;
    if (v.kind() == Kind::Map) {
      for (const auto& [k, val] : v.AsMap()) {
        // A deque keeps earlier strings at their addresses when one is added, so the views in
        // Entries stay valid; keys are rendered with isKey, so they never use literal style.
        mapKeys_.push_back(YAMLText(k, 0, true) + ":");
        out.emplace_back(mapKeys_.back(), &val);
      }
      return out;
    }
    const auto& r = v.AsRecord();
    // Entries of an unordered_map keep their address when others are inserted, so the returned
    // reference and views into it last the whole run.
    const std::vector<FieldKey>& keys = KeysOf(*r.type);
    out.reserve(keys.size());
    for (size_t i = 0; i < r.values.size(); ++i) {
      // The key list runs parallel to the type's fields, so keys[i] belongs to values[i].
      if (LeavesOut(keys[i].tag, r.type->fields[i], r.values[i], Syntax::YAML)) continue;
      out.emplace_back(keys[i].text, &r.values[i]);
    }
    return out;
  }

  const std::vector<FieldKey>& KeysOf(const platform::values::RecordType& type) {
    auto it = keys_.find(&type);
    if (it != keys_.end()) return it->second;
    std::vector<FieldKey> keys;
    for (const auto& field : type.fields) {
      EncoderName tag = ParseEncoderTag(field.Tag("yaml"));
      std::string name = tag.name.empty() ? Lower(field.name) : std::string(tag.name);
      keys.push_back({YAMLText(name, 0, true) + ":", tag});
    }
    return keys_.emplace(&type, std::move(keys)).first->second;
  }

  // Entries at `indent`; the first one goes on the current line when `inlineFirst`.
  void Mapping(const Entries& entries, int indent, bool inlineFirst) {
    for (size_t i = 0; i < entries.size(); ++i) {
      // With inlineFirst the first entry follows the "- " already on the line, and only later
      // entries are indented.
      if (i > 0 || !inlineFirst) out_.append(static_cast<size_t>(indent), ' ');
      out_ += entries[i].first;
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
        // A nested mapping goes on the next lines two spaces deeper: "spec:\n  id: 1".
        Mapping(entries, indent + 2, false);
      }
    } else if (v.kind() == Kind::List) {
      if (v.AsList().empty()) {
        out_ += " []\n";
      } else {
        out_ += '\n';
        // Example at indentation 0: "tags:\n- a\n- b".
        Sequence(v.AsList(), indent, false);  // items at the key's own indentation
      }
    } else {
      out_ += ' ';
      // A multi-line text's literal block is indented two past its key.
      Scalar(v, indent + 2);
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
        // A record in a list starts on the dash's line, its later keys aligned under the first: "-
        // name: a\n  id: 1".
        Mapping(entries, indent + 2, true);
      }
    } else if (v.kind() == Kind::List) {
      if (v.AsList().empty()) {
        out_ += " []\n";
      } else {
        out_ += ' ';
        // A list in a list nests on one line: "- - a\n  - b".
        Sequence(v.AsList(), indent + 2, true);
      }
    } else {
      out_ += ' ';
      Scalar(v, indent + 2);
      out_ += '\n';
    }
  }

  std::string out_;
  std::unordered_map<const platform::values::RecordType*, std::vector<FieldKey>> keys_;
  std::deque<std::string> mapKeys_;  // written keys of maps, alive until the end
};

}  // namespace

std::string EncodeYAML(const Value& v) {
  return YamlEncoder().Run(v);
}

}  // namespace quorva::util::renderer

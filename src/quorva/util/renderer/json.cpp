/*
 * Writes a generic value as indented JSON by a recursive walk. Write picks the form for each kind,
 * Member opens an object with "{" or adds "," before each key, and Close ends it. A number JSON
 * cannot hold is written as null and its message kept in error_, so the walk still finishes, but
 * Run then returns that failure instead of the text. Record fields are filtered with LeavesOut and
 * named by their json tag.
 */
#include "quorva/util/renderer/json.h"

#include <cstdio>

#include "platform/values/datetime.h"
#include "platform/values/float_text.h"
#include "platform/values/json_text.h"
#include "platform/values/quote.h"
#include "quorva/util/renderer/fields.h"

namespace quorva::util::renderer {

namespace {

using platform::values::Kind;
using platform::values::Value;

void Quoted(std::string& out, std::string_view s) {
  platform::values::AppendJSONString(out, s, true);
}

class JsonEncoder {
 public:
  std::expected<std::string, std::string> Run(const Value& v) {
    // Reserves a quarter above the rough size, e.g. 400 bytes for a rough size of 320.
    out_.reserve(RoughSize(v) * 5 / 4);
    Write(v, 0);
    if (!error_.empty()) return std::unexpected(error_);
    return std::move(out_);
  }

 private:
  // Each level indents two spaces, so level 3 starts the line with six.
  void Newline(int level) {
    out_ += '\n';
    out_.append(static_cast<size_t>(level) * 2, ' ');
  }

  void Write(const Value& v, int level) {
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
        // A float that keeps its written form is copied as it came, so its text is not
        // reformatted.
        if (const std::string* written = v.WrittenForm()) {  // a number from outside, as it came
          out_ += *written;
          return;
        }
        std::string f = platform::values::JSONFloat(v.AsFloat());
        // JSONFloat gives an empty text for a value JSON cannot hold; only the first such value
        // sets the message, and null keeps the output well formed while the walk goes on.
        if (f.empty()) {
          if (error_.empty())
            error_ = "json: unsupported value: " + platform::values::ShortestFloat(v.AsFloat());
          out_ += "null";
        }
        out_ += f;
        return;
      }
      case Kind::Text:
        Quoted(out_, v.AsText());
        return;
      case Kind::DateTime:
        Quoted(out_, platform::values::FormatDateTime(v.AsDateTime()));
        return;
      case Kind::List: {
        // A nil list prints null, an empty one [].
        if (v.IsNil()) {
          out_ += "null";
          return;
        }
        const auto& items = v.AsList();
        if (items.empty()) {
          out_ += "[]";
          return;
        }
        out_ += '[';
        // A comma comes before every item but the first, so [a, b] at level 0 becomes "[\n  a,\n
        // b\n]".
        for (size_t i = 0; i < items.size(); ++i) {
          if (i) out_ += ',';
          Newline(level + 1);
          Write(items[i], level + 1);
        }
        Newline(level);
        out_ += ']';
        return;
      }
      case Kind::Map: {
        if (v.IsNil()) {
          out_ += "null";
          return;
        }
        bool any = false;
        // Entries are written in the order the map yields them; a nil map prints null above.
        for (const auto& [key, value] : v.AsMap()) Member(key, value, level, any);
        Close(any, level);
        return;
      }
      case Kind::Record: {
        const auto& r = v.AsRecord();
        bool any = false;
        for (size_t i = 0; i < r.values.size(); ++i) {
          const auto& field = r.type->fields[i];
          EncoderName tag = ParseEncoderTag(field.Tag("json"));
          if (LeavesOut(tag, field, r.values[i], Syntax::JSON)) continue;
          // An empty tag name falls back to the field's own name, unchanged in case.
          Member(tag.name.empty() ? std::string_view(field.name) : tag.name, r.values[i], level, any);
        }
        Close(any, level);
        return;
      }
    }
  }

  void Member(std::string_view key, const Value& value, int level, bool& any) {
    // any starts false for each object, so the first member opens it with "{" and later ones add
    // ",".
    out_ += any ? "," : "{";
    any = true;
    Newline(level + 1);
    Quoted(out_, key);
    out_ += ": ";
    Write(value, level + 1);
  }

  void Close(bool any, int level) {
    // An object with no members, such as a record whose every field is left out, is written as {}
    // on one line.
    if (!any) {
      out_ += "{}";
      return;
    }
    Newline(level);
    out_ += '}';
  }

  std::string out_;
  std::string error_;
};

}  // namespace

std::expected<std::string, std::string> EncodeJSON(const Value& v) {
  return JsonEncoder().Run(v);
}

}  // namespace quorva::util::renderer

// libFuzzer round-trip target for the YAML output: a value tree built from the input is written by
// the renderer and parsed by yaml-cpp, which must give back the same texts (invalid UTF-8 as U+FFFD),
// numbers, booleans and nulls. A text written without quotes must not read as a number, a boolean,
// a date or null, neither to yaml-cpp nor by the patterns of YAML 1.1 and 1.2.

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "utf8.h"
#include "value_tree.h"

namespace {

using platform::values::Kind;
using platform::values::Value;

// Plain scalars that YAML 1.1 or 1.2 resolves to something other than a text, by their pattern
// alone: a reader that matches a date it cannot make (2024-05-89) refuses the document, and one
// with unbounded integers takes an integer of any length for a number.
bool ResolvesAsNonText(const std::string& s) {
  static const std::regex patterns(
      // null
      "~|null|Null|NULL|"
      // booleans
      "y|Y|yes|Yes|YES|n|N|no|No|NO|true|True|TRUE|false|False|FALSE|on|On|ON|off|Off|OFF|"
      // integers in bases 2, 8 and 16, decimal and sexagesimal integers
      "[-+]?0b[01_]+|[-+]?0[0-7_]+|[-+]?0o[0-7]+|[-+]?0x[0-9a-fA-F_]+|"
      "[-+]?[0-9][0-9_]*|[-+]?[1-9][0-9_]*(:[0-5]?[0-9])+|"
      // floats, sexagesimal floats, infinities, not-a-number
      "[-+]?[0-9][0-9_]*(\\.[0-9_]*)?([eE][-+]?[0-9]+)?|[-+]?\\.[0-9][0-9_]*([eE][-+]?[0-9]+)?|"
      "[-+]?([0-9][0-9_]*)?\\.[0-9_]*([eE][-+][0-9]+)?|"
      "[-+]?[0-9][0-9_]*(:[0-5]?[0-9])+\\.[0-9_]*|[-+]?\\.(inf|Inf|INF)|\\.(nan|NaN|NAN)|"
      // dates and times
      "[0-9]{4}-[0-9]{2}-[0-9]{2}|"
      "[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}([Tt]|[ \\t]+)[0-9]{1,2}:[0-9]{2}:[0-9]{2}(\\.[0-9]*)?"
      "([ \\t]*(Z|[-+][0-9]{1,2}(:[0-9]{2})?))?",
      std::regex::optimize);
  return s.empty() || std::regex_match(s, patterns);
}

bool IsPlain(const YAML::Node& n) {
  return n.Tag() == "?";
}

// A scalar's text. yaml-cpp 0.7 decodes the escapes \N and \_ (U+0085, U+00A0) to one Latin-1 byte
// each; the writers give nothing but valid UTF-8, so such a byte is read as that code point.
std::string TextOf(const YAML::Node& n) {
  const std::string& s = n.Scalar();
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (std::size_t len = fuzz::SequenceLength(s, i)) {
      out.append(s, i, len);
      i += len;
      continue;
    }
    auto byte = static_cast<unsigned char>(s[i++]);
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
  }
  return out;
}

bool SameText(const YAML::Node& n, const std::string& text) {
  if (!n.IsScalar() || TextOf(n) != fuzz::ValidUTF8(text)) return false;
  if (!IsPlain(n)) return true;
  bool b;
  long long i;
  double d;
  return !YAML::convert<bool>::decode(n, b) && !YAML::convert<long long>::decode(n, i) &&
         !YAML::convert<double>::decode(n, d) && !ResolvesAsNonText(n.Scalar());
}

template <class T>
bool Decodes(const YAML::Node& n, T& out) {
  return n.IsScalar() && IsPlain(n) && YAML::convert<T>::decode(n, out);
}

bool Same(const YAML::Node& n, const Value& v);

// The pairs of a mapping in order: their keys as texts, their values.
bool SamePairs(const YAML::Node& n, const fuzz::Members& pairs) {
  if (!n.IsMap() || n.size() != pairs.size()) return false;
  std::size_t i = 0;
  for (auto it = n.begin(); it != n.end(); ++it, ++i) {
    if (!SameText(it->first, pairs[i].first) || !Same(it->second, *pairs[i].second)) return false;
  }
  return true;
}

bool Same(const YAML::Node& n, const Value& v) {
  switch (v.kind()) {
    case Kind::Null:
      return n.IsNull();
    case Kind::Bool: {
      bool b;
      return Decodes(n, b) && b == v.AsBool();
    }
    case Kind::Int: {
      long long i;
      return Decodes(n, i) && i == v.AsInt();
    }
    case Kind::Float: {
      double d;
      return Decodes(n, d) && (d == v.AsFloat() || (std::isnan(d) && std::isnan(v.AsFloat())));
    }
    case Kind::Text:
      return SameText(n, v.AsText());
    case Kind::List: {
      if (!n.IsSequence() || n.size() != v.AsList().size()) return false;
      for (std::size_t i = 0; i < n.size(); ++i)
        if (!Same(n[i], v.AsList()[i])) return false;
      return true;
    }
    case Kind::Map:
    case Kind::Record:
      return SamePairs(n, fuzz::MembersOf(v, &fuzz::RowField::yaml));
    default:
      return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto [tree, text] = fuzz::Render(data, size, "yaml");
  if (!text) __builtin_trap();
  YAML::Node parsed;
  try {
    parsed = YAML::Load(*text);
  } catch (const YAML::Exception&) {
    __builtin_trap();
  }
  if (!Same(parsed, tree)) __builtin_trap();
  return 0;
}

/*
 * Turns a format and a span of generic values into text using printf-style verbs. Sprintf scans
 * the format and parses each directive's flags, width, precision and verb into a Spec. It then
 * takes the next argument and hands both to a Printer, which dispatches on the value's kind and
 * recurses through lists, maps and records, padding each leaf with Pad. The Printer tracks a
 * nesting depth and a per-argument one-line flag, set by nextArg before each argument; together
 * they decide whether a text's control characters are escaped. Secret record fields are masked
 * unless Blank, and wrong verbs, missing arguments and leftover arguments are written inline into
 * the output.
 */
#include "platform/values/sprintf.h"

#include <cmath>
#include <string>

#include "platform/values/controls.h"
#include "platform/values/float_text.h"
#include "platform/values/quote.h"

namespace platform::values {

namespace {

// One directive's settings; width and prec stay -1 when absent. plusV and sharpV carry + and # for
// %v only, because Sprintf clears plus and sharp once it copies them there, so the number paths
// never read them as sign flags.
struct Spec {
  bool minus = false, plus = false, sharp = false, space = false, zero = false;
  bool plusV = false, sharpV = false;
  int width = -1, prec = -1;
  char verb = 'v';
};

// Ceiling for the digits ReadNumber reads, so a width written as 99999999 stops at 65536 and Pad
// never appends more fill than that.
constexpr int kMaxWidth = 1 << 16;

// Counts code points by counting bytes that are not UTF-8 continuation bytes (10xxxxxx), so a
// two-byte character counts once and each stray non-continuation byte counts as one.
size_t RuneCount(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Pads a leaf to the width; numbers put zeros after their sign.
void Pad(std::string& out, std::string_view s, const Spec& spec, bool numeric) {
  size_t n = RuneCount(s);
  // No width, or the text already fills it: written as is, never truncated.
  if (spec.width < 0 || static_cast<size_t>(spec.width) <= n) {
    out += s;
    return;
  }
  size_t fill = static_cast<size_t>(spec.width) - n;
  if (spec.minus) {
    out += s;
    out.append(fill, ' ');
  } else if (spec.zero) {
    // Example: "-42" at width 6 with the 0 flag gives "-00042", since signLen 1 keeps the minus in
    // front of the 3 zeros. A non-numeric leaf gets signLen 0, so the zeros go before everything.
    size_t signLen = numeric && !s.empty() && (s[0] == '-' || s[0] == '+' || s[0] == ' ') ? 1 : 0;
    out += s.substr(0, signLen);
    out.append(fill, '0');
    out += s.substr(signLen);
  } else {
    out.append(fill, ' ');
    out += s;
  }
}

// Element type for %T of a list or map: the shared name when every element has the same one,
// otherwise interface {}. Empty input and all-null elements also give interface {}, so [1 2] is
// []int64 and [1 "a"] is []interface {}.
std::string CommonTypeName(const Value* begin, const Value* end) {
  if (begin == end) return "interface {}";
  std::string first = TypeName(*begin);
  for (const Value* p = begin + 1; p != end; ++p)
    if (TypeName(*p) != first) return "interface {}";
  return first == "<nil>" ? "interface {}" : first;
}

// A secret that holds nothing gives nothing away.
bool Blank(const Value& v) {
  // Null, a nil list or map, and an empty text print as they are. Any other value, including a
  // non-nil empty list, is masked.
  return v.IsNil() || (v.kind() == Kind::Text && v.AsText().empty());
}

// Writes into a caller-owned string, which must outlive the Printer. mask_ decides whether secret
// fields show the mask.
class Printer {
 public:
  explicit Printer(std::string& out, bool mask = true) : out_(out), mask_(mask) {}

  // Whether the texts of the argument printed next go on one line (outside a list, map or record).
  void ArgumentOnOneLine(bool oneLine) { argOnOneLine_ = oneLine; }

  // Each leaf checks its own verbs and falls back to BadVerb. depth_ rises only around containers,
  // so a text passed directly as an argument sees depth 0 and follows argOnOneLine_ alone.
  void Print(const Value& v, const Spec& spec) {
    switch (v.kind()) {
      case Kind::Null:
        if (spec.verb == 'v')
          Pad(out_, "<nil>", spec, false);
        else
          BadVerb(v, spec);
        return;
      case Kind::Bool:
        if (spec.verb == 'v' || spec.verb == 't')
          Pad(out_, v.AsBool() ? "true" : "false", spec, false);
        else
          BadVerb(v, spec);
        return;
      case Kind::Int:
        Integer(v, spec);
        return;
      case Kind::Float:
        Float(v, spec);
        return;
      case Kind::Text:
        Text(v, v.AsText(), spec);
        return;
      case Kind::DateTime:
        // A date-time goes through the text path, so it accepts %v, %s and %q and is padded and
        // truncated like a text.
        Text(v, FormatDateTime(v.AsDateTime()), spec);
        return;
      case Kind::List:
        ++depth_;
        ListOf(v, spec);
        --depth_;
        return;
      case Kind::Map:
        ++depth_;
        MapOf(v, spec);
        --depth_;
        return;
      case Kind::Record:
        ++depth_;
        RecordOf(v, spec);
        --depth_;
        return;
    }
  }

  // Writes e.g. %!d(string=abc). The value is printed with a default Spec, whose verb v every kind
  // accepts, so this does not re-enter BadVerb. Null gives the verb with (<nil>) and no type.
  void BadVerb(const Value& v, const Spec& spec) {
    out_ += "%!";
    out_ += spec.verb;
    out_ += '(';
    if (v.IsNull()) {
      out_ += "<nil>";
    } else {
      out_ += TypeName(v);
      out_ += '=';
      Print(v, Spec{});
    }
    out_ += ')';
  }

 private:
  // %q prints the integer as a character literal, and %#v as plain decimal, with zeros still
  // allowed after the sign. Apart from those, only v and d are accepted.
  void Integer(const Value& v, const Spec& spec) {
    int64_t i = v.AsInt();
    if (spec.verb == 'q') {
      Pad(out_, QuoteRune(i), spec, false);
      return;
    }
    if (spec.verb == 'v' && spec.sharpV) {
      Pad(out_, std::to_string(i), spec, true);
      return;
    }
    if (spec.verb != 'v' && spec.verb != 'd') {
      BadVerb(v, spec);
      return;
    }
    bool neg = i < 0;
    // The sign is stripped before precision padding so zeros go between sign and digits: -5 with
    // %.3d gives 005, then -005. A precision disables the 0 flag, and %.0d of zero prints no
    // digits.
    std::string digits = neg ? std::to_string(i).substr(1) : std::to_string(i);
    Spec s = spec;
    if (spec.prec >= 0) {
      s.zero = false;
      if (spec.prec == 0 && i == 0) digits.clear();
      if (digits.size() < static_cast<size_t>(spec.prec))
        digits.insert(0, static_cast<size_t>(spec.prec) - digits.size(), '0');
    }
    // The sign is chosen as minus first, then + from the plus flag, then a space from the space
    // flag.
    std::string text = neg ? "-" : (spec.plus ? "+" : (spec.space ? " " : ""));
    text += digits;
    Pad(out_, text, s, true);
  }

  void Float(const Value& v, const Spec& spec) {
    double f = v.AsFloat();
    std::string text;
    switch (spec.verb) {
      case 'v':
        // %v prefers the number's written text, so a 1.0 read from input prints 1.0 rather than 1.
        // g and G without a precision pass -1 on, while the others default to 6.
        text = v.WrittenForm() ? *v.WrittenForm() : ShortestFloat(f);
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
        text =
            FormatFloat(f, spec.verb, spec.prec < 0 && spec.verb != 'g' && spec.verb != 'G' ? 6 : spec.prec);
        break;
      default:
        BadVerb(v, spec);
        return;
    }
    // Sign flags apply to every verb but %v, whose plus became plusV, and only when the text
    // carries no sign yet.
    if (spec.verb != 'v' && text[0] != '-' && text[0] != '+') {
      if (spec.plus)
        text.insert(0, 1, '+');
      else if (spec.space)
        text.insert(0, 1, ' ');
    }
    Spec s = spec;
    // Infinity and NaN are padded with spaces, never zeros.
    if (!std::isfinite(f)) s.zero = false;
    Pad(out_, text, s, true);
  }

  void Text(const Value& v, const std::string& text, const Spec& spec) {
    // Values (a record's fields, a name from the service) print on one line: their control characters
    // are escaped, so that none starts a line or acts on a terminal. A quoted text escapes them itself,
    // from the text as it is.
    if (spec.verb == 'q' || (spec.verb == 'v' && spec.sharpV)) {
      Pad(out_, Quote(text), spec, false);
      return;
    }
    // EscapeControls runs only when HasControls finds something, so plain texts are not copied. An
    // empty escaped string therefore means the original is used.
    const bool oneLine = depth_ > 0 || argOnOneLine_;
    const std::string escaped = oneLine && HasControls(text) ? EscapeControls(text) : std::string();
    const std::string& s = escaped.empty() ? text : escaped;
    switch (spec.verb) {
      case 'v':
      case 's': {
        // Precision truncates by code points after escaping, so an escaped control counts as the
        // characters of its escape. An invalid byte counts as one, since DecodeUTF8 gives it
        // length 1.
        if (spec.prec >= 0) {
          size_t end = 0, runes = 0;
          while (end < s.size() && runes < static_cast<size_t>(spec.prec)) {
            size_t len;
            DecodeUTF8(s, end, len);
            end += len;
            ++runes;
          }
          Pad(out_, std::string_view(s).substr(0, end), spec, false);
        } else {
          Pad(out_, s, spec, false);
        }
        return;
      }
      default:
        BadVerb(v, spec);
        return;
    }
  }

  // %#v writes the type name and comma-separated braces, and a nil list as its type name followed
  // by (nil). The plain form uses spaces in brackets, where nil and empty both print [].
  void ListOf(const Value& v, const Spec& spec) {
    const List& items = v.AsList();
    if (spec.sharpV) {
      out_ += TypeName(v);
      if (v.IsNil()) {
        out_ += "(nil)";
        return;
      }
      out_ += '{';
      for (size_t i = 0; i < items.size(); ++i) {
        if (i) out_ += ", ";
        Print(items[i], spec);
      }
      out_ += '}';
      return;
    }
    out_ += '[';
    for (size_t i = 0; i < items.size(); ++i) {
      if (i) out_ += ' ';
      Print(items[i], spec);
    }
    out_ += ']';
  }

  // Keys are printed as text values with the same spec, so %q quotes keys as well as values and
  // keys get the one-line escaping. Entries come out in the map's stored key order.
  void MapOf(const Value& v, const Spec& spec) {
    const Map& entries = v.AsMap();
    if (spec.sharpV) {
      out_ += TypeName(v);
      if (v.IsNil()) {
        out_ += "(nil)";
        return;
      }
      out_ += '{';
      for (size_t i = 0; i < entries.size(); ++i) {
        if (i) out_ += ", ";
        Print(Value::Text(entries[i].first), spec);
        out_ += ':';
        Print(entries[i].second, spec);
      }
      out_ += '}';
      return;
    }
    out_ += "map[";
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i) out_ += ' ';
      Print(Value::Text(entries[i].first), spec);
      out_ += ':';
      Print(entries[i].second, spec);
    }
    out_ += ']';
  }

  // Field names come from the record's type under %+v and %#v. A value with no FieldInfo (no type)
  // prints without a name and is never masked.
  void RecordOf(const Value& v, const Spec& spec) {
    const Record& r = v.AsRecord();
    if (spec.sharpV) out_ += TypeName(v);
    out_ += '{';
    for (size_t i = 0; i < r.values.size(); ++i) {
      if (i) out_ += spec.sharpV ? ", " : " ";
      const FieldInfo* info = r.type && i < r.type->fields.size() ? &r.type->fields[i] : nullptr;
      if (info && (spec.plusV || spec.sharpV)) {
        out_ += info->name;
        out_ += ':';
      }
      // Masking needs mask_, a secret field and a non-blank value. Under %#v the mask is quoted,
      // keeping the output source-like.
      if (mask_ && info && info->secret && !Blank(r.values[i]))
        out_ += spec.sharpV ? Quote(kSecretMask) : std::string(kSecretMask);
      else
        Print(r.values[i], spec);
    }
    out_ += '}';
  }

  std::string& out_;
  bool mask_;
  int depth_ = 0;  // how many lists, maps and records the value being printed is inside
  // Set by nextArg before each argument; true unless the argument is marked as the program's own
  // text.
  bool argOnOneLine_ = false;
};

// Reads a number at format[i]; caps it so that no width can exhaust memory.
int ReadNumber(std::string_view format, size_t& i) {
  int n = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    // Capping inside the loop keeps n from overflowing on long digit runs: at the cap, n*10+9 is
    // at most 655369 before it is capped again.
    n = n * 10 + (format[i] - '0');
    if (n > kMaxWidth) n = kMaxWidth;
    ++i;
  }
  return n;
}

}  // namespace

// A map's values are copied out so CommonTypeName can scan them as one array. A record without a
// type or with an empty name is struct {}.
std::string TypeName(const Value& v) {
  switch (v.kind()) {
    case Kind::Null:
      return "<nil>";
    case Kind::Bool:
      return "bool";
    case Kind::Int:
      return "int64";
    case Kind::Float:
      return "float64";
    case Kind::Text:
      return "string";
    case Kind::DateTime:
      return "DateTime";
    case Kind::List: {
      const List& l = v.AsList();
      return "[]" + CommonTypeName(l.data(), l.data() + l.size());
    }
    case Kind::Map: {
      std::vector<Value> values;
      for (const auto& e : v.AsMap()) values.push_back(e.second);
      return "map[string]" + CommonTypeName(values.data(), values.data() + values.size());
    }
    case Kind::Record: {
      const Record& r = v.AsRecord();
      return r.type && !r.type->name.empty() ? r.type->name : "struct {}";
    }
  }
  // Every Kind returns inside the switch; this only gives the function a value on every path.
  return "?";
}

// Prints as %v at depth 0 with argOnOneLine_ false, so a top-level text keeps its line breaks
// while texts inside containers are escaped.
std::string ToText(const Value& v, bool maskSecrets) {
  std::string out;
  Printer(out, maskSecrets).Print(v, Spec{});
  return out;
}

std::string Sprintf(std::string_view format, std::span<const Value> args, std::uint64_t ownArgs) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  Printer printer(out, true);
  // Arguments past the 64 that ownArgs can mark are values.
  auto nextArg = [&](size_t k) -> const Value& {
    // Bit k of ownArgs marks argument k as the program's own. Unmarked arguments, and any at index
    // 64 or beyond, print on one line. The k >= 64 test comes first so the shift never reaches 64
    // bits. Example: ownArgs 0b10 keeps line breaks only in argument 1.
    printer.ArgumentOnOneLine(k >= 64 || ((ownArgs >> k) & 1) == 0);
    return args[k];
  };
  // Writes type=value for a bad verb byte or a leftover argument, going through nextArg so the
  // one-line flag matches that argument.
  auto plain = [&](size_t k) {
    const Value& arg = nextArg(k);
    out += TypeName(arg);
    out += '=';
    printer.Print(arg, Spec{});
  };
  size_t argi = 0;
  size_t i = 0;
  while (i < format.size()) {
    size_t pct = format.find('%', i);
    if (pct == std::string_view::npos) {
      out += format.substr(i);
      break;
    }
    out += format.substr(i, pct - i);
    i = pct + 1;
    Spec spec;
    for (; i < format.size(); ++i) {
      char c = format[i];
      // '-' clears and blocks '0', so %-05d and %0-5d both pad with spaces on the right.
      if (c == '-')
        spec.minus = true, spec.zero = false;
      else if (c == '+')
        spec.plus = true;
      else if (c == '#')
        spec.sharp = true;
      else if (c == ' ')
        spec.space = true;
      else if (c == '0')
        spec.zero = !spec.minus;
      else
        break;
    }
    // A '0' already taken as a flag is not part of the width, so %05d is the 0 flag with width 5.
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') spec.width = ReadNumber(format, i);
    if (i < format.size() && format[i] == '.') {
      ++i;
      // "%." with no digits gives precision 0; a precision is capped again at 1000.
      spec.prec = ReadNumber(format, i);
      if (spec.prec > 1000) spec.prec = 1000;
    }
    // A directive cut off by the end of the format prints %!(NOVERB) and stops scanning.
    if (i >= format.size()) {
      out += "%!(NOVERB)";
      break;
    }
    size_t len;
    // The verb is read as a whole UTF-8 sequence, so a non-ASCII or invalid verb is echoed intact
    // and still consumes an argument.
    int32_t verbRune = DecodeUTF8(format, i, len);
    i += len;
    // %% consumes no argument; any flags or width before it are ignored.
    if (verbRune == '%') {
      out += '%';
      continue;
    }
    if (verbRune < 0 || verbRune > 0x7F) {
      out += "%!";
      out += format.substr(i - len, len);
      if (argi < args.size()) {
        out += '(';
        plain(argi++);
        out += ')';
      } else {
        out += "(MISSING)";
      }
      continue;
    }
    spec.verb = static_cast<char>(verbRune);
    // Once the arguments are used up, each verb prints as MISSING, but the rest of the format is
    // still scanned.
    if (argi >= args.size()) {
      out += "%!";
      out += spec.verb;
      out += "(MISSING)";
      continue;
    }
    const Value& arg = nextArg(argi++);
    // %w is remapped before the %v flag handling below, so %+w also names record fields.
    if (spec.verb == 'w') spec.verb = 'v';
    if (spec.verb == 'T') {
      Pad(out, TypeName(arg), spec, false);
      continue;
    }
    if (spec.verb == 'v') {
      spec.plusV = spec.plus;
      spec.sharpV = spec.sharp;
      spec.plus = spec.sharp = false;
    }
    // Only these verbs reach Print, and each kind then checks the fit, so %d of a text still ends
    // in BadVerb.
    switch (spec.verb) {
      case 'v':
      case 's':
      case 'q':
      case 'd':
      case 't':
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
        printer.Print(arg, spec);
        break;
      default:
        printer.BadVerb(arg, spec);
        break;
    }
  }
  // Leftovers are appended after the output; a null one prints as <nil>, the others as type=value.
  // Example: format %d with 1 and "a" gives 1%!(EXTRA string=a).
  if (argi < args.size()) {
    out += "%!(EXTRA ";
    for (size_t k = argi; k < args.size(); ++k) {
      if (k > argi) out += ", ";
      if (args[k].IsNull())
        out += "<nil>";
      else
        plain(k);
    }
    out += ')';
  }
  return out;
}

}  // namespace platform::values

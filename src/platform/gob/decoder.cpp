/*
 * Decodes one record from a message stream. Run reads length-prefixed messages, each opening with
 * a signed type id. A negative id carries a type description, which TypeMessage parses into the
 * types_ table. The first positive id is a value, which ValueMessage checks against that table and
 * reads into the caller's record, and then Run stops. Struct walks every encoded struct by
 * field-number deltas, Skip reads past values no caller field wants, and Fail keeps only the first
 * reason, so the error reported is the one that stopped decoding.
 */
#include "platform/gob/decoder.h"

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/gob/time_form.h"
#include "platform/gob/type_ids.h"
#include "platform/gob/wire.h"

namespace platform::gob {

namespace {

// A type as a stream describes it.
struct WireType {
  // TypeMessage casts the member number straight to a Form, so this order must match the wire-type
  // members and kMemberCount their count.
  enum class Form { kArray, kList, kRecord, kMap, kBinary, kBinaryMarshaled, kTextMarshaled };
  Form form = Form::kRecord;
  std::string name;
  // Kept in the order described; a field's number in a value message is its index here.
  std::vector<std::pair<std::string, std::int64_t>> fields;  // records: name and type id
  std::int64_t elem = 0;                                     // arrays, lists and maps
  std::int64_t key = 0;                                      // maps
  // Only Skip uses this: an array value must hold exactly this many entries.
  std::int64_t length = 0;                                   // arrays
};

// How deep values of nested types may go before a stream counts as damaged.
constexpr int kMaxDepth = 32;

// The wire-type members in their order: array, list, record, map, own binary form, binary and
// text marshalled forms.
constexpr std::uint64_t kMemberCount = 7;

// Holds one decoding's state: the caller's type, the types described so far and the first error.
class Parser {
 public:
  explicit Parser(const RecordType& type) : type_(type) {}

  Decoded Run(std::string_view data);

 private:
  using Reader = wire::Reader;

  // Reads the fields of one struct value: read(number) is called for each field sent, numbers
  // below limit; false when the struct is damaged or read fails.
  template <class ReadField>
  bool Struct(Reader& r, std::uint64_t limit, ReadField read) {
    // Starting one below zero, the first delta d names field d - 1, and numbers can only increase.
    // Against limit 3, deltas 1 then 2 give fields 0 and 2, and a zero delta ends the struct.
    std::uint64_t last = static_cast<std::uint64_t>(-1);
    for (;;) {
      std::uint64_t delta;
      if (!r.Uint(delta)) return Fail("the stream ends inside a record");
      if (delta == 0) return true;
      // Rejecting a large delta before the addition keeps the sum from wrapping around the limit
      // check below.
      if (delta > limit) return Fail("a field number is out of range");
      std::uint64_t number = last + delta;
      if (number >= limit) return Fail("a field number is out of range");
      if (!read(number)) return false;
      last = number;
    }
  }

  bool TypeMessage(std::int64_t id, Reader& r);
  bool Common(Reader& r, WireType& t);
  bool ValueMessage(std::int64_t id, Reader& r, Record& out);
  bool Fits(Kind kind, std::int64_t id);
  bool Known(std::int64_t id, std::set<std::int64_t>& seen, int depth);
  bool Skip(Reader& r, std::int64_t id, int depth);
  // Returns false always, so it can end an expression such as r.Int(x) || Fail(...); an outer
  // caller's reason never overwrites an inner one.
  bool Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }
  // A count of entries that each take at least one byte: no more than what is left.
  bool Count(Reader& r, std::uint64_t& n) {
    if (!r.Uint(n)) return Fail("the stream ends inside a list");
    // Every entry takes at least one byte, so loop and reserve sizes stay bounded by the data: a
    // count of a billion with ten bytes left fails here instead of allocating.
    if (n > r.Left()) return Fail("a count is larger than the data");
    return true;
  }

  // A reference, so the RecordType must outlive the parser.
  const RecordType& type_;
  std::map<std::int64_t, WireType> types_;
  std::string error_;
};

Decoded Parser::Run(std::string_view data) {
  Reader stream(data);
  // Every field starts empty, so fields the stream never sends stay empty, and a failed decode
  // still returns a record of the caller's shape.
  Decoded result{Record::Empty(type_), ""};
  for (;;) {
    if (stream.AtEnd()) {
      result.error = "the stream ends before its value";
      return result;
    }
    std::uint64_t count;
    std::string_view message;
    // A message is its byte count followed by that many bytes; a zero count is refused since it
    // could not hold even the type id.
    if (!stream.Uint(count) || count == 0 || !stream.Bytes(count, message)) {
      result.error = "a message ends early";
      return result;
    }
    Reader r(message);
    std::int64_t id;
    if (!r.Int(id)) {
      result.error = "a message ends early";
      return result;
    }
    // The smallest integer has no positive twin: no type can carry it.
    bool ok = id == std::numeric_limits<std::int64_t>::min() ? Fail("a type id out of range")
              : id < 0                                       ? TypeMessage(-id, r)
                                                             : ValueMessage(id, r, result.record);
    // Each message must be used up exactly; leftover bytes mean the message holds more than its
    // description accounts for.
    if (ok && !r.AtEnd()) ok = Fail("a message holds more than its content");
    if (!ok) {
      result.error = error_;
      return result;
    }
    // A value message ends the loop; type messages only add to types_ and the loop goes on.
    if (id > 0) return result;
  }
}

bool Parser::Common(Reader& r, WireType& t) {
  // Field 0 is the type's name, field 1 the id it gives itself.
  return Struct(r, 2, [&](std::uint64_t n) {
    if (n == 0) {
      std::string_view name;
      if (!r.Text(name)) return Fail("a type name ends early");
      t.name = name;
      return true;
    }
    std::int64_t ignored;  // the id the type gave itself; the message's id counts
    return r.Int(ignored) || Fail("a type id ends early");
  });
}

bool Parser::TypeMessage(std::int64_t id, Reader& r) {
  if (id < kFirstUserId) return Fail("a type is described with a built-in id");
  if (types_.contains(id)) return Fail("a type is described twice");
  WireType t;
  bool seen = false;
  // The wire type is a struct with exactly one member set. The member number picks the form, and
  // the limit kMemberCount keeps the cast in range.
  bool ok = Struct(r, kMemberCount, [&](std::uint64_t member) {
    if (seen) return Fail("a type description holds more than one type");
    seen = true;
    t.form = static_cast<WireType::Form>(member);
    switch (t.form) {
      case WireType::Form::kArray:
        return Struct(r, 3, [&](std::uint64_t n) {
          if (n == 0) return Common(r, t);
          // Field 1 is the element type id, field 2 the length.
          return (n == 1 ? r.Int(t.elem) : r.Int(t.length)) || Fail("an array description ends early");
        });
      case WireType::Form::kList:
        return Struct(r, 2, [&](std::uint64_t n) {
          if (n == 0) return Common(r, t);
          return r.Int(t.elem) || Fail("a list description ends early");
        });
      case WireType::Form::kMap:
        return Struct(r, 3, [&](std::uint64_t n) {
          if (n == 0) return Common(r, t);
          // Field 1 is the key type id, field 2 the element type id.
          return (n == 1 ? r.Int(t.key) : r.Int(t.elem)) || Fail("a map description ends early");
        });
      case WireType::Form::kRecord:
        return Struct(r, 2, [&](std::uint64_t n) {
          if (n == 0) return Common(r, t);
          std::uint64_t count;
          // Field 1 is the field list: a count, then one struct per field holding its name (0) and
          // type id (1).
          if (!Count(r, count)) return false;
          for (std::uint64_t i = 0; i < count; ++i) {
            std::pair<std::string, std::int64_t> field;
            bool fieldOk = Struct(r, 2, [&](std::uint64_t m) {
              if (m == 1) return r.Int(field.second) || Fail("a field description ends early");
              std::string_view name;
              if (!r.Text(name)) return Fail("a field name ends early");
              field.first = name;
              return true;
            });
            if (!fieldOk) return false;
            t.fields.push_back(std::move(field));
          }
          return true;
        });
      default:  // the own binary form and the two marshalled forms: the common part only
        // Values of these forms are skipped as opaque byte strings, so only the common part is
        // accepted.
        return Struct(r, 1, [&](std::uint64_t) { return Common(r, t); });
    }
  });
  if (!ok) return false;
  // An immediately closed description sets no form at all.
  if (!seen) return Fail("a type description is empty");
  types_.emplace(id, std::move(t));
  return true;
}

// Whether a field described with type id can be read into a field of the given kind.
bool Parser::Fits(Kind kind, std::int64_t id) {
  switch (kind) {
    case Kind::kInt:
      // Integers and texts must use their built-in ids exactly; times and text lists depend on a
      // described type, so their id is looked up.
      return id == kIntId;
    case Kind::kText:
      return id == kTextId;
    case Kind::kTime: {
      auto it = types_.find(id);
      return it != types_.end() && it->second.form == WireType::Form::kBinary;
    }
    case Kind::kTextList: {
      auto it = types_.find(id);
      return it != types_.end() && it->second.form == WireType::Form::kList && it->second.elem == kTextId;
    }
  }
  return false;
}

// Whether every id that values of type id can hold is built in or described.
bool Parser::Known(std::int64_t id, std::set<std::int64_t>& seen, int depth) {
  // Ids in this built-in range need no description.
  if (id >= kBoolId && id <= kComplexId) return true;
  auto it = types_.find(id);
  // An undescribed id fails, and so does a chain of nested types deeper than kMaxDepth.
  if (it == types_.end() || depth > kMaxDepth) return false;
  // A type already under check counts as known, so a recursive type, such as a record holding a
  // list of itself, ends the walk.
  if (!seen.insert(id).second) return true;
  const WireType& t = it->second;
  switch (t.form) {
    case WireType::Form::kRecord:
      for (const auto& f : t.fields) {
        if (!Known(f.second, seen, depth + 1)) return false;
      }
      return true;
    case WireType::Form::kMap:
      return Known(t.key, seen, depth + 1) && Known(t.elem, seen, depth + 1);
    case WireType::Form::kArray:
    case WireType::Form::kList:
      return Known(t.elem, seen, depth + 1);
    default:
      // The binary and marshalled forms refer to no further ids.
      return true;
  }
}

// Reads past one value of type id.
bool Parser::Skip(Reader& r, std::int64_t id, int depth) {
  // Bounds the recursion through nested values, so a stream of self-referencing types cannot
  // exhaust the stack.
  if (depth > kMaxDepth) return Fail("values are nested too deeply");
  std::uint64_t u;
  std::string_view bytes;
  switch (id) {
    case kBoolId:
    case kIntId:
    case kUintId:
    case kFloatId:
      // Each of these is read as one unsigned number and a complex as two; bytes and texts are
      // length-prefixed.
      return r.Uint(u) || Fail("a value ends early");
    case kComplexId:
      return (r.Uint(u) && r.Uint(u)) || Fail("a value ends early");
    case kBytesId:
    case kTextId:
      return r.Text(bytes) || Fail("a value ends early");
    default:
      break;
  }
  auto it = types_.find(id);
  if (it == types_.end()) return Fail("a value uses an undescribed type id");
  const WireType& t = it->second;
  switch (t.form) {
    case WireType::Form::kRecord:
      // Struct's limit is the field count, so n always indexes t.fields.
      return Struct(r, t.fields.size(),
                    [&](std::uint64_t n) { return Skip(r, t.fields[n].second, depth + 1); });
    case WireType::Form::kArray:
    case WireType::Form::kList: {
      std::uint64_t n;
      if (!Count(r, n)) return false;
      // A list may hold any count that fits the data; an array must match its described length.
      if (t.form == WireType::Form::kArray && n != static_cast<std::uint64_t>(t.length)) {
        return Fail("an array has the wrong length");
      }
      for (std::uint64_t i = 0; i < n; ++i) {
        if (!Skip(r, t.elem, depth + 1)) return false;
      }
      return true;
    }
    case WireType::Form::kMap: {
      std::uint64_t n;
      if (!Count(r, n)) return false;
      for (std::uint64_t i = 0; i < n; ++i) {
        if (!Skip(r, t.key, depth + 1) || !Skip(r, t.elem, depth + 1)) return false;
      }
      return true;
    }
    default:
      // The binary and marshalled forms are read past as one length-prefixed byte string.
      return r.Text(bytes) || Fail("a value ends early");
  }
}

bool Parser::ValueMessage(std::int64_t id, Reader& r, Record& out) {
  auto it = types_.find(id);
  if (it == types_.end()) return Fail("the value uses an undescribed type id");
  if (it->second.form != WireType::Form::kRecord) return Fail("the value is not a record");
  const WireType& wt = it->second;

  // Where each described field goes: the index of the caller's field of that name, or none.
  constexpr std::size_t kSkip = static_cast<std::size_t>(-1);
  // The mapping is built before any value byte is read, so a type mismatch is reported even for a
  // field the value does not send.
  std::vector<std::size_t> target(wt.fields.size(), kSkip);
  for (std::size_t i = 0; i < wt.fields.size(); ++i) {
    const auto& [name, fieldId] = wt.fields[i];
    for (std::size_t j = 0; j < type_.fields.size(); ++j) {
      // There is no break, so when the caller's type repeats a name, the last such field receives
      // the value.
      if (type_.fields[j].name == name) target[i] = j;
    }
    if (target[i] != kSkip) {
      if (!Fits(type_.fields[target[i]].kind, fieldId))
        return Fail("field " + name + " is described with another type");
    } else {
      std::set<std::int64_t> seen;
      // Checking here reports an undescribed type by field name rather than partway through Skip.
      if (!Known(fieldId, seen, 0)) return Fail("field " + name + " uses an undescribed type id");
    }
  }

  return Struct(r, wt.fields.size(), [&](std::uint64_t n) {
    // Skipping starts at depth 1, one below the value's own record.
    if (target[n] == kSkip) return Skip(r, wt.fields[n].second, 1);
    Value& v = out.values[target[n]];
    switch (type_.fields[target[n]].kind) {
      case Kind::kInt: {
        std::int64_t i;
        if (!r.Int(i)) return Fail("a value ends early");
        v = i;
        return true;
      }
      case Kind::kText: {
        std::string_view s;
        if (!r.Text(s)) return Fail("a value ends early");
        v = std::string(s);
        return true;
      }
      case Kind::kTime: {
        std::string_view bytes;
        Time t;
        if (!r.Text(bytes)) return Fail("a value ends early");
        // The bytes are first read as one length-prefixed string, then parsed into a Time.
        if (!ParseTimeBytes(bytes, t)) return Fail("a time is not in its binary form");
        v = t;
        return true;
      }
      case Kind::kTextList: {
        std::uint64_t count;
        if (!Count(r, count)) return false;
        std::vector<std::string> list;
        // Count has already bounded count by the bytes left, so this reservation cannot outgrow
        // the data.
        list.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) {
          std::string_view s;
          if (!r.Text(s)) return Fail("a value ends early");
          list.emplace_back(s);
        }
        v = std::move(list);
        return true;
      }
    }
    // Reached only for a Kind value outside the four handled above.
    return Fail("unknown field kind");
  });
}

}  // namespace

// A new Parser for each call, so no type description carries over from one stream to another.
Decoded Decode(std::string_view data, const RecordType& type) {
  return Parser(type).Run(data);
}

}  // namespace platform::gob

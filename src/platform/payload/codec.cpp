/*
 * Reads JSON tokens into typed targets and writes free-form values back. Each Read overload peeks
 * at the reader's token, checks its kind, converts it and advances past it; a wrong kind returns
 * the reader's TypeError naming the expected type and leaves the token in place. Read for Any
 * recurses through arrays and objects, and Write mirrors it, so a value read and written again
 * keeps its numbers' text.
 */
#include "platform/payload/codec.h"

#include <fmt/format.h>

namespace platform::payload {

ReadStatus Read(JsonReader& r, std::string& v, std::string_view where) {
  switch (r.Peek()) {
    // A null leaves v as it was: only the token is consumed, so a default set by the caller
    // survives.
    case Token::kNull:
      r.Advance();
      return {};
    case Token::kString:
      v.assign(r.Text());
      r.Advance();
      return {};
    default:
      return std::unexpected(r.TypeError(where, "string"));
  }
}

ReadStatus Read(JsonReader& r, std::int64_t& v, std::string_view where) {
  if (r.Peek() == Token::kNull) {
    r.Advance();
    return {};
  }
  if (r.Peek() != Token::kNumber) return std::unexpected(r.TypeError(where, "int64"));
  std::string_view t = r.Text();
  std::int64_t out = 0;
  // The whole text must be consumed: "1.5" stops at "." and is refused rather than cut to 1, and a
  // value beyond int64 fails with result_out_of_range.
  auto res = std::from_chars(t.data(), t.data() + t.size(), out);
  if (res.ec != std::errc() || res.ptr != t.data() + t.size())
    return std::unexpected(r.TypeError(where, "int64"));
  v = out;
  r.Advance();
  return {};
}

ReadStatus Read(JsonReader& r, double& v, std::string_view where) {
  if (r.Peek() == Token::kNull) {
    r.Advance();
    return {};
  }
  if (r.Peek() != Token::kNumber) return std::unexpected(r.TypeError(where, "float64"));
  std::string_view t = r.Text();
  double out = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), out);
  if (res.ec != std::errc() || res.ptr != t.data() + t.size())
    return std::unexpected(r.TypeError(where, "float64"));
  v = out;
  r.Advance();
  return {};
}

ReadStatus Read(JsonReader& r, bool& v, std::string_view where) {
  switch (r.Peek()) {
    case Token::kNull:
      r.Advance();
      return {};
    case Token::kTrue:
    case Token::kFalse:
      v = r.Peek() == Token::kTrue;
      r.Advance();
      return {};
    default:
      return std::unexpected(r.TypeError(where, "bool"));
  }
}

ReadStatus Read(JsonReader& r, DateTime& v, std::string_view where) {
  if (r.Peek() == Token::kNull) {
    r.Advance();
    return {};
  }
  // A parse failure returns DateTime's own error, without where, and the token is not advanced.
  if (r.Peek() != Token::kString) return std::unexpected(r.TypeError(where, "date-time"));
  auto parsed = DateTime::Parse(r.Text());
  if (!parsed) return std::unexpected(DecodeError{std::move(parsed.error())});
  v = *parsed;
  r.Advance();
  return {};
}

ReadStatus Read(JsonReader& r, Any& v, std::string_view where) {
  switch (r.Peek()) {
    case Token::kNull:
      r.Advance();
      // Unlike the typed overloads, null here overwrites v, since Any has its own null.
      v = Any();
      return {};
    case Token::kTrue:
    case Token::kFalse:
      v = Any(r.Peek() == Token::kTrue);
      r.Advance();
      return {};
    case Token::kNumber:
      v = Any(Any::Number{std::string(r.Text())});
      r.Advance();
      return {};
    case Token::kString:
      v = Any(std::string(r.Text()));
      r.Advance();
      return {};
    case Token::kBeginArray: {
      Any::Array items;
      items.reserve(r.Count());
      r.Advance();
      // Stopping at kEnd as well keeps a stream that ends inside the array from looping forever.
      while (r.Peek() != Token::kEndArray && r.Peek() != Token::kEnd) {
        items.emplace_back();
        if (ReadStatus st = Read(r, items.back(), where); !st) return st;
      }
      r.Advance();
      v = Any(std::move(items));
      return {};
    }
    case Token::kBeginObject: {
      r.Advance();
      Any::Object members;
      while (r.Peek() == Token::kKey) {
        std::string key(r.Text());
        r.Advance();
        Any value;
        if (ReadStatus st = Read(r, value, where); !st) return st;
        // With a duplicate key the last value wins.
        members.insert_or_assign(std::move(key), std::move(value));
      }
      r.Advance();
      v = Any(std::move(members));
      return {};
    }
    default:
      return std::unexpected(r.TypeError(where, "value"));
  }
}

void Write(JsonWriter& w, const Any& v) {
  if (v.IsNull()) {
    w.Null();
  } else if (const bool* b = v.AsBool()) {
    w.Bool(*b);
  } else if (const Any::Number* n = v.AsNumber()) {
    // The received text is written unchanged, so "1.0" stays "1.0" rather than becoming 1.
    w.RawNumber(n->text);
  } else if (const std::string* s = v.AsString()) {
    w.String(*s);
  } else if (const Any::Array* a = v.AsArray()) {
    w.BeginArray();
    for (const auto& e : *a) Write(w, e);
    w.EndArray();
  } else if (const Any::Object* o = v.AsObject()) {
    w.BeginObject();
    for (const auto& [k, e] : *o) {
      w.Key(k);
      Write(w, e);
    }
    w.EndObject();
  }
}

}  // namespace platform::payload

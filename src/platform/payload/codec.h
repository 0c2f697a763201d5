#pragma once
// The JSON rules of payload fields, once for every record: how each kind of field is read and
// written. Generated records call Read, Member and MemberOmitEmpty per field.
//
// Reading: null leaves a plain value untouched and makes an optional value, list, map or Any
// absent; a value of the wrong kind is an error. Writing: compact, in the record's field order.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/payload/any.h"
#include "platform/payload/date_time.h"
#include "platform/payload/json_reader.h"
#include "platform/payload/json_writer.h"

namespace platform::payload {

// The format registry handed to Validate; the API's formats are built in, so it holds nothing.
struct Formats {};

template <class T>
concept Record = requires(T& t, const T& c, JsonReader& r, JsonWriter& w) {
  { t.ReadJSON(r) } -> std::same_as<ReadStatus>;
  c.WriteJSON(w);
};

// ---- reading ----

ReadStatus Read(JsonReader& r, std::string& v, std::string_view where);
ReadStatus Read(JsonReader& r, std::int64_t& v, std::string_view where);
ReadStatus Read(JsonReader& r, double& v, std::string_view where);
ReadStatus Read(JsonReader& r, bool& v, std::string_view where);
ReadStatus Read(JsonReader& r, DateTime& v, std::string_view where);
ReadStatus Read(JsonReader& r, Any& v, std::string_view where);

template <Record T>
ReadStatus Read(JsonReader& r, T& v, std::string_view) {
  return v.ReadJSON(r);
}

template <class T>
ReadStatus Read(JsonReader& r, std::optional<T>& v, std::string_view where) {
  if (r.Peek() == Token::kNull) {
    r.Advance();
    v.reset();
    return {};
  }
  if (!v) v.emplace();
  return Read(r, *v, where);
}

template <class T, class A>
ReadStatus Read(JsonReader& r, std::vector<T, A>& v, std::string_view where) {
  if (r.Peek() == Token::kNull) {  // only reached for a list held without absence
    r.Advance();
    v.clear();
    return {};
  }
  if (r.Peek() != Token::kBeginArray) return std::unexpected(r.TypeError(where, "array"));
  v.clear();
  v.reserve(r.Count());
  r.Advance();
  while (r.Peek() != Token::kEndArray && r.Peek() != Token::kEnd) {
    v.emplace_back();
    if (ReadStatus st = Read(r, v.back(), where); !st) return st;
  }
  r.Advance();
  return {};
}

template <class T, class C, class A>
ReadStatus Read(JsonReader& r, std::map<std::string, T, C, A>& v, std::string_view where) {
  if (r.Peek() == Token::kNull) {
    r.Advance();
    v.clear();
    return {};
  }
  if (r.Peek() != Token::kBeginObject) return std::unexpected(r.TypeError(where, "object"));
  r.Advance();
  while (r.Peek() == Token::kKey) {
    std::string key(r.Text());
    r.Advance();
    if (ReadStatus st = Read(r, v[key], where); !st) return st;
  }
  r.Advance();
  return {};
}

// ---- writing ----

inline void Write(JsonWriter& w, const std::string& v) {
  w.String(v);
}
inline void Write(JsonWriter& w, std::int64_t v) {
  w.Int(v);
}
inline void Write(JsonWriter& w, double v) {
  w.Float(v);
}
inline void Write(JsonWriter& w, bool v) {
  w.Bool(v);
}
inline void Write(JsonWriter& w, const DateTime& v) {
  w.String(v.String());
}
void Write(JsonWriter& w, const Any& v);

template <Record T>
void Write(JsonWriter& w, const T& v) {
  v.WriteJSON(w);
}

template <class T>
void Write(JsonWriter& w, const std::optional<T>& v) {
  if (v) {
    Write(w, *v);
  } else {
    w.Null();
  }
}

template <class T, class A>
void Write(JsonWriter& w, const std::vector<T, A>& v) {
  w.BeginArray();
  for (const auto& e : v) Write(w, e);
  w.EndArray();
}

template <class T, class C, class A>
void Write(JsonWriter& w, const std::map<std::string, T, C, A>& v) {
  w.BeginObject();
  for (const auto& [k, e] : v) {
    w.Key(k);
    Write(w, e);
  }
  w.EndObject();
}

// ---- emptiness, for keys marked to be left out when empty ----

inline bool IsEmpty(const std::string& v) {
  return v.empty();
}
inline bool IsEmpty(std::int64_t v) {
  return v == 0;
}
inline bool IsEmpty(double v) {
  return v == 0;
}
inline bool IsEmpty(bool v) {
  return !v;
}
inline bool IsEmpty(const DateTime&) {
  return false;
}
inline bool IsEmpty(const Any& v) {
  return v.IsNull();
}
// A record is never empty; a named list, map or enumeration is when it holds nothing.
template <Record T>
bool IsEmpty(const T& v) {
  if constexpr (requires { v.empty(); }) {
    return v.empty();
  } else {
    return false;
  }
}
template <class T, class A>
bool IsEmpty(const std::vector<T, A>& v) {
  return v.empty();
}
template <class T, class C, class A>
bool IsEmpty(const std::map<std::string, T, C, A>& v) {
  return v.empty();
}
template <class T>
bool IsEmpty(const std::optional<T>& v) {
  if (!v) return true;
  // An absent and an empty list (or map) are both left out; any other present value is written.
  if constexpr (requires { v->empty(); } && !std::is_convertible_v<const T&, std::string_view>) {
    return v->empty();
  } else {
    return false;
  }
}

// ---- zero values: nothing set at all (a present but empty list is set) ----

inline bool IsZero(const std::string& v) {
  return v.empty();
}
inline bool IsZero(std::int64_t v) {
  return v == 0;
}
inline bool IsZero(double v) {
  return v == 0;
}
inline bool IsZero(bool v) {
  return !v;
}
inline bool IsZero(const DateTime& v) {
  return v.IsZero();
}
inline bool IsZero(const Any& v) {
  return v.IsNull();
}
template <class T>
bool IsZero(const std::optional<T>& v) {
  return !v.has_value();
}
// A record held by value is zero when its every field is; a named list, map or enumeration when
// it holds nothing.
template <Record T>
bool IsZero(const T& v) {
  if constexpr (requires { v.empty(); }) {
    return v.empty();
  } else {
    return v.IsZero();
  }
}

template <class T>
void Member(JsonWriter& w, std::string_view key, const T& v) {
  w.Key(key);
  Write(w, v);
}

template <class T>
void MemberOmitEmpty(JsonWriter& w, std::string_view key, const T& v) {
  if (!IsEmpty(v)) Member(w, key, v);
}

// A date-time left out while it holds the zero time (a date that was not given).
inline void MemberOmitZero(JsonWriter& w, std::string_view key, const DateTime& v) {
  if (!v.IsZero()) Member(w, key, v);
}

// ---- whole documents ----

// The JSON of a value; an error when a number cannot be written (NaN, infinities).
template <class T>
std::expected<std::string, std::string> Encode(const T& v, bool escapeHTML = true) {
  JsonWriter w(escapeHTML);
  Write(w, v);
  if (w.Failed()) return std::unexpected(w.Error());
  return w.Take();
}

// Decodes text into target. The end of input before any value fails with kEndOfInput and leaves
// target as it was; so does any other failure, though the target may then hold part of the value.
template <class T>
ReadStatus Decode(std::string_view text, T& target, std::string_view where, bool allowTrailing = false) {
  auto reader = JsonReader::Parse(text, allowTrailing);
  if (!reader) return std::unexpected(std::move(reader.error()));
  return Read(*reader, target, where);
}

// UnmarshalBinary of a record: decodes into a fresh record and replaces target only on success.
template <class T>
ReadStatus UnmarshalInto(T& target, std::string_view data, std::string_view where) {
  T fresh{};
  if (ReadStatus st = Decode(data, fresh, where); !st) return st;
  target = std::move(fresh);
  return {};
}

}  // namespace platform::payload

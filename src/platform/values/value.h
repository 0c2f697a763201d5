#pragma once
// The generic value model: what records expose field by field, what filters bind, what the renderer
// turns into cells and what debug entries print.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/values/datetime.h"

namespace platform::values {

enum class Kind { Null, Bool, Int, Float, Text, DateTime, List, Map, Record };

// One field of a record type. Tags are the field's names for outside formats, written once as
// key:"value" pairs (`json:"cloudID" yaml:"cloudID" csv:"cloud_id" table:"CloudID"`).
struct FieldInfo {
  std::string name;
  bool secret = false;  // generic prints show a mask instead of the value
  std::vector<std::pair<std::string, std::string>> tags;
  bool open = false;  // the field may hold a value of any kind (its declared type is Value)

  // The tag's value, empty when the field has none under that key.
  std::string_view Tag(std::string_view key) const;
};

// Reads key:"value" pairs; pairs that do not follow the form end the reading.
std::vector<std::pair<std::string, std::string>> ParseTags(std::string_view tags);

struct RecordType {
  std::string name;  // shown by %T and %#v, e.g. "models.Volume"
  std::vector<FieldInfo> fields;

  std::optional<size_t> IndexOf(std::string_view fieldName) const;
};

class Value;
using List = std::vector<Value>;
using Map = std::vector<std::pair<std::string, Value>>;  // sorted by key, keys unique

struct Record {
  std::shared_ptr<const RecordType> type;
  std::vector<Value> values;  // one per field of the type, in field order
};

class Value {
 public:
  Value() = default;  // null

  static Value Bool(bool b);
  static Value Int(int64_t i);
  static Value Float(double f);
  // A number as it was written, where neither Int nor Float would print it back the same (1.0, -0.0,
  // 1.5e3, more digits than they keep, out of their range): of kind Float, AsFloat the nearest double,
  // WrittenForm its text, which every writer prints.
  static Value WrittenNumber(std::string text, double nearest);
  static Value Text(std::string s);
  static Value Time(const DateTime& dt);
  static Value MakeList(List items);
  static Value NilList();             // a list that was never filled (as opposed to an empty one)
  static Value MakeMap(Map entries);  // sorts; a later duplicate key replaces an earlier one
  static Value MakeMap(const std::map<std::string, Value>& entries);
  static Value NilMap();
  static Value MakeRecord(std::shared_ptr<const RecordType> type, std::vector<Value> values);

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsNil() const;  // null, a nil list or a nil map

  // Accessors: the caller has checked the kind.
  bool AsBool() const { return std::get<bool>(v_); }
  int64_t AsInt() const { return std::get<int64_t>(v_); }
  double AsFloat() const;
  // The text of a WrittenNumber; nullptr for any other value.
  const std::string* WrittenForm() const;
  const std::string& AsText() const { return std::get<std::string>(v_); }
  const DateTime& AsDateTime() const { return std::get<DateTime>(v_); }
  const List& AsList() const;  // a nil list reads as empty
  const Map& AsMap() const;    // a nil map reads as empty
  const Record& AsRecord() const { return *std::get<RecordPtr>(v_); }

  // A record's field by name; nullptr when this is no record or it has no such field.
  const Value* Field(std::string_view name) const;
  // A map's entry by key; nullptr when absent.
  const Value* Entry(std::string_view key) const;

  // Deep equality: same kind and same contents (1 and 1.0 differ; nil and empty lists are equal).
  friend bool operator==(const Value& a, const Value& b);

 private:
  using ListPtr = std::shared_ptr<const List>;
  using MapPtr = std::shared_ptr<const Map>;
  using RecordPtr = std::shared_ptr<const Record>;
  struct Written {
    std::string text;
    double nearest;
  };
  using WrittenPtr = std::shared_ptr<const Written>;
  // The alternatives in the order of Kind; a written number comes last and is of kind Float.
  using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, DateTime, ListPtr, MapPtr,
                               RecordPtr, WrittenPtr>;
  explicit Value(Storage s) : v_(std::move(s)) {}
  Storage v_;
};

}  // namespace platform::values

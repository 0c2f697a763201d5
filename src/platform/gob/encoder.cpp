#include "platform/gob/encoder.h"

#include <cstdint>
#include <vector>

#include "platform/gob/time_form.h"
#include "platform/gob/wire.h"

namespace platform::gob {

namespace {

using wire::PutInt;
using wire::PutText;
using wire::PutUint;

// Type keys of the numbering: record types by name, and the two types that fields may use.
std::string RecordKey(const RecordType& type) {
  return "record " + type.name;
}
constexpr const char* kTimeKey = "Time";
constexpr const char* kTextListKey = "[]string";

// Writes the fields of one struct value: each as the difference of its number from the one sent
// before it, then its value; End writes the closing zero byte.
class StructWriter {
 public:
  explicit StructWriter(std::string& out) : out_(out) {}
  std::string& Field(int number) {
    PutUint(out_, static_cast<std::uint64_t>(number - last_));
    last_ = number;
    return out_;
  }
  void End() { out_.push_back('\0'); }

 private:
  std::string& out_;
  int last_ = -1;
};

// The common part of every type description: its name and id.
void PutCommon(std::string& out, const std::string& name, std::int64_t id) {
  StructWriter common(out);
  if (!name.empty()) PutText(common.Field(0), name);
  if (id != 0) PutInt(common.Field(1), id);
  common.End();
}

// Which member of the description is set: array 0, list 1, record 2, map 3, own binary form 4.
constexpr int kListDescription = 1;
constexpr int kRecordDescription = 2;
constexpr int kBinaryDescription = 4;

void PutMessage(std::string& out, const std::string& body) {
  PutUint(out, body.size());
  out += body;
}

std::int64_t FieldTypeId(Kind kind, TypeIds& ids) {
  switch (kind) {
    case Kind::kInt:
      return kIntId;
    case Kind::kText:
      return kTextId;
    case Kind::kTime:
      return ids.IdOf(kTimeKey);
    case Kind::kTextList:
      return ids.IdOf(kTextListKey);
  }
  return kTextId;
}

std::string RecordDescription(const RecordType& type, std::int64_t id,
                              const std::vector<std::int64_t>& fieldIds) {
  std::string body;
  PutInt(body, -id);
  StructWriter wireType(body);
  StructWriter record(wireType.Field(kRecordDescription));
  PutCommon(record.Field(0), type.name, id);
  if (!type.fields.empty()) {
    std::string& fields = record.Field(1);
    PutUint(fields, type.fields.size());
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
      StructWriter field(fields);
      if (!type.fields[i].name.empty()) PutText(field.Field(0), type.fields[i].name);
      PutInt(field.Field(1), fieldIds[i]);
      field.End();
    }
  }
  record.End();
  wireType.End();
  return body;
}

std::string TimeDescription(std::int64_t id) {
  std::string body;
  PutInt(body, -id);
  StructWriter wireType(body);
  StructWriter binary(wireType.Field(kBinaryDescription));
  PutCommon(binary.Field(0), kTimeKey, id);
  binary.End();
  wireType.End();
  return body;
}

std::string TextListDescription(std::int64_t id) {
  std::string body;
  PutInt(body, -id);
  StructWriter wireType(body);
  StructWriter list(wireType.Field(kListDescription));
  PutCommon(list.Field(0), kTextListKey, id);
  PutInt(list.Field(1), kTextId);
  list.End();
  wireType.End();
  return body;
}

bool IsEmpty(const Value& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i == 0;
  if (const auto* s = std::get_if<std::string>(&v)) return s->empty();
  if (const auto* t = std::get_if<Time>(&v)) return t->IsZero();
  if (const auto* l = std::get_if<std::vector<std::string>>(&v)) return l->empty();
  return true;
}

// The value of a field of the given kind; a value of another kind is written as empty.
void PutValue(std::string& out, Kind kind, const Value& v) {
  switch (kind) {
    case Kind::kInt:
      PutInt(out, std::get<std::int64_t>(v));
      return;
    case Kind::kText:
      PutText(out, std::get<std::string>(v));
      return;
    case Kind::kTime:
      PutText(out, TimeBytes(std::get<Time>(v)));
      return;
    case Kind::kTextList: {
      const auto& list = std::get<std::vector<std::string>>(v);
      PutUint(out, list.size());
      for (const std::string& entry : list) PutText(out, entry);
      return;
    }
  }
}

bool HoldsKind(Kind kind, const Value& v) {
  switch (kind) {
    case Kind::kInt:
      return std::holds_alternative<std::int64_t>(v);
    case Kind::kText:
      return std::holds_alternative<std::string>(v);
    case Kind::kTime:
      return std::holds_alternative<Time>(v);
    case Kind::kTextList:
      return std::holds_alternative<std::vector<std::string>>(v);
  }
  return false;
}

}  // namespace

std::string Encode(const RecordType& type, const Record& record, TypeIds& ids) {
  const std::int64_t id = ids.IdOf(RecordKey(type));
  std::vector<std::int64_t> fieldIds;
  for (const Field& f : type.fields) fieldIds.push_back(FieldTypeId(f.kind, ids));

  std::string out;
  PutMessage(out, RecordDescription(type, id, fieldIds));
  // The other types, each described once, in the order the fields first use them.
  bool timeDescribed = false, listDescribed = false;
  for (std::size_t i = 0; i < type.fields.size(); ++i) {
    if (type.fields[i].kind == Kind::kTime && !timeDescribed) {
      PutMessage(out, TimeDescription(fieldIds[i]));
      timeDescribed = true;
    } else if (type.fields[i].kind == Kind::kTextList && !listDescribed) {
      PutMessage(out, TextListDescription(fieldIds[i]));
      listDescribed = true;
    }
  }

  std::string body;
  PutInt(body, id);
  StructWriter value(body);
  for (std::size_t i = 0; i < type.fields.size() && i < record.values.size(); ++i) {
    const Value& v = record.values[i];
    if (!HoldsKind(type.fields[i].kind, v) || IsEmpty(v)) continue;
    PutValue(value.Field(static_cast<int>(i)), type.fields[i].kind, v);
  }
  value.End();
  PutMessage(out, body);
  return out;
}

}  // namespace platform::gob

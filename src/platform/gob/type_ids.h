#pragma once
// The numbers that a writer gives the types it describes: from 64 upwards, in the order in which
// it first describes them during one run of the program, each kept for the rest of the run. Lower
// numbers are the built-in types.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace platform::gob {

// Built-in type ids.
inline constexpr std::int64_t kBoolId = 1;
inline constexpr std::int64_t kIntId = 2;
inline constexpr std::int64_t kUintId = 3;
inline constexpr std::int64_t kFloatId = 4;
inline constexpr std::int64_t kBytesId = 5;
inline constexpr std::int64_t kTextId = 6;
inline constexpr std::int64_t kComplexId = 7;
// The first id a stream may define for a type of its own.
inline constexpr std::int64_t kFirstUserId = 64;

class TypeIds {
 public:
  // The id of the type named by key, numbered now when it has none yet.
  std::int64_t IdOf(const std::string& key);

 private:
  std::mutex mu_;
  std::map<std::string, std::int64_t> ids_;
  std::int64_t next_ = kFirstUserId;
};

// The numbering of this run of the program.
TypeIds& ProcessTypeIds();

}  // namespace platform::gob

#pragma once
// The primitive forms of the record stream: unsigned and signed integers and length-prefixed
// texts, written to a byte string and read back with every length checked against what is left.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::gob::wire {

// A value below 128 is one byte; a larger one is its big-endian bytes without leading zero bytes,
// preceded by one byte holding 256 minus their count.
void PutUint(std::string& out, std::uint64_t v);
// 2n for n >= 0, 2(-n)-1 for negative n, as an unsigned integer.
void PutInt(std::string& out, std::int64_t v);
// The length in bytes as an unsigned integer, then the bytes.
void PutText(std::string& out, std::string_view s);

// Reads primitives from a byte string. Every read returns false, and leaves the reader where it
// was, when the data ends early or the form is invalid.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  bool Byte(std::uint8_t& b);
  bool Uint(std::uint64_t& v);
  bool Int(std::int64_t& v);
  // A length that fits in what is left, then that many bytes.
  bool Text(std::string_view& s);
  bool Bytes(std::size_t n, std::string_view& s);

  std::size_t Left() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ == data_.size(); }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace platform::gob::wire

#pragma once
// The body of an answer as it arrives. An announced length is set aside once; a body of unknown
// length (chunked, or ended by the connection closing) grows in blocks of its own memory, so that
// growing never copies what came before nor keeps an old copy alive beside a new one, and becomes
// one text at the end, each block given back as soon as it is copied.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::http {

class BodyBuffer {
 public:
  BodyBuffer() = default;
  ~BodyBuffer();
  BodyBuffer(const BodyBuffer&) = delete;
  BodyBuffer& operator=(const BodyBuffer&) = delete;

  // Sets aside room for an announced length.
  void Reserve(std::size_t length) { head_.reserve(length); }
  // Adds what came; false when no memory could be had for it.
  [[nodiscard]] bool Append(std::string_view data);
  std::size_t size() const { return size_; }
  // The whole body; the buffer is empty afterwards.
  std::string Take();

  // Bodies up to this size grow as one text.
  static constexpr std::size_t kHeadLimit = 1u << 20;

 private:
  struct Block {
    char* data;
    std::size_t used, capacity;
  };
  void Release();

  std::string head_;
  std::vector<Block> blocks_;
  std::size_t size_ = 0;
};

}  // namespace platform::http

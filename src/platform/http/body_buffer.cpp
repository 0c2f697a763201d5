#include "platform/http/body_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace platform::http {

BodyBuffer::~BodyBuffer() {
  Release();
}

void BodyBuffer::Release() {
  for (const Block& b : blocks_) ::munmap(b.data, b.capacity);
  blocks_.clear();
}

bool BodyBuffer::Append(std::string_view data) {
  size_ += data.size();
  // Room set aside, or a small body: one text.
  if (blocks_.empty() && head_.size() + data.size() <= std::max(head_.capacity(), kHeadLimit)) {
    head_.append(data);
    return true;
  }
  while (!data.empty()) {
    if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) {
      // Each block an eighth of what came so far (at least the first text's limit), in whole pages:
      // at most that much is resident beyond the body while it becomes one text.
      const std::size_t page = 4096;
      const std::size_t capacity = (std::max(size_ / 8, kHeadLimit) + page - 1) / page * page;
      void* p = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) return false;
      blocks_.push_back({static_cast<char*>(p), 0, capacity});
    }
    Block& b = blocks_.back();
    const std::size_t n = std::min(data.size(), b.capacity - b.used);
    std::memcpy(b.data + b.used, data.data(), n);
    b.used += n;
    data.remove_prefix(n);
  }
  return true;
}

std::string BodyBuffer::Take() {
  std::string out;
  if (blocks_.empty()) {
    out = std::move(head_);
  } else {
    // The text's pages are written as the blocks are copied and given back, one at a time.
    out.resize_and_overwrite(size_, [&](char* p, std::size_t) {
      std::memcpy(p, head_.data(), head_.size());
      std::size_t at = head_.size();
      std::string().swap(head_);
      for (Block& b : blocks_) {
        std::memcpy(p + at, b.data, b.used);
        at += b.used;
        ::munmap(b.data, b.capacity);
        b.capacity = 0;
      }
      blocks_.clear();
      return at;
    });
  }
  head_.clear();
  size_ = 0;
  return out;
}

}  // namespace platform::http

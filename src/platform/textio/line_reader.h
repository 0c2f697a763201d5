#pragma once
// Reading an open file line by line with a bound on each line, so that one endless line neither
// fills the memory nor stops the reading of the lines after it.

#include <cstddef>
#include <expected>
#include <optional>
#include <string>

namespace platform::textio {

struct Line {
  std::string text;      // without the line feed and a carriage return just before it
  bool tooLong = false;  // the line with its end took more than the limit; text is empty
};

class LineReader {
 public:
  // Reads fd (not owned) with lines of at most limit bytes, the line end included.
  LineReader(int fd, std::size_t limit) : fd_(fd), limit_(limit) {}

  // The next line; no line at the end of the input; the errno value of a failed read.
  std::expected<std::optional<Line>, int> Next();

 private:
  // Fills buf_ from the file when it is spent; false at the end of the input.
  std::expected<bool, int> Fill();

  int fd_;
  std::size_t limit_;
  std::string buf_;
  std::size_t pos_ = 0;
};

}  // namespace platform::textio

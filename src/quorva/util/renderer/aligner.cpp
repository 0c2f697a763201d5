#include <vector>

#include "quorva/util/renderer/table.h"

namespace quorva::util::renderer {

namespace {

constexpr size_t kPadding = 2;

size_t Width(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Lines of cells: every cell but the last of a line ended with a tab.
class Aligner {
 public:
  explicit Aligner(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      bool last = end == std::string_view::npos;
      if (last) end = text.size();
      std::vector<std::string_view> cells;
      size_t cellStart = start;
      for (size_t tab; (tab = text.find('\t', cellStart)) < end; cellStart = tab + 1)
        cells.push_back(text.substr(cellStart, tab - cellStart));
      cells.push_back(text.substr(cellStart, end - cellStart));
      lines_.push_back({std::move(cells), !last});
      start = end + 1;
    }
  }

  std::string Run(size_t sizeHint) {
    out_.reserve(sizeHint);
    Format(0, lines_.size());
    return std::move(out_);
  }

 private:
  struct Line {
    std::vector<std::string_view> cells;
    bool newline;
  };

  bool HasCell(size_t line, size_t column) const { return column + 1 < lines_[line].cells.size(); }

  // A column block: consecutive lines that all have a cell in the column share its width.
  void Format(size_t line0, size_t line1) {
    size_t column = widths_.size();
    for (size_t line = line0; line < line1; ++line) {
      if (!HasCell(line, column)) continue;
      Write(line0, line);
      line0 = line;
      size_t width = 0;
      for (; line < line1 && HasCell(line, column); ++line)
        width = std::max(width, Width(lines_[line].cells[column]) + kPadding);
      widths_.push_back(width);
      Format(line0, line);
      widths_.pop_back();
      line0 = line;
      if (line == line1) break;
    }
    Write(line0, line1);
  }

  void Write(size_t line0, size_t line1) {
    for (size_t i = line0; i < line1; ++i) {
      const Line& l = lines_[i];
      for (size_t j = 0; j < l.cells.size(); ++j) {
        out_ += l.cells[j];
        if (j < widths_.size()) out_.append(widths_[j] - Width(l.cells[j]), ' ');
      }
      if (l.newline) out_ += '\n';
    }
  }

  std::vector<Line> lines_;
  std::vector<size_t> widths_;
  std::string out_;
};

}  // namespace

std::string AlignColumns(std::string_view text) { return Aligner(text).Run(text.size() * 2); }

}  // namespace quorva::util::renderer

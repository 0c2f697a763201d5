#include <algorithm>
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

  // A column block: consecutive lines that all have a cell in the column share its width. Each
  // block holds the blocks of the next column among its lines; they are walked with a stack of
  // their own, as a table may have any number of columns.
  void Format(size_t first, size_t last) {
    struct Block {
      size_t line0;  // the first line not yet written
      size_t line1;  // the end of the block
      size_t line;   // the next line to look at
    };
    std::vector<Block> blocks{{first, last, first}};
    while (!blocks.empty()) {
      Block& b = blocks.back();
      const size_t column = widths_.size();
      while (b.line < b.line1 && !HasCell(b.line, column)) ++b.line;
      if (b.line == b.line1) {
        Write(b.line0, b.line1);
        blocks.pop_back();
        if (!blocks.empty()) widths_.pop_back();
        continue;
      }
      Write(b.line0, b.line);
      const size_t begin = b.line;
      size_t width = 0;
      for (; b.line < b.line1 && HasCell(b.line, column); ++b.line)
        width = std::max(width, Width(lines_[b.line].cells[column]) + kPadding);
      b.line0 = b.line;
      widths_.push_back(width);
      blocks.push_back({begin, b.line, begin});
    }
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

std::string AlignColumns(std::string_view text) {
  return Aligner(text).Run(text.size() * 2);
}

}  // namespace quorva::util::renderer

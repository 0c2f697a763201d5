/*
 * Expands templates: text outside the double braces is copied, and each {{.Name}} marker becomes
 * the value of the field with that name. FillTemplate scans left to right and returns an error
 * text, not partial output, at the first marker it cannot handle.
 */
#include "quorva/msgs/template.h"

#include <cctype>

namespace quorva::msgs {

namespace {

bool IsIdentStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

std::expected<std::string, std::string> FillTemplate(std::string_view tmpl, const Fields& fields) {
  std::string out;
  out.reserve(tmpl.size());
  std::size_t pos = 0;
  while (pos < tmpl.size()) {
    std::size_t open = tmpl.find("{{", pos);
    if (open == std::string_view::npos) {
      out.append(tmpl.substr(pos));
      break;
    }
    out.append(tmpl.substr(pos, open - pos));
    // Searching from open + 2 turns "{{}}" into an empty action, which the check below rejects; a
    // "}}" that comes before any "{{" is copied as plain text.
    std::size_t close = tmpl.find("}}", open + 2);
    if (close == std::string_view::npos)
      return std::unexpected("unclosed action at offset " + std::to_string(open));
    std::string_view action = Trim(tmpl.substr(open + 2, close - open - 2));
    bool valid = action.size() >= 2 && action[0] == '.' && IsIdentStart(action[1]);
    for (std::size_t i = 2; valid && i < action.size(); ++i) valid = IsIdentChar(action[i]);
    if (!valid) return std::unexpected("unsupported action \"{{" + std::string(action) + "}}\"");
    std::string_view name = action.substr(1);
    const Field* found = nullptr;
    for (const Field& f : fields) {
      // The loop does not stop at a match, so when names repeat the last matching field wins.
      if (f.name == name) found = &f;
    }
    out.append(found ? found->value : std::string("<no value>"));
    pos = close + 2;
  }
  return out;
}

}  // namespace quorva::msgs

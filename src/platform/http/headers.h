#pragma once
// HTTP header fields: names compared without regard to case, order kept.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::http {

class Headers {
 public:
  // The first value of the header, or nothing when it is not there.
  std::optional<std::string> Get(std::string_view name) const;
  // Every value of the header, in order.
  std::vector<std::string> Values(std::string_view name) const;
  // Replaces every value of the header with this one.
  void Set(std::string_view name, std::string_view value);
  void Add(std::string_view name, std::string_view value);
  void Remove(std::string_view name);

  const std::vector<std::pair<std::string, std::string>>& All() const { return fields_; }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

bool EqualFoldAscii(std::string_view a, std::string_view b);

}  // namespace platform::http

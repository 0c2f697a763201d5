#pragma once
// The process-wide localiser over the loaded bundle.

#include <string>
#include <string_view>

#include "quorva/msgs/bundle.h"
#include "quorva/msgs/fields.h"

namespace quorva::msgs {

class Localizer {
 public:
  explicit Localizer(Bundle bundle) : bundle_(std::move(bundle)) {}

  // The bundle's text for id (else englishDefault) with its placeholders filled.
  std::string Localize(std::string_view id, std::string_view englishDefault, const Fields& fields) const;

  const Bundle& GetBundle() const { return bundle_; }

 private:
  Bundle bundle_;
};

// Makes localizer the one that Localize uses for the rest of the process. Until then every text is
// its English default.
void InstallLocalizer(Localizer localizer);

}  // namespace quorva::msgs

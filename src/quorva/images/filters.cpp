/*
 * Wraps util::FilterOut for image references and images, passing each its debug message formats
 * and the name Specifications.
 */
#include "quorva/images/filters.h"

#include "quorva/logging/logger.h"
#include "quorva/util/filter_out.h"

namespace quorva::images {

using logging::Log;

std::vector<models::ImageReference> FilterOutImageRefs(std::vector<models::ImageReference> refs,
                                                       const util::FilterData& fData) {
  // When OnlyRefVar is unset, every reference is returned as it came and nothing is logged, unlike
  // FilterOutImages.
  if (fData.Filter.empty() || !fData.OnlyRefVar) return refs;
  return util::FilterOut(std::move(refs), fData,
                         {"", "err=%v, result=%t type(result)=%T",
                          "This reference matches the criteria, we can keep it", "Specifications"});
}

std::vector<models::Image> FilterOutImages(std::vector<models::Image> images, const util::FilterData& fData) {
  Log.Debug("FilterOutImages");
  if (fData.Filter.empty()) {
    Log.Debug("No filter, we can keep all");
    return images;
  }
  return util::FilterOut(std::move(images), fData,
                         {"", "err=%v, result=%t type(result)=%T",
                          "This object matches the criteria, we can keep it", "Specifications"});
}

}  // namespace quorva::images

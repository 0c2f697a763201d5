#pragma once
// The --filter functions of image listings, over the shared filtering of util/filter_out. A name
// that is no field of the reference (or image) is looked up in its specifications.

#include <vector>

#include "models/image.h"
#include "models/image_reference.h"
#include "quorva/util/filter_check.h"

namespace quorva::images {

// The references to keep, in their order: filtered only when there is a filter and every name it
// uses is a reference field; otherwise all of them.
std::vector<models::ImageReference> FilterOutImageRefs(std::vector<models::ImageReference> refs,
                                                       const util::FilterData& fData);

// The images to keep, in their order; all of them without a filter.
std::vector<models::Image> FilterOutImages(std::vector<models::Image> images, const util::FilterData& fData);

}  // namespace quorva::images

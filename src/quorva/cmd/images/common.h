#pragma once
// What the image commands share: the cloud instance they act on, the bucket and location forms of
// the object-storage commands, and the debug rendering of a new image.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "models/image.h"
#include "quorva/config/command_cloud.h"
#include "quorva/errors/error.h"

namespace quorva::cmd::images {

inline constexpr std::string_view kImage = "Image";

// The bucket without a leading "gs://" (exact case, only when something follows it).
std::string bucketName(const std::string& flagValue);

// The bucket and the file name joined as one slash-separated path: empty parts dropped, repeated
// slashes merged, "." and ".." resolved.
std::string importLocation(std::string_view bucket, std::string_view fileName);

// The image as an Image record in YAML (or the --format given), written at debug level only.
std::expected<void, Error> renderImageToDebugLog(const models::Image& image, const std::string& cloudID);

}  // namespace quorva::cmd::images

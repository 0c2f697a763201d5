#include "quorva/cmd/images/common.h"

#include "quorva/cmd/images/records.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/util/renderer/render.h"
#include "quorva/util/slash_path.h"

namespace quorva::cmd::images {

using logging::Log;

std::string bucketName(const std::string& flagValue) {
  constexpr std::string_view kPrefix = "gs://";
  if (flagValue.size() < kPrefix.size() || !flagValue.starts_with(kPrefix)) return flagValue;
  Log.Debugf("paramBucketName %s has \"gs://\" prefix", flagValue);
  Log.Debug("paramBucketName stripped from \"gs://\" prefix");
  return flagValue.substr(kPrefix.size());
}

std::string importLocation(std::string_view bucket, std::string_view fileName) {
  return util::JoinSlashPath(bucket, fileName);
}

std::expected<void, Error> renderImageToDebugLog(const models::Image& image, const std::string& cloudID) {
  // DebugOnly limits the output to debug-level logging, so a normal run prints nothing here.
  return util::renderer::Render(loadImageInstance(image, cloudID), "yaml", util::renderer::DebugOnly());
}

}  // namespace quorva::cmd::images

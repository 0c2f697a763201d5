#include "quorva/cmd/images/common.h"

#include <vector>

#include "quorva/cmd/images/records.h"
#include "quorva/config/configure.h"
#include "quorva/logging/logger.h"
#include "quorva/util/renderer/render.h"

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
  std::string joined;
  for (std::string_view part : {bucket, fileName}) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += '/';
    joined += part;
  }
  if (joined.empty()) return "";
  const bool rooted = joined[0] == '/';
  std::vector<std::string_view> segments;
  std::string_view rest = joined;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view seg = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (seg.empty() || seg == ".") continue;
    if (seg == "..") {
      if (!segments.empty() && segments.back() != "..") {
        segments.pop_back();
      } else if (!rooted) {
        segments.push_back(seg);  // above a relative start: kept
      }
      continue;
    }
    segments.push_back(seg);
  }
  std::string clean = rooted ? "/" : "";
  for (size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) clean += '/';
    clean += segments[i];
  }
  return clean.empty() ? "." : clean;
}

std::expected<void, Error> checkImageFormat() {
  util::renderer::Options quiet;
  quiet.OnSuccess = [](const std::string&) {};
  return util::renderer::Render(Image{}, "yaml", quiet);
}

std::expected<void, Error> renderImageToDebugLog(const models::Image& image, const std::string& cloudID) {
  return util::renderer::Render(loadImageInstance(image, cloudID), "yaml", util::renderer::DebugOnly());
}

}  // namespace quorva::cmd::images

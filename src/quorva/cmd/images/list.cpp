// `compute images list [--available] [--long] [--filter <expression>]`: the images of the cloud
// instance, or the stock images offered to it, in brief or in full. References are filtered first,
// so that the long form reads in full only the images that pass; a filter on fields that only full
// images have is applied after the reads.

#include "quorva/cmd/images/common.h"
#include "quorva/cmd/images/records.h"
#include "quorva/cmd/images/verbs.h"
#include "quorva/images/filters.h"
#include "quorva/images/images.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_filters.h"
#include "quorva/msgs/texts_join.h"
#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"
#include "quorva/util/named_params.h"
#include "quorva/util/renderer/render.h"

namespace quorva::cmd::images {

using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::cli::Flag;
using platform::cli::RunResult;
using util::FilterData;

namespace {

// Title used both in the debug line and in every list error message.
constexpr std::string_view kImagesTitle = "Images";

// Fetches either the stock image references (available) or the cloud instance's own, then drops
// those that fail the filter. A fetch error is returned as is, without filtering.
std::expected<std::vector<models::ImageReference>, Error> performGetAndFilterRefs(const std::string& cloudID,
                                                                                  bool available,
                                                                                  const FilterData& fData) {
  std::expected<std::vector<models::ImageReference>, Error> refs;
  if (available) {
    Log.Debugf("performGetAndFilterAvailableImageRefs: looking for all available Images, fData=%v", fData);
    refs = quorva::images::Service->ListAvailable(cloudID);
  } else {
    Log.Debugf("performGetAndFilterCloudImageRefs: looking for Images of \"%s\" Cloud, fData=%v", cloudID,
               fData);
    refs = quorva::images::Service->List(cloudID);
  }
  if (!refs) return refs;
  return quorva::images::FilterOutImageRefs(std::move(*refs), fData);
}

// Brief output: each reference becomes an ImageQuickAvailable or ImageQuick row, rendered with the
// format literal "table". The cloud-instance lambda captures cloudID by reference, which is valid
// only while RenderRows runs.
std::expected<void, Error> displayRefs(const std::string& cloudID, bool available,
                                       std::vector<models::ImageReference> refs) {
  if (available) {
    Log.Debug("displayAvailableImageRefs");
    return util::renderer::RenderRows(std::move(refs), loadImageQuickAvailable, "table");
  }
  Log.Debug("displayCloudImageRefs");
  return util::renderer::RenderRows(
      std::move(refs), [&cloudID](const models::ImageReference& ref) { return loadImageQuick(ref, cloudID); },
      "table");
}

// The images read in full (filtered), with the errors of the reads that failed.
quorva::images::ImagesRead performGetAndFilterImages(const std::string& cloudID, bool available,
                                                     const std::vector<models::ImageReference>& refs,
                                                     const FilterData& fData) {
  Log.Debugf("performGetAndFilterImages fData=%v", fData);
  // Reads each reference in full. read carries the images that loaded and the errors of the reads
  // that failed. The filter below touches only the images, so every read error is kept.
  auto read = available ? quorva::images::Service->GetAvailableImages(cloudID, refs)
                        : quorva::images::Service->GetImages(cloudID, refs);
  read.images = quorva::images::FilterOutImages(std::move(read.images), fData);
  return read;
}

std::expected<void, Error> displayImages(const std::string& cloudID, bool available,
                                         const std::vector<models::Image>& images) {
  Log.Debugf("%s", available ? "displayAvailableImages" : "displayCloudImages");
  std::vector<Image> rows;
  // Stock images get "-" as CloudID, the same placeholder that loadImageQuickAvailable uses.
  for (const auto& image : images) rows.push_back(loadImageInstance(image, available ? "-" : cloudID));
  return util::renderer::Render(rows, "table");
}

// Checks the filter, resolves the cloud ID and fetches and filters the references. Without --long
// it renders them; with --long it reads, filters and renders full images. It returns 1 on any
// failure, else 0.
RunResult list(Command& cmd, const std::vector<std::string>&, const Flag& longFlag, const Flag& availableFlag,
               const Flag& filterFlag) {
  const bool details = longFlag.Bool();
  const bool available = availableFlag.Bool();
  const std::string filter = filterFlag.String();
  FilterData fData;
  // Without --filter, fData stays default-constructed and no check runs. A rejected filter stops
  // the command before any request.
  if (!filter.empty()) {
    fData = util::CheckFilter("Image", filter, util::GetImageRefFieldNames(), util::GetImageObjFieldNames(),
                              details);
    if (!util::FilterAccepted(fData, details)) return 1;
  }
  auto cloudID = config::CommandCloudID("");
  if (!cloudID) return 1;
  if (available) {
    Log.Debug("Listing available Images\n");
  } else {
    Log.Debugf("Listing %s of Cloud\n", kImagesTitle);
  }
  // action names the command in error messages: "list" or "list --available".
  const std::string action = available ? "list --available" : "list";
  auto refs = performGetAndFilterRefs(*cloudID, available, fData);
  if (!refs) {
    Log.Error(msgs::GetErrorWhileDoingList(action, kImagesTitle, refs.error()));
    return 1;
  }
  // Without --long, the filtered references are rendered directly, and no image is read in full.
  if (!details) {
    if (auto shown = displayRefs(*cloudID, available, std::move(*refs)); !shown) {
      Log.Error(msgs::GetErrorWhileDoingList(action, kImagesTitle, shown.error()));
      return 1;
    }
    return 0;
  }
  auto read = performGetAndFilterImages(*cloudID, available, *refs, fData);
  auto shown = displayImages(*cloudID, available, read.images);
  // Success needs both no read errors and a successful render. Images that were read are still
  // rendered even when other reads failed.
  if (read.errors.empty() && shown) return 0;
  // The headline cause is the render error if rendering failed, else a count. For example, 2
  // failed reads give "2 Image(s) could not be read". A render error is also appended, so it
  // appears both as the cause and as the last listed error.
  const Error cause = shown ? Errorf("%d Image(s) could not be read", read.errors.size()) : shown.error();
  if (!shown) read.errors.push_back(shown.error());
  Log.Error(msgs::GetErrorWhileDoingList(action, kImagesTitle, cause));
  for (const Error& err : read.errors) Log.Error(err);
  return 1;
}

}  // namespace

// The run closure captures the three flags by reference. They live in cmd's flag set, so the
// closure stays valid as long as cmd does.
std::unique_ptr<Command> NewListCmd() {
  auto cmd = std::make_unique<Command>("list");
  cmd->shortText = Localize("QuorvaImageListShort", "List Images");
  cmd->longText =
      Localize("QuorvaImageListLong",
               "List Images in the Cloud Instance.\n With --available, list available Images in the Vantor "
               "Cloud Public Repository.\n Images details are displayed with --long option.\n Images can "
               "be filtered out with --filter option.\n Output format depends on --format option.");
  cmd->args = util::CheckNamedParams({});
  auto& availableFlag = cmd->Flags().Bool(
      "available", "a", false,
      Localize("QuorvaImageListAvailable", "List available images to copy into Cloud Instance"));
  auto& longFlag = cmd->Flags().Bool("long", "l", false, msgs::GetLongHelp("Image"));
  auto& filterFlag = cmd->Flags().String(
      "filter", "f", "", msgs::GetSearchFilterHelp("Image", msgs::Join(util::GetImageObjFieldNames(), " ")));
  cmd->run = [&longFlag, &availableFlag, &filterFlag](Command& c, const std::vector<std::string>& args) {
    return list(c, args, longFlag, availableFlag, filterFlag);
  };
  return cmd;
}

}  // namespace quorva::cmd::images

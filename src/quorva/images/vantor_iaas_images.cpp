/*
 * Carries out the image service over the generated image operations, each call sent under the
 * service bearer token. Create and Import both go through post, which takes the image from a 200
 * or 201 answer and otherwise yields an empty optional; each caller turns that empty result into
 * its own error. Describe and Valid share getImage, which fetches one token and reads through
 * readImage. readAll reuses readImage for many references through ReadEachWithToken, and both
 * listings convert their answer with RefsOf.
 */
#include "quorva/images/vantor_iaas_images.h"

#include "client/quorva_images/quorva_images_client.h"
#include "quorva/client/call.h"
#include "quorva/client/read_each.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"

namespace quorva::images {

using logging::Log;
namespace qi = ::client::quorva_images;
using ImageOps = qi::ClientService;

// Null until Init runs; Init binds it to the shared API client as it is at that moment, so that
// client must be set first.
std::shared_ptr<Images> Service;

void Init() {
  Service = std::make_shared<VantorIaasImages>(client::APIClient);
}

namespace {

// The resource name used in the log lines and in the error messages of this file.
constexpr std::string_view kImage = "Image";

// An absent string becomes empty, so a reference without an ImageID is read with an empty ID
// rather than skipped.
std::string Text(const std::optional<std::string>& v) {
  return v.value_or("");
}

// The entries of a listing as they came; a null entry stays as an empty reference.
std::vector<models::ImageReference> RefsOf(const models::Images& listed) {
  std::vector<models::ImageReference> refs;
  if (!listed.Images) return refs;
  refs.reserve(listed.Images->size());
  for (const auto& ref : *listed.Images) refs.push_back(ref.value_or(models::ImageReference{}));
  return refs;
}

}  // namespace

// The 200 answer is checked first, so when both OK and Created carry a payload, the OK image is
// returned and logged as already existing. createdLine is a format with one %v, which is filled
// with the new image's ID.
std::expected<std::optional<models::Image>, Error> VantorIaasImages::post(
    std::string_view cloudID, models::CreateImage body,
    platform::values::FormatString<std::string> createdLine) {
  auto params = qi::NewQuorvaCloudinstancesImagesPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithBody(std::move(body));
  auto res = client::Call(client->QuorvaImages, &ImageOps::QuorvaCloudinstancesImagesPost, std::move(params),
                          creds::ServiceBearerToken);
  if (!res) return std::unexpected(std::move(res.error()));
  if (res->OK && res->OK->Payload) {
    Log.Debug("Image existed");
    return res->OK->Payload;
  }
  if (res->Created && res->Created->Payload) {
    Log.Debugf(createdLine, Text(res->Created->Payload->ImageID));
    return res->Created->Payload;
  }
  // Neither answer carried a payload: the call succeeded without an image, and the caller decides
  // which error that becomes.
  return std::nullopt;
}

std::expected<models::Image, Error> VantorIaasImages::Create(std::string_view cloudID,
                                                             std::string_view image) {
  models::CreateImage body;
  body.ImageID = std::string(image);
  // Create always copies from root-project, while Import takes its source from the caller's body.
  body.Source = "root-project";
  Log.Debugf("imagePostParam=%+v", body);
  auto created = post(cloudID, std::move(body),
                      "Image created with ID: %v (complete Image creation is not immediate)\n");
  // The message names the image as it was passed in, whether ID or name, together with the create
  // action.
  created = client::WhenCallFails(std::move(created), [&](const Error& err) {
    return Error(msgs::GetErrorWhileDoing("create", image, kImage, err));
  });
  if (!created) return std::unexpected(std::move(created.error()));
  // An empty result from post becomes an empty-created error here; Import uses GetGotEmpty instead
  // and passes call errors on without rewriting them.
  if (!*created) return std::unexpected(Error(msgs::GetEmptyCreated(kImage)));
  return std::move(**created);
}

std::expected<models::Image, Error> VantorIaasImages::Import(std::string_view cloudID,
                                                             models::CreateImage body) {
  auto imported = post(cloudID, std::move(body),
                       "Image imported with ID: %v (complete Image importation is not immediate)\n");
  if (!imported) return std::unexpected(std::move(imported.error()));
  if (!*imported) return std::unexpected(Error(msgs::GetGotEmpty(kImage)));
  return std::move(**imported);
}

std::expected<void, Error> VantorIaasImages::Delete(std::string_view cloudID, std::string_view image) {
  auto params = qi::NewQuorvaCloudinstancesImagesDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithImageID(std::string(image));
  return client::StatusOnly(client::Call(client->QuorvaImages, &ImageOps::QuorvaCloudinstancesImagesDelete,
                                         std::move(params), creds::ServiceBearerToken));
}

// Takes the token from its caller instead of fetching one, so a batch can share a single token,
// which client::Taken hands to Call. Both branches pass the call's result through OrGotEmpty with
// kImage.
std::expected<models::Image, Error> VantorIaasImages::readImage(
    std::string_view cloudID, std::string_view image, bool stock,
    const platform::openapi::AuthInfoWriter& authInfo) {
  if (stock) {
    auto params = qi::NewQuorvaCloudinstancesStockimagesGetParams()
                      .WithCloudInstanceID(std::string(cloudID))
                      .WithImageID(std::string(image));
    return client::OrGotEmpty(
        client::Call(client->QuorvaImages, &ImageOps::QuorvaCloudinstancesStockimagesGet, std::move(params),
                     client::Taken(authInfo)),
        kImage);
  }
  auto params = qi::NewQuorvaCloudinstancesImagesGetParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithImageID(std::string(image));
  return client::OrGotEmpty(client::Call(client->QuorvaImages, &ImageOps::QuorvaCloudinstancesImagesGet,
                                         std::move(params), client::Taken(authInfo)),
                            kImage);
}

std::expected<DescribedImage, Error> VantorIaasImages::getImage(std::string_view cloudID,
                                                                std::string_view image, bool stock) {
  // A token failure is handed back before anything is written about the image.
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(std::move(authInfo.error()));
  auto found = readImage(cloudID, image, stock, *authInfo);
  if (!found) {
    // A stock image is logged without a cloud instance, even though cloudID still went into the
    // request path.
    if (stock) {
      Log.Debugf("Not found \"%s\" %s: %v", image, kImage, found.error().Text());
    } else {
      Log.Debugf("Not found \"%s\" %s of \"%s\" Cloud: %v", image, kImage, cloudID, found.error().Text());
    }
    return std::unexpected(std::move(found.error()));
  }
  Log.Debugf("Found \"%v\" %s", *found, kImage);
  // With stock set, the result holds an empty cloud ID although cloudID was used for the request.
  return DescribedImage{std::move(*found), stock ? std::string() : std::string(cloudID)};
}

std::expected<DescribedImage, Error> VantorIaasImages::Describe(std::string_view cloudID,
                                                                std::string_view image, bool stock) {
  return getImage(cloudID, image, stock);
}

// Runs the same lookup as Describe, logging included, then drops the image so that only success or
// the error remains.
std::expected<void, Error> VantorIaasImages::Valid(std::string_view cloudID, std::string_view image,
                                                   bool stock) {
  return client::StatusOnly(getImage(cloudID, image, stock));
}

std::expected<models::Object, Error> VantorIaasImages::Export(std::string_view cloudID,
                                                              std::string_view image,
                                                              models::ExportImage body) {
  auto params = qi::NewQuorvaCloudinstancesImagesExportPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithImageID(std::string(image))
                    .WithBody(std::move(body));
  auto res = client::Call(client->QuorvaImages, &ImageOps::QuorvaCloudinstancesImagesExportPost,
                          std::move(params), creds::ServiceBearerToken);
  if (!res) return std::unexpected(std::move(res.error()));
  // The payload is logged before the move below, which leaves it moved-from.
  Log.Debugf("Image exported: %v (complete Image exportation is not immediate)\n", (*res)->Payload);
  return std::move((*res)->Payload);
}

// readOne reads reference i by its ImageID, under the token that ReadEachWithToken supplies. It
// captures refs and cloudID by reference and uses them in each read. The results and failures are
// appended to out.images and out.errors.
ImagesRead VantorIaasImages::readAll(std::string_view cloudID,
                                     const std::vector<models::ImageReference>& refs, bool stock) {
  ImagesRead out;
  auto readOne = [&](std::size_t i, const platform::openapi::AuthInfoWriter& authInfo) {
    return readImage(cloudID, Text(refs[i].ImageID), stock, authInfo);
  };
  client::ReadEachWithToken(creds::ServiceBearerToken, refs.size(), readOne, out.images, out.errors);
  return out;
}

ImagesRead VantorIaasImages::GetImages(std::string_view cloudID,
                                       const std::vector<models::ImageReference>& refs) {
  return readAll(cloudID, refs, false);
}

ImagesRead VantorIaasImages::GetAvailableImages(std::string_view cloudID,
                                                const std::vector<models::ImageReference>& refs) {
  return readAll(cloudID, refs, true);
}

std::expected<std::vector<models::ImageReference>, Error> VantorIaasImages::List(std::string_view cloudID) {
  auto params = qi::NewQuorvaCloudinstancesImagesGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto listed =
      client::OrEmpty(client::Call(client->QuorvaImages, &ImageOps::QuorvaCloudinstancesImagesGetall,
                                   std::move(params), creds::ServiceBearerToken));
  if (!listed) return std::unexpected(std::move(listed.error()));
  // The two listings differ only in the operation called; RefsOf gives an empty vector, not an
  // error, when the answer has no Images member.
  return RefsOf(*listed);
}

std::expected<std::vector<models::ImageReference>, Error> VantorIaasImages::ListAvailable(
    std::string_view cloudID) {
  auto params =
      qi::NewQuorvaCloudinstancesStockimagesGetallParams().WithCloudInstanceID(std::string(cloudID));
  auto listed =
      client::OrEmpty(client::Call(client->QuorvaImages, &ImageOps::QuorvaCloudinstancesStockimagesGetall,
                                   std::move(params), creds::ServiceBearerToken));
  if (!listed) return std::unexpected(std::move(listed.error()));
  return RefsOf(*listed);
}

}  // namespace quorva::images

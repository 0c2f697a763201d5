#include "quorva/images/vantor_iaas_images.h"

#include "client/quorva_images/quorva_images_client.h"
#include "quorva/client/api_error.h"
#include "quorva/client/read_each.h"
#include "quorva/client/vantor_iaas_client.h"
#include "quorva/creds/vault.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/msgs/texts_outcomes.h"

namespace quorva::images {

using logging::Log;
namespace qi = ::client::quorva_images;

std::shared_ptr<Images> Service;

void Init() { Service = std::make_shared<VantorIaasImages>(client::APIClient); }

namespace {

constexpr std::string_view kImage = "Image";

std::string Text(const std::optional<std::string>& v) { return v.value_or(""); }

// The image of a single-success read, or why there is none.
template <class Res>
std::expected<models::Image, Error> ReadImage(Res res) {
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res || !(*res)->Payload) return std::unexpected(Error(msgs::GetGotEmpty(kImage)));
  return *(*res)->Payload;
}

// The entries of a listing as they came; a null entry stays as an empty reference.
template <class Res>
std::expected<std::vector<models::ImageReference>, Error> ReadList(Res res) {
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  std::vector<models::ImageReference> refs;
  if (*res && (*res)->Payload && (*res)->Payload->Images) {
    refs.reserve((*res)->Payload->Images->size());
    for (auto& ref : *(*res)->Payload->Images) refs.push_back(std::move(ref).value_or(models::ImageReference{}));
  }
  return refs;
}

// One read per reference, side by side, each through its own copy of the parameters record with
// only the image ID changed.
template <class Params, class Read>
ImagesRead ReadAll(const std::vector<models::ImageReference>& refs, const Params& params, Read read) {
  ImagesRead out;
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) {
    out.errors.push_back(authInfo.error());
    return out;
  }
  auto readOne = [&](std::size_t i) {
    auto own = params;
    own.SetImageID(Text(refs[i].ImageID));
    return ReadImage(read(std::move(own), *authInfo));
  };
  client::ReadEach(refs.size(), readOne, out.images, out.errors);
  return out;
}

}  // namespace

std::expected<std::optional<models::Image>, Error> VantorIaasImages::post(
    std::string_view cloudID, models::CreateImage body, const platform::openapi::AuthInfoWriter& authInfo,
    platform::values::FormatString<std::string> createdLine) {
  auto params = qi::NewQuorvaCloudinstancesImagesPostParams().WithCloudInstanceID(std::string(cloudID)).WithBody(
      std::move(body));
  auto res = client->QuorvaImages->QuorvaCloudinstancesImagesPost(std::move(params), authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (res->OK && res->OK->Payload) {
    Log.Debug("Image existed");
    return res->OK->Payload;
  }
  if (res->Created && res->Created->Payload) {
    Log.Debugf(createdLine, Text(res->Created->Payload->ImageID));
    return res->Created->Payload;
  }
  return std::nullopt;
}

std::expected<models::Image, Error> VantorIaasImages::Create(std::string_view cloudID, std::string_view image) {
  models::CreateImage body;
  body.ImageID = std::string(image);
  body.Source = "root-project";
  Log.Debugf("imagePostParam=%+v", body);
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto created = post(cloudID, std::move(body), *authInfo, "Image created with ID: %v (complete Image creation is not immediate)\n");
  if (!created) return std::unexpected(Error(msgs::GetErrorWhileDoing("create", image, kImage, created.error())));
  if (!*created) return std::unexpected(Error(msgs::GetEmptyCreated(kImage)));
  return std::move(**created);
}

std::expected<models::Image, Error> VantorIaasImages::Import(std::string_view cloudID, models::CreateImage body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto imported = post(cloudID, std::move(body), *authInfo, "Image imported with ID: %v (complete Image importation is not immediate)\n");
  if (!imported) return std::unexpected(std::move(imported.error()));
  if (!*imported) return std::unexpected(Error(msgs::GetGotEmpty(kImage)));
  return std::move(**imported);
}

std::expected<void, Error> VantorIaasImages::Delete(std::string_view cloudID, std::string_view image) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qi::NewQuorvaCloudinstancesImagesDeleteParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithImageID(std::string(image));
  auto res = client->QuorvaImages->QuorvaCloudinstancesImagesDelete(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res) return std::unexpected(Error(msgs::GetGotEmpty(kImage)));
  return {};
}

std::expected<DescribedImage, Error> VantorIaasImages::getImage(std::string_view cloudID, std::string_view image,
                                                               bool stock) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  std::expected<models::Image, Error> found;
  if (stock) {
    auto params = qi::NewQuorvaCloudinstancesStockimagesGetParams()
                      .WithCloudInstanceID(std::string(cloudID))
                      .WithImageID(std::string(image));
    found = ReadImage(client->QuorvaImages->QuorvaCloudinstancesStockimagesGet(std::move(params), *authInfo));
  } else {
    auto params = qi::NewQuorvaCloudinstancesImagesGetParams()
                      .WithCloudInstanceID(std::string(cloudID))
                      .WithImageID(std::string(image));
    found = ReadImage(client->QuorvaImages->QuorvaCloudinstancesImagesGet(std::move(params), *authInfo));
  }
  if (!found) {
    if (stock) {
      Log.Debugf("Not found \"%s\" %s: %v", image, kImage, found.error().Text());
    } else {
      Log.Debugf("Not found \"%s\" %s of \"%s\" Cloud: %v", image, kImage, cloudID, found.error().Text());
    }
    return std::unexpected(std::move(found.error()));
  }
  Log.Debugf("Found \"%v\" %s", *found, kImage);
  return DescribedImage{std::move(*found), stock ? std::string() : std::string(cloudID)};
}

std::expected<DescribedImage, Error> VantorIaasImages::Describe(std::string_view cloudID, std::string_view image,
                                                               bool stock) {
  return getImage(cloudID, image, stock);
}

std::expected<void, Error> VantorIaasImages::Valid(std::string_view cloudID, std::string_view image, bool stock) {
  auto found = getImage(cloudID, image, stock);
  if (!found) return std::unexpected(std::move(found.error()));
  return {};
}

std::expected<models::Object, Error> VantorIaasImages::Export(std::string_view cloudID, std::string_view image,
                                                              models::ExportImage body) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qi::NewQuorvaCloudinstancesImagesExportPostParams()
                    .WithCloudInstanceID(std::string(cloudID))
                    .WithImageID(std::string(image))
                    .WithBody(std::move(body));
  auto res = client->QuorvaImages->QuorvaCloudinstancesImagesExportPost(std::move(params), *authInfo);
  if (!res) return std::unexpected(client::ToError(std::move(res.error())));
  if (!*res) return std::unexpected(Error(msgs::GetGotEmpty(kImage)));
  Log.Debugf("Image exported: %v (complete Image exportation is not immediate)\n", (*res)->Payload);
  return (*res)->Payload;
}

ImagesRead VantorIaasImages::GetImages(std::string_view cloudID, const std::vector<models::ImageReference>& refs) {
  return ReadAll(refs, qi::NewQuorvaCloudinstancesImagesGetParams().WithCloudInstanceID(std::string(cloudID)),
                  [this](auto params, const auto& authInfo) {
                    return client->QuorvaImages->QuorvaCloudinstancesImagesGet(std::move(params), authInfo);
                  });
}

ImagesRead VantorIaasImages::GetAvailableImages(std::string_view cloudID,
                                                const std::vector<models::ImageReference>& refs) {
  return ReadAll(refs, qi::NewQuorvaCloudinstancesStockimagesGetParams().WithCloudInstanceID(std::string(cloudID)),
                  [this](auto params, const auto& authInfo) {
                    return client->QuorvaImages->QuorvaCloudinstancesStockimagesGet(std::move(params), authInfo);
                  });
}

std::expected<std::vector<models::ImageReference>, Error> VantorIaasImages::List(std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qi::NewQuorvaCloudinstancesImagesGetallParams().WithCloudInstanceID(std::string(cloudID));
  return ReadList(client->QuorvaImages->QuorvaCloudinstancesImagesGetall(std::move(params), *authInfo));
}

std::expected<std::vector<models::ImageReference>, Error> VantorIaasImages::ListAvailable(std::string_view cloudID) {
  auto authInfo = creds::ServiceBearerToken();
  if (!authInfo) return std::unexpected(authInfo.error());
  auto params = qi::NewQuorvaCloudinstancesStockimagesGetallParams().WithCloudInstanceID(std::string(cloudID));
  return ReadList(client->QuorvaImages->QuorvaCloudinstancesStockimagesGetall(std::move(params), *authInfo));
}

}  // namespace quorva::images

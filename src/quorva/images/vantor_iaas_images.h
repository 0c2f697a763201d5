#pragma once
// The image service over the generated client of the image operations.

#include <memory>
#include <optional>

#include "client/vantor_iaas_api_client.h"
#include "platform/openapi/request.h"
#include "platform/values/format_string.h"
#include "quorva/images/images.h"

namespace quorva::images {

class VantorIaasImages final : public Images {
 public:
  explicit VantorIaasImages(std::shared_ptr<::client::VantorIaasAPI> client) : client(std::move(client)) {}

  std::expected<models::Image, Error> Create(std::string_view cloudID, std::string_view image) override;
  std::expected<void, Error> Delete(std::string_view cloudID, std::string_view image) override;
  std::expected<DescribedImage, Error> Describe(std::string_view cloudID, std::string_view image,
                                                bool stock) override;
  std::expected<models::Object, Error> Export(std::string_view cloudID, std::string_view image,
                                              models::ExportImage body) override;
  ImagesRead GetAvailableImages(std::string_view cloudID,
                                const std::vector<models::ImageReference>& refs) override;
  ImagesRead GetImages(std::string_view cloudID, const std::vector<models::ImageReference>& refs) override;
  std::expected<models::Image, Error> Import(std::string_view cloudID, models::CreateImage body) override;
  std::expected<std::vector<models::ImageReference>, Error> List(std::string_view cloudID) override;
  std::expected<std::vector<models::ImageReference>, Error> ListAvailable(std::string_view cloudID) override;
  std::expected<void, Error> Valid(std::string_view cloudID, std::string_view image, bool stock) override;

 private:
  // One image read under the token given: a stock image when stock is set, else one of the cloud
  // instance's.
  std::expected<models::Image, Error> readImage(std::string_view cloudID, std::string_view image, bool stock,
                                                const platform::openapi::AuthInfoWriter& authInfo);
  // The one lookup behind Describe and Valid.
  std::expected<DescribedImage, Error> getImage(std::string_view cloudID, std::string_view image, bool stock);
  // The reads behind GetImages and GetAvailableImages, all under one token.
  ImagesRead readAll(std::string_view cloudID, const std::vector<models::ImageReference>& refs, bool stock);
  // The creation that Create and Import share: the image of a 200 or 201 answer (nothing when the
  // answer holds none), or the call's error.
  std::expected<std::optional<models::Image>, Error> post(
      std::string_view cloudID, models::CreateImage body,
      platform::values::FormatString<std::string> createdLine);

  std::shared_ptr<::client::VantorIaasAPI> client;
};

}  // namespace quorva::images

#pragma once
// The image service: the images of a cloud instance and the stock images the service offers to it.
// Every method takes the cloud instance first; an image is named by its ID or its name, which the
// service resolves. Methods print nothing but debug entries and never end the process; a missing
// token is returned as the error.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/create_image.h"
#include "models/export_image.h"
#include "models/image.h"
#include "models/image_reference.h"
#include "models/object.h"
#include "quorva/errors/error.h"

namespace quorva::images {

// The images a multiple read could read, in the order of their references, and one error per
// reference that could not be read, in the order met.
struct ImagesRead {
  std::vector<models::Image> images;
  std::vector<Error> errors;
};

// An image found by Describe, with the cloud instance it belongs to (empty for a stock image).
struct DescribedImage {
  models::Image image;
  std::string cloudID;
};

class Images {
 public:
  virtual ~Images() = default;

  // Copies a stock image into the cloud instance; the image as the service answers (200 or 201).
  virtual std::expected<models::Image, Error> Create(std::string_view cloudID, std::string_view image) = 0;
  virtual std::expected<void, Error> Delete(std::string_view cloudID, std::string_view image) = 0;
  // A stock image when stock is set, else an image of the cloud instance.
  virtual std::expected<DescribedImage, Error> Describe(std::string_view cloudID, std::string_view image,
                                                        bool stock) = 0;
  // The service's answer as it came.
  virtual std::expected<models::Object, Error> Export(std::string_view cloudID, std::string_view image,
                                                      models::ExportImage body) = 0;
  // One stock-image read per reference, by its ID, side by side in reference order; a failure goes on.
  virtual ImagesRead GetAvailableImages(std::string_view cloudID,
                                        const std::vector<models::ImageReference>& refs) = 0;
  // One image read per reference, by its ID, side by side in reference order; a failure goes on.
  virtual ImagesRead GetImages(std::string_view cloudID, const std::vector<models::ImageReference>& refs) = 0;
  // Imports an image from object storage; the image as the service answers (200 or 201).
  virtual std::expected<models::Image, Error> Import(std::string_view cloudID, models::CreateImage body) = 0;
  // The references in the service's order; a null entry stays as an empty reference.
  virtual std::expected<std::vector<models::ImageReference>, Error> List(std::string_view cloudID) = 0;
  virtual std::expected<std::vector<models::ImageReference>, Error> ListAvailable(
      std::string_view cloudID) = 0;
  // Nothing when Describe finds the image, else why not.
  virtual std::expected<void, Error> Valid(std::string_view cloudID, std::string_view image, bool stock) = 0;
};

// The process-wide image service, set by Init.
extern std::shared_ptr<Images> Service;

// Start-up: Service over the process-wide API client.
void Init();

}  // namespace quorva::images

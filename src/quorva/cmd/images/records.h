#pragma once
// The output records of the `compute images` commands. A value that an answer lacks shows as the
// field's empty form; a null volume entry as an empty volume.

#include <string>
#include <vector>

#include "models/image.h"
#include "models/image_reference.h"
#include "platform/values/value.h"

namespace quorva::cmd::images {

// One volume of an image.
struct imageVolume {
  bool Bootable = false;
  std::string Name;
  double Size = 0;

  platform::values::Value ToValue() const;
};

// One image in full: describe, list --long, and the debug rendering of create and import. The
// output keys spell endianness with one "n" before "ess", as the users' scripts know them.
struct Image {
  std::string ImageID;
  std::string Name;
  std::string CloudID;
  std::string Description;
  double Size = 0;
  std::string StorageType;
  std::string OS;
  std::string Architecture;
  std::string State;
  std::string ContainerFormat;
  std::string ImageType;
  std::string DiskFormat;
  std::string Endianess;
  std::string CreationDate;
  std::string UpdateDate;
  std::vector<std::string> Servers;
  std::vector<imageVolume> Volumes;

  platform::values::Value ToValue() const;
};

// One image reference of the cloud instance: list.
struct ImageQuick {
  std::string ImageID;
  std::string Name;
  std::string CloudID;
  std::string ImageType;
  std::string State;

  platform::values::Value ToValue() const;
};

// One stock image reference: list --available.
struct ImageQuickAvailable {
  std::string ImageID;
  std::string Name;
  std::string CloudID;

  platform::values::Value ToValue() const;
};

// The record of an image; cloudID is the cloud instance it belongs to ("-" for stock images).
Image loadImageInstance(const models::Image& payload, const std::string& cloudID);
ImageQuick loadImageQuick(const models::ImageReference& ref, const std::string& cloudID);
ImageQuickAvailable loadImageQuickAvailable(const models::ImageReference& ref);

}  // namespace quorva::cmd::images

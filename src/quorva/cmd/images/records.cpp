/*
 * Turns service payloads into the flat output records of the image commands, and describes each
 * record to the value renderer. Each ToValue builds its field schema once, in a function-local
 * static. The schema gives each field its yaml, json, csv and table key, and every Make call
 * reuses it. The load functions fill the records, replacing absent optionals with empty strings,
 * zero, false or empty lists, so a record never holds an unset value.
 */
#include "quorva/cmd/images/records.h"

#include "platform/values/schema.h"

namespace quorva::cmd::images {

namespace {

using platform::values::RecordSchema;

// Absent text becomes the empty string, so a record cannot tell missing from empty.
std::string TextOf(const std::optional<std::string>& v) {
  return v.value_or("");
}
// A present date is written through DateTime::String; an absent one becomes empty.
std::string TextOf(const std::optional<platform::payload::DateTime>& v) {
  return v ? v->String() : "";
}

}  // namespace

platform::values::Value imageVolume::ToValue() const {
  using V = imageVolume;
  // Built on the first call and shared by all later calls; C++ makes the initialisation of a
  // function-local static thread-safe.
  static const auto schema =
      RecordSchema<V>("images.imageVolume")
          .Field("Bootable", &V::Bootable,
                 R"(yaml:"bootable" json:"bootable" csv:"bootable" table:"Bootable")")
          .Field("Name", &V::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("Size", &V::Size, R"(yaml:"size" json:"size" csv:"size" table:"Size")");
  return schema.Make(*this);
}

platform::values::Value Image::ToValue() const {
  // The Volumes tags name the nested columns Bootable, Name and Size in brackets, matching the
  // field names in the imageVolume schema.
  static const auto schema =
      RecordSchema<Image>("images.Image")
          .Field("ImageID", &Image::ImageID,
                 R"(yaml:"imageID" json:"imageID" csv:"image_id" table:"ImageID")")
          .Field("Name", &Image::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &Image::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")")
          .Field("Description", &Image::Description,
                 R"(yaml:"description" json:"description" csv:"description" table:"-")")
          .Field("Size", &Image::Size, R"(yaml:"size" json:"size" csv:"size" table:"Size")")
          .Field("StorageType", &Image::StorageType,
                 R"(yaml:"storageType" json:"storageType" csv:"storage_type" table:"StorageType")")
          .Field("OS", &Image::OS,
                 R"(yaml:"operatingSystem" json:"operatingSystem" csv:"operating_system" table:"OS")")
          .Field("Architecture", &Image::Architecture,
                 R"(yaml:"architecture" json:"architecture" csv:"architecture" table:"Architecture")")
          .Field("State", &Image::State, R"(yaml:"state" json:"state" csv:"state" table:"State")")
          .Field(
              "ContainerFormat", &Image::ContainerFormat,
              R"(yaml:"containerFormat" json:"containerFormat" csv:"container_format" table:"ContainerFormat")")
          .Field("ImageType", &Image::ImageType,
                 R"(yaml:"imageType" json:"imageType" csv:"image_type" table:"ImageType")")
          .Field("DiskFormat", &Image::DiskFormat,
                 R"(yaml:"diskFormat" json:"diskFormat" csv:"disk_format" table:"DiskFormat")")
          .Field("Endianess", &Image::Endianess,
                 R"(yaml:"endianess" json:"endianess" csv:"endianess" table:"Endianess")")
          .Field("CreationDate", &Image::CreationDate,
                 R"(yaml:"creationDate" json:"creationDate" csv:"creation_date" table:"CreationDate")")
          .Field("UpdateDate", &Image::UpdateDate,
                 R"(yaml:"updateDate" json:"updateDate" csv:"update_date" table:"UpdateDate")")
          .Field("Servers", &Image::Servers, R"(yaml:"servers" json:"servers" csv:"servers" table:"Servers")")
          .Field(
              "Volumes", &Image::Volumes,
              R"(yaml:"volumes" json:"volumes" csv:"volumes[Bootable Name Size]" table:"Volumes[Bootable Name Size]")");
  return schema.Make(*this);
}

platform::values::Value ImageQuick::ToValue() const {
  // Each key matches the key of the same Image field, so brief and full output share column names.
  static const auto schema =
      RecordSchema<ImageQuick>("images.ImageQuick")
          .Field("ImageID", &ImageQuick::ImageID,
                 R"(yaml:"imageID" json:"imageID" csv:"image_id" table:"ImageID")")
          .Field("Name", &ImageQuick::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &ImageQuick::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")")
          .Field("ImageType", &ImageQuick::ImageType,
                 R"(yaml:"imageType" json:"imageType" csv:"image_type" table:"ImageType")")
          .Field("State", &ImageQuick::State, R"(yaml:"state" json:"state" csv:"state" table:"State")");
  return schema.Make(*this);
}

platform::values::Value ImageQuickAvailable::ToValue() const {
  using Q = ImageQuickAvailable;
  // Only ID, name and cloud ID. Its CloudID is always "-", as set by loadImageQuickAvailable.
  static const auto schema =
      RecordSchema<Q>("images.ImageQuickAvailable")
          .Field("ImageID", &Q::ImageID, R"(yaml:"imageID" json:"imageID" csv:"image_id" table:"ImageID")")
          .Field("Name", &Q::Name, R"(yaml:"name" json:"name" csv:"name" table:"Name")")
          .Field("CloudID", &Q::CloudID, R"(yaml:"cloudID" json:"cloudID" csv:"cloud_id" table:"-")");
  return schema.Make(*this);
}

Image loadImageInstance(const models::Image& payload, const std::string& cloudID) {
  // A missing Specifications block is replaced by a default one, so OS, architecture and the
  // format fields take its default values.
  const models::ImageSpecifications specs = payload.Specifications.value_or(models::ImageSpecifications{});
  Image image;
  image.ImageID = TextOf(payload.ImageID);
  image.Name = TextOf(payload.Name);
  image.CloudID = cloudID;
  image.Description = payload.Description;
  // A missing size shows as 0, the same as a real zero.
  image.Size = payload.Size.value_or(0);
  image.StorageType = TextOf(payload.StorageType);
  image.OS = specs.OperatingSystem;
  image.Architecture = specs.Architecture;
  image.State = payload.State;
  image.ContainerFormat = specs.ContainerFormat;
  image.ImageType = specs.ImageType;
  image.DiskFormat = specs.DiskFormat;
  image.Endianess = specs.Endianness;
  image.CreationDate = TextOf(payload.CreationDate);
  // The output field UpdateDate is filled from the payload's LastUpdateDate.
  image.UpdateDate = TextOf(payload.LastUpdateDate);
  image.Servers = payload.Servers.value_or(std::vector<std::string>{});
  // A missing volume list gives no volumes, but a null entry inside the list still adds a row.
  // Example: [vol, null] gives two rows, the second being {false, "", 0}.
  for (const auto& v : payload.Volumes.value_or(std::vector<std::optional<models::ImageVolume>>{})) {
    const models::ImageVolume volume = v.value_or(models::ImageVolume{});
    image.Volumes.push_back({volume.Bootable.value_or(false), TextOf(volume.Name), volume.Size.value_or(0)});
  }
  return image;
}

ImageQuick loadImageQuick(const models::ImageReference& ref, const std::string& cloudID) {
  // ImageType comes from the reference's Specifications when present, else it is empty.
  const std::string imageType = ref.Specifications ? ref.Specifications->ImageType : "";
  return {TextOf(ref.ImageID), TextOf(ref.Name), cloudID, imageType, TextOf(ref.State)};
}

ImageQuickAvailable loadImageQuickAvailable(const models::ImageReference& ref) {
  // CloudID is the literal "-", the same placeholder that displayImages gives full stock images.
  return {TextOf(ref.ImageID), TextOf(ref.Name), "-"};
}

}  // namespace quorva::cmd::images

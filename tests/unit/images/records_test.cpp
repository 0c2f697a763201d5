// The output records of the image commands: every field filled from a complete answer, and the
// empty forms of what an answer leaves out (no specifications, null volumes, missing values).

#include "quorva/cmd/images/records.h"

#include <gtest/gtest.h>

#include "payload_checks.h"
#include "quorva/util/renderer/formatter.h"

namespace quorva::cmd::images {
namespace {

using quorva::testing::Read;

// Checks the records the image commands print. loadImageInstance fills an Image from a decoded
// answer plus a passed cloud ID, and the records are rendered through the Formatter as JSON, CSV
// or table text. Formatted loads a value, formats it and returns the text; on failure it returns
// an empty string after an expectation that reports the error. The second test shows what records
// hold when the answer leaves fields out.
std::string Formatted(const platform::values::Value& v, const std::string& format) {
  util::renderer::Formatter formatter;
  formatter.LoadObject(v);
  auto text = formatter.FormatObject(format);
  EXPECT_TRUE(text) << (text ? "" : text.error().Text());
  return text ? text->text : "";
}

TEST(ImageRecords, AFullImage) {
  const auto payload = Read<models::Image>(
      R"({"imageID":"i","name":"n","description":"d","size":2.5,"storageType":"tier1","state":"active",)"
      R"("creationDate":"2024-01-02T03:04:05+02:00","lastUpdateDate":"2024-01-03T00:00:00.5Z","servers":["s"],)"
      R"("specifications":{"operatingSystem":"orvix","architecture":"ppc64","containerFormat":"bare",)"
      R"("imageType":"stock","diskFormat":"raw","endianness":"big"},)"
      R"("volumes":[{"bootable":true,"name":"v","size":1,"volumeID":"hidden"},null,{"name":"w"}]})");
  // The cloud ID comes from the argument, not the answer, and appears in the JSON right after
  // name.
  const Image image = loadImageInstance(payload, "ci-1");
  // The null volume becomes a zero-filled entry, volumeID is not shown, and both dates gain three
  // fractional digits while keeping their offsets.
  EXPECT_EQ(Formatted(platform::values::From(image), "json"),
            R"({
  "imageID": "i",
  "name": "n",
  "cloudID": "ci-1",
  "description": "d",
  "size": 2.5,
  "storageType": "tier1",
  "operatingSystem": "orvix",
  "architecture": "ppc64",
  "state": "active",
  "containerFormat": "bare",
  "imageType": "stock",
  "diskFormat": "raw",
  "endianess": "big",
  "creationDate": "2024-01-02T03:04:05.000+02:00",
  "updateDate": "2024-01-03T00:00:00.500Z",
  "servers": [
    "s"
  ],
  "volumes": [
    {
      "bootable": true,
      "name": "v",
      "size": 1
    },
    {
      "bootable": false,
      "name": "",
      "size": 0
    },
    {
      "bootable": false,
      "name": "w",
      "size": 0
    }
  ]
})");
  // Only the CSV header row is compared. Volumes appear as one column listing their fields.
  const std::string csvHead = Formatted(platform::values::From(image), "csv").substr(0, 200);
  EXPECT_EQ(csvHead.substr(0, csvHead.find('\n')),
            "image_id,name,cloud_id,description,size,storage_type,operating_system,architecture,state,"
            "container_format,image_type,disk_format,endianess,creation_date,update_date,servers,"
            "volumes[Bootable Name Size]");
}

TEST(ImageRecords, WhatAnAnswerLeavesOutShowsEmpty) {
  // An empty model gives empty strings, zero size and no volumes, while the passed cloud ID is
  // still kept.
  const Image image = loadImageInstance(models::Image{}, "-");
  EXPECT_EQ(image.ImageID, "");
  EXPECT_EQ(image.CloudID, "-");
  EXPECT_EQ(image.Size, 0);
  EXPECT_EQ(image.OS, "");
  EXPECT_EQ(image.CreationDate, "");
  EXPECT_TRUE(image.Volumes.empty());

  const auto ref = Read<models::ImageReference>(R"({"imageID":"r","specifications":null})");
  // A null specifications object leaves ImageType empty instead of failing the load.
  const ImageQuick quick = loadImageQuick(ref, "ci-1");
  EXPECT_EQ(quick.ImageID, "r");
  EXPECT_EQ(quick.ImageType, "");
  EXPECT_EQ(quick.CloudID, "ci-1");
  // The available-images table has only ImageID and Name columns, padded, with the missing name
  // shown as blanks.
  EXPECT_EQ(Formatted(platform::values::From(std::vector<ImageQuickAvailable>{loadImageQuickAvailable(ref)}),
                      "table"),
            "ImageID  Name  \nr              \n");
}

}  // namespace
}  // namespace quorva::cmd::images

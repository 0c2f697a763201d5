// The image payloads from one table: how each is written and what Validate reports (check order,
// the prefixed names of nested records and list entries, whose composite is added as one failure,
// enumerations compared with regard to case).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api_payloads.h"
#include "models/create_cos_image_import_job.h"
#include "models/create_image.h"
#include "models/export_image.h"
#include "models/image.h"
#include "models/images.h"

namespace images_api_test {
namespace {

using namespace quorva::testing;

// Every key an Image requires and nothing more, written without braces so that a case can splice
// it into an object beside other keys. The dates come back written with milliseconds, so
// "03:04:05Z" is written as "03:04:05.000Z".
const std::string kComplete =
    R"("creationDate":"2024-01-02T03:04:05Z","imageID":"i","lastUpdateDate":"2024-01-02T03:04:05Z","name":"n",)"
    R"("size":1,"storagePool":"p","storageType":"t")";

// Sets only source and osType. The default empty osType is left out of the written body and is not
// checked against its list, as the "root-project" case shows.
models::CreateImage Create(std::optional<std::string> source, std::string osType = "") {
  models::CreateImage c;
  c.Source = std::move(source);
  c.OsType = std::move(osType);
  return c;
}

TEST(ImagePayloads, WritingAndValidating) {
  // Source "url" passes, but the policy "Affinity" differs from "affinity" only in case, so it
  // fails. The failure carries the "storageAffinity." prefix and sits inside a second list, which
  // is why that case expects kList twice.
  models::CreateImage badAffinity = Create("url");
  badAffinity.StorageAffinity = models::StorageAffinity{};
  badAffinity.StorageAffinity->AffinityPolicy = "Affinity";
  models::CreateCosImageImportJob emptyAccess;
  // An empty string is not the same as no value. The empty access is written as "" and checked
  // against [public private], and it fails there.
  emptyAccess.BucketAccess = "";
  emptyAccess.BucketName = "b";
  emptyAccess.ImageFilename = "f";
  emptyAccess.ImageName = "n";
  emptyAccess.Region = "r";
  // The copy is identical except that bucketAccess has no value, so the key is neither written nor
  // checked.
  models::CreateCosImageImportJob noAccess = emptyAccess;
  noAccess.BucketAccess.reset();
  // Only the two keys ExportImage requires are set. Its empty counterpart below fails on exactly
  // these two keys.
  models::ExportImage twoKeys;
  twoKeys.AccessKey = "a";
  twoKeys.BucketName = "b";

  // Each entry holds a name, a payload, the text Validate gives (kList, then failures separated by
  // newlines, or "" when valid), and the JSON written. In the volume case the null at index 0 is
  // passed over. Index 1 fails on its two missing keys. Index 2 also lacks keys but is never
  // reported.
  RunPayloads({
      {"an image read from {}", Of(Read<models::Image>("{}")),
       kList + "creationDate in body is required\nimageID in body is required\nlastUpdateDate in body is "
               "required\n"
               "name in body is required\nsize in body is required\nstoragePool in body is required\n"
               "storageType in body is required",
       R"({"creationDate":null,"imageID":null,"lastUpdateDate":null,"name":null,"servers":null,"size":null,)"
       R"("storagePool":null,"storageType":null,"volumes":null})"},
      {"only the first failing volume counts",
       Of(Read<models::Image>(
           "{" + kComplete + R"(,"volumes":[null,{"bootable":true,"name":"v"},{"name":"w"}],"servers":[]})")),
       kList + kList + "volumes.1.size in body is required\nvolumes.1.volumeID in body is required",
       R"({"creationDate":"2024-01-02T03:04:05.000Z","imageID":"i","lastUpdateDate":"2024-01-02T03:04:05.000Z",)"
       R"("name":"n","servers":[],"size":1,"storagePool":"p","storageType":"t","volumes":[null,{"bootable":true,)"
       R"("name":"v","size":null,"volumeID":null},{"bootable":null,"name":"w","size":null,"volumeID":null}]})"},
      {"an empty listing", Of(Read<models::Images>(R"({"images":[]})")), "", R"({"images":[]})"},
      {"a listing without images", Of(Read<models::Images>(R"({"images":null})")),
       kList + "images in body is required", R"({"images":null})"},
      {"a source that differs in case", Of(Create("URL")),
       kList + "source in body should be one of [root-project url]", R"({"source":"URL"})"},
      {"no source: the required failure alone", Of(Create(std::nullopt)),
       kList + "source in body is required", R"({"source":null})"},
      {"an empty osType is not checked", Of(Create("root-project")), "", R"({"source":"root-project"})"},
      {"an osType outside its list", Of(Create("url", "linux")),
       kList + "osType in body should be one of [orvix tarsi mirel sles]",
       R"({"osType":"linux","source":"url"})"},
      {"a storage affinity fails under its key", Of(badAffinity),
       kList + kList + "storageAffinity.affinityPolicy in body should be one of [affinity anti-affinity]",
       R"({"source":"url","storageAffinity":{"affinityPolicy":"Affinity","antiAffinityVVMInstances":null,)"
       R"("antiAffinityVolumes":null}})"},
      {"an empty bucket access is checked and written", Of(emptyAccess),
       kList + "bucketAccess in body should be one of [public private]",
       R"({"bucketAccess":"","bucketName":"b","imageFilename":"f","imageName":"n","region":"r"})"},
      {"a missing bucket access is neither", Of(noAccess), "",
       R"({"bucketName":"b","imageFilename":"f","imageName":"n","region":"r"})"},
      {"an export body with its two required keys", Of(twoKeys), "", R"({"accessKey":"a","bucketName":"b"})"},
      {"an empty export body", Of(models::ExportImage{}),
       kList + "accessKey in body is required\nbucketName in body is required",
       R"({"accessKey":null,"bucketName":null})"},
  });
}

}  // namespace
}  // namespace images_api_test

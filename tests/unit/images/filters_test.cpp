// The image filters over the shared filtering routine: names found in the reference or image, or
// else in its specifications (null while the specifications are absent), when nothing is
// filtered, and the end of the process on a result that is no boolean.

#include "quorva/images/filters.h"

#include <gtest/gtest.h>

#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"

namespace quorva::images {
namespace {

models::ImageReference Ref(const std::string& id, std::optional<std::string> imageType,
                           std::optional<std::string> state = {}) {
  models::ImageReference r;
  r.ImageID = id;
  r.State = std::move(state);
  if (imageType) {
    r.Specifications = models::ImageSpecifications{};
    r.Specifications->ImageType = *imageType;
  }
  return r;
}

models::Image Full(const std::string& id, std::optional<double> size, std::string os = "") {
  models::Image i;
  i.ImageID = id;
  i.Size = size;
  if (!os.empty()) {
    i.Specifications = models::ImageSpecifications{};
    i.Specifications->OperatingSystem = os;
  }
  return i;
}

util::FilterData Checked(const std::string& filter, bool details = false) {
  return util::CheckFilter("Image", filter, util::GetImageRefFieldNames(), util::GetImageObjFieldNames(),
                           details);
}

template <class T>
std::string IDs(const std::vector<T>& kept) {
  std::string out;
  for (const auto& k : kept) out += k.ImageID.value_or("?") + ",";
  return out;
}

TEST(ImageFilters, ReferencesKeptByTheExpression) {
  const std::vector<models::ImageReference> refs = {Ref("i-1", "stock", "active"), Ref("i-2", std::nullopt),
                                                    Ref("i-3", "", "active")};
  struct Case {
    std::string filter, kept;
  };
  std::vector<Case> cases = {
      {"ImageType == \"stock\"", "i-1,"},
      {"ImageType != \"stock\"", "i-2,i-3,"},  // absent specifications bind null
      {"State = \"active\" && ImageType == \"\"", "i-3,"},
      {"ImageID == \"i-2\" || ImageID == \"i-2\"", "i-2,"},  // a name used twice
      {"true", "i-1,i-2,i-3,"},
      {"1 == 2", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IDs(FilterOutImageRefs(refs, Checked(c.filter))), c.kept) << c.filter;
  }
}

TEST(ImageFilters, FullImagesAndWhatIsNotFiltered) {
  const std::vector<models::ImageReference> refs = {Ref("i-1", "stock"), Ref("i-2", "x")};
  EXPECT_EQ(IDs(FilterOutImageRefs(refs, {})), "i-1,i-2,");
  // A name that references lack: every reference passes on to the full reads.
  EXPECT_EQ(IDs(FilterOutImageRefs(refs, Checked("Size > 1", true))), "i-1,i-2,");

  const std::vector<models::Image> images = {Full("i-1", 2, "orvix"), Full("i-2", std::nullopt),
                                             Full("i-3", 0.5)};
  EXPECT_EQ(IDs(FilterOutImages(images, {})), "i-1,i-2,i-3,");
  EXPECT_EQ(IDs(FilterOutImages(images, Checked("Size > 1", true))), "i-1,");
  EXPECT_EQ(IDs(FilterOutImages(images, Checked("OperatingSystem == \"orvix\"", true))), "i-1,");
  EXPECT_EQ(IDs(FilterOutImages(images, Checked("!(Size >= 0)", true))),
            "i-2,");  // an absent size binds null
  EXPECT_EQ(IDs(FilterOutImages(images, Checked("false", true))), "");
}

TEST(ImageFiltersDeathTest, AResultThatIsNoBooleanEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<models::Image> images = {Full("i-1", 2)};
  EXPECT_EXIT(FilterOutImages(images, Checked("Size", true)), ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(FilterOutImages(images, Checked("Size == \"2\"", true)), ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(FilterOutImageRefs({Ref("i-1", "stock")}, Checked("ImageType")), ::testing::ExitedWithCode(1),
              "");
}

}  // namespace
}  // namespace quorva::images

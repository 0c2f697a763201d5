// Generated models: a record that shares its parent's file, with a failure name of its own.

#include <gtest/gtest.h>

#include "apifixture/models/widget.h"

namespace {

TEST(FixtureModels, ARecordInItsParentsFileNamesItsOwnFailures) {
  apifixture::models::Gauge gauge;
  auto v = gauge.Validate();
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().Text(), "validation failure list:\ngauge.level in body is required");
  gauge.Level = 2.5;
  EXPECT_TRUE(gauge.Validate());
  EXPECT_EQ(gauge.MarshalBinary().value_or(""), R"({"level":2.5})");
  EXPECT_TRUE(apifixture::models::Widget{}.IsZero());  // the parent is still there, beside it
}

}  // namespace

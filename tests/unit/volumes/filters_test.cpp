// The volume filters over the shared filtering routine, with the FilterData of CheckFilter: one
// table of expressions over three references and their volumes, what is not filtered, how fields
// bind, and the stop with status 1 on a result that is no boolean.

#include <gtest/gtest.h>

#include "debug_log.h"
#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"
#include "quorva/volumes/volumes_helper.h"

namespace quorva::volumes {
namespace {

using platform::payload::DateTime;

DateTime At(const char* text) {
  return DateTime::Parse(text).value();
}

struct Data {
  std::string id, name;
  double size;
  std::optional<bool> bootable;
  std::string diskType;
  std::vector<std::string> vms;
  const char* created;
  std::optional<std::string> wwn;
};

const std::vector<Data> kData = {
    {"v-1", "g-one", 5, true, "ssd", {"vm1"}, "2023-06-01T00:00:00Z", "w1"},
    {"v-2", "data", 50, false, "hdd", {}, "2024-06-01T00:00:00Z", std::nullopt},
    {"v-3", "g-three", 20, false, "SSD", {"vm2", "vm3"}, "2023-12-31T23:59:59Z", "w3"},
};

// The three references, with a null entry between the first two.
VolumeRefs Refs() {
  VolumeRefs refs;
  for (const Data& d : kData) {
    models::VolumeReference r;
    r.VolumeID = d.id;
    r.Name = d.name;
    r.Size = d.size;
    r.Bootable = d.bootable;
    r.DiskType = d.diskType;
    r.VvmInstanceIDs = d.vms;
    r.CreationDate = At(d.created);
    r.Wwn = d.wwn;
    refs.push_back(r);
    if (refs.size() == 1) refs.push_back(std::nullopt);
  }
  return refs;
}

std::vector<models::Volume> Volumes() {
  std::vector<models::Volume> volumes;
  for (const Data& d : kData) {
    models::Volume v;
    v.VolumeID = d.id;
    v.Name = d.name;
    v.Size = d.size;
    v.Bootable = d.bootable;
    v.DiskType = d.diskType;
    v.VvmInstanceIDs = d.vms;
    v.CreationDate = At(d.created);
    v.Wwn = d.wwn.value_or("");
    volumes.push_back(v);
  }
  return volumes;
}

std::vector<std::string> VolumeFieldNames() {
  std::vector<std::string> names;
  for (const auto& f : models::Volume{}.ToValue().AsRecord().type->fields) names.push_back(f.name);
  return names;
}

util::FilterData Checked(const std::string& filter, bool details = false) {
  return util::CheckFilter("Volume", filter, util::GetVolumeRefFieldNames(), VolumeFieldNames(), details);
}

std::string IDs(const VolumeRefs& kept) {
  std::string out;
  for (const auto& r : kept) out += (r ? r->VolumeID.value_or("?") : "null") + ",";
  return out;
}
std::string IDs(const std::vector<models::Volume>& kept) {
  std::string out;
  for (const auto& v : kept) out += v.VolumeID.value_or("?") + ",";
  return out;
}

TEST(VolumeFilters, WhatEachExpressionKeeps) {
  struct Case {
    std::string filter, refs, volumes;
  };
  const std::vector<Case> cases = {
      {"Size > 10", "v-2,v-3,", "v-2,v-3,"},
      {"Bootable", "v-1,", "v-1,"},
      {"Name =~ \"^g-\"", "v-1,v-3,", "v-1,v-3,"},
      {"\"vm1\" in VvmInstanceIDs", "v-1,", "v-1,"},
      {"CreationDate > \"2024-01-01T00:00:00Z\"", "v-2,", "v-2,"},
      {"DiskType == \"ssd\"", "v-1,", "v-1,"},  // letter case counts
      {"Wwn == \"x\"", "", ""},                 // an absent wwn binds null, a volume's empty text
      {"Wwn != \"w1\" && !Bootable", "v-2,v-3,", "v-2,v-3,"},
      {"true", "v-1,v-2,v-3,", "v-1,v-2,v-3,"},  // the null reference is passed over
      {"false", "", ""},
  };
  quorva::testing::DebugLogToStderr debugLog;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(IDs(FilterOutVolumeRefs(Refs(), Checked(c.filter))), c.refs);
    EXPECT_EQ(IDs(FilterOutVolumes(Volumes(), Checked(c.filter, true))), c.volumes);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[debug] FilterOutVolumeRefs\n"), std::string::npos);
    EXPECT_NE(log.find("[debug] FilterOutVolumes\n"), std::string::npos);
  }
}

TEST(VolumeFilters, WhatIsNotFiltered) {
  quorva::testing::DebugLogToStderr debugLog;
  ::testing::internal::CaptureStderr();
  // No filter: both lists come back whole, the null reference included.
  EXPECT_EQ(IDs(FilterOutVolumeRefs(Refs(), {})), "v-1,null,v-2,v-3,");
  EXPECT_EQ(IDs(FilterOutVolumes(Volumes(), {})), "v-1,v-2,v-3,");
  // A name that references lack leaves the references to the full reads.
  EXPECT_EQ(IDs(FilterOutVolumeRefs(Refs(), Checked("AuxVolumeName == \"a\"", true))), "v-1,null,v-2,v-3,");
  // An empty list is not evaluated, even with an expression that is no boolean.
  EXPECT_EQ(IDs(FilterOutVolumeRefs({}, Checked("Name"))), "");
  EXPECT_EQ(IDs(FilterOutVolumes({}, Checked("1"))), "");
  // An expression that does not parse keeps nothing.
  EXPECT_EQ(IDs(FilterOutVolumes(Volumes(), Checked("Size >"))), "");
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("[debug] No filter, we can keep all\n"), std::string::npos);
}

TEST(VolumeFilters, FieldsBindByExactNameAndAbsentOnesAsNull) {
  auto ref = *Refs()[2];  // v-2: no wwn
  platform::expr::Parameters params;
  addVolumeRefFilterParameter(params, "Wwn", ref);
  addVolumeRefFilterParameter(params, "Size", ref);
  addVolumeRefFilterParameter(params, "size", ref);
  addVolumeRefFilterParameter(params, "Href", ref);
  ASSERT_EQ(params.size(), 3u);  // "size" is no field
  EXPECT_TRUE(params["Wwn"].IsNull());
  EXPECT_EQ(params["Size"], platform::values::Value::Float(50));
  EXPECT_TRUE(params["Href"].IsNull());

  params.clear();
  addVolumeFilterParameter(params, "Wwn", Volumes()[1]);
  addVolumeFilterParameter(params, "AuxVolumeName", Volumes()[1]);
  EXPECT_EQ(params["Wwn"], platform::values::Value::Text(""));
  EXPECT_TRUE(params["AuxVolumeName"].IsNull());
}

TEST(VolumeFiltersDeathTest, AResultThatIsNoBooleanEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto refs = [](const std::string& filter) {
    quorva::testing::DebugLogToStderr log;
    FilterOutVolumeRefs(Refs(), Checked(filter));
  };
  auto volumes = [](const std::string& filter) {
    quorva::testing::DebugLogToStderr log;
    FilterOutVolumes(Volumes(), Checked(filter, true));
  };
  for (const std::string filter : {"1", "Name", "Size > \"a\""}) {
    const std::string line = "\\[error\\] Error: filter \"" + filter + "\" is not a boolean expression\n";
    EXPECT_EXIT(refs(filter), ::testing::ExitedWithCode(1), line) << filter;
    EXPECT_EXIT(volumes(filter), ::testing::ExitedWithCode(1), line) << filter;
  }
  // A name that is no field (when a caller lets it through) has no value.
  util::FilterData lowercase = Checked("name == \"x\"");
  lowercase.OnlyRefVar = true;
  EXPECT_EXIT(
      {
        quorva::testing::DebugLogToStderr log;
        FilterOutVolumeRefs(Refs(), lowercase);
      },
      ::testing::ExitedWithCode(1), "filter \"name == \"x\"\" is not a boolean expression");
  // Bootable alone on a reference without it.
  VolumeRefs withoutBootable = {models::VolumeReference{}};
  EXPECT_EXIT(
      {
        quorva::testing::DebugLogToStderr log;
        FilterOutVolumeRefs(withoutBootable, Checked("Bootable"));
      },
      ::testing::ExitedWithCode(1), "filter \"Bootable\" is not a boolean expression");
}

}  // namespace
}  // namespace quorva::volumes

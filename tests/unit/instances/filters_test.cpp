// The VM-instance filters over the shared filtering routine, with the filter data CheckFilter
// makes: which entries each expression keeps, when nothing is filtered, the entries written, and
// the end of the process on a result that is no boolean.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debug_log.h"
#include "quorva/instances/instances_helper.h"
#include "quorva/util/filter_check.h"
#include "quorva/util/filter_fields.h"

namespace quorva::instances {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

util::FilterData Checked(const std::string& filter, bool details = false) {
  CaptureStderr();  // CheckFilter reports unusable names at error level
  auto fData = util::CheckFilter("VMInstance", filter, util::GetVMInstanceRefFieldNames(),
                                 util::GetVMInstanceObjFieldNames(), details);
  GetCapturedStderr();
  return fData;
}

models::VVMInstanceReference Ref(const std::string& id, double memory,
                                 std::optional<std::string> group = {}) {
  models::VVMInstanceReference r;
  r.VvmInstanceID = id;
  r.ServerName = "name-" + id;
  r.Memory = memory;
  r.PlacementGroup = std::move(group);
  return r;
}

// Three references and a null between them: vm-1 on host 3 in group x, vm-2 in no group, vm-3
// with two assigned cores.
InstanceRefs Refs() {
  auto vm1 = Ref("vm-1", 4, "x");
  vm1.HostID = 3;
  vm1.Status = "ACTIVE";
  auto vm3 = Ref("vm-3", 16, "y");
  vm3.VirtualCores = models::VirtualCores{};
  vm3.VirtualCores->Assigned = 2;
  return {vm1, Ref("vm-2", 8), std::nullopt, vm3};
}

std::string IDs(const InstanceRefs& kept) {
  std::string out;
  for (const auto& k : kept) out += (k ? k->VvmInstanceID.value_or("?") : "null") + ",";
  return out;
}
std::string IDs(const std::vector<models::VVMInstance>& kept) {
  std::string out;
  for (const auto& k : kept) out += k.VvmInstanceID.value_or("?") + ",";
  return out;
}

TEST(InstanceFilters, ReferencesKeptByTheExpression) {
  struct Case {
    std::string filter, kept;
  };
  const std::vector<Case> cases = {
      {"Memory >= 8", "vm-2,vm-3,"},
      {"HostID == 3", "vm-1,"},
      {"PlacementGroup == \"x\"", "vm-1,"},  // vm-2 is in no group: null is no "x"
      {"PlacementGroup != \"x\"", "vm-2,vm-3,"},
      {"Status = \"ACTIVE\" || ServerName == \"name-vm-3\"", "vm-1,vm-3,"},
      {"true", "vm-1,vm-2,vm-3,"},  // evaluated once; the null is passed over all the same
      {"false", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IDs(FilterOutInstanceRefs(Refs(), Checked(c.filter))), c.kept) << c.filter;
  }
}

TEST(InstanceFilters, WhatIsNotFiltered) {
  // No filter, or a name that references lack: every reference passes on, null included.
  EXPECT_EQ(IDs(FilterOutInstanceRefs(Refs(), {})), "vm-1,vm-2,null,vm-3,");
  const util::FilterData objectOnly = Checked("Migratable == true", true);
  ASSERT_FALSE(objectOnly.OnlyRefVar);
  EXPECT_EQ(IDs(FilterOutInstanceRefs(Refs(), objectOnly)), "vm-1,vm-2,null,vm-3,");
  EXPECT_EQ(IDs(FilterOutInstanceRefs({}, Checked("Memory > 1"))), "");
}

TEST(InstanceFilters, FullRecordsBindAnyOfTheirFields) {
  models::VVMInstance a, b;
  a.VvmInstanceID = "vm-1";
  a.Memory = 4;
  a.NetworkIDs = std::vector<std::string>{"n1", "n2"};
  a.Migratable = true;
  b.VvmInstanceID = "vm-2";
  b.Memory = 8;
  b.NetworkIDs = std::vector<std::string>{"n3"};
  const std::vector<models::VVMInstance> vms = {a, b};
  // NetworkIDs is no field CheckFilter offers, yet the binder takes any field of the record.
  EXPECT_EQ(IDs(FilterOutInstances(vms, Checked("\"n1\" in NetworkIDs", true))), "vm-1,");
  EXPECT_EQ(IDs(FilterOutInstances(vms, Checked("Memory >= 8", true))), "vm-2,");
  EXPECT_EQ(IDs(FilterOutInstances(vms, Checked("Migratable == true", true))), "vm-1,");  // b's is null
  EXPECT_EQ(IDs(FilterOutInstances(vms, Checked("false", true))), "");

  quorva::testing::DebugLogToStderr debugLog;
  CaptureStderr();
  EXPECT_EQ(IDs(FilterOutInstances(vms, {})), "vm-1,vm-2,");
  EXPECT_EQ(GetCapturedStderr(), "[debug] FilterOutInstances\n[debug] No filter, we can keep all\n");
}

TEST(InstanceFilters, EntriesOfOneEvaluation) {
  const util::FilterData fData = Checked("Memory >= 8");
  quorva::testing::DebugLogToStderr debugLog;
  CaptureStderr();
  EXPECT_EQ(IDs(FilterOutInstanceRefs({Ref("vm-2", 8)}, fData)), "vm-2,");
  EXPECT_EQ(GetCapturedStderr(),
            "[debug] FilterOutInstanceRefs\n"
            "[debug] addInstanceRefFilterParameter\n"
            "[debug] setting filter parameters=map[Memory:8]\n"
            "[debug] err=<nil>, result=true type(result)=bool\n"
            "[debug] This reference matches the criteria, we can keep it\n");
}

TEST(InstanceFiltersDeathTest, AResultThatIsNoBooleanEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const std::string filter : {"ServerName > 4", "VirtualCores", "Memory"}) {
    const util::FilterData fData = Checked(filter);
    const std::string line = "[error] Error: filter \"" + filter + "\" is not a boolean expression\n";
    EXPECT_EXIT(
        {
          quorva::testing::ErrorLogToStderr errorLog;
          FilterOutInstanceRefs(Refs(), fData);
        },
        ::testing::ExitedWithCode(1), ::testing::Eq(line))
        << filter;
  }
  std::vector<models::VVMInstance> vms(1);
  const util::FilterData fData = Checked("VolumeIDs", true);
  EXPECT_EXIT(
      {
        quorva::testing::ErrorLogToStderr errorLog;
        FilterOutInstances(vms, fData);
      },
      ::testing::ExitedWithCode(1),
      ::testing::Eq("[error] Error: filter \"VolumeIDs\" is not a boolean expression\n"));
}

}  // namespace
}  // namespace quorva::instances

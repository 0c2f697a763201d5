/*
 * Tests CheckFilter, which parses a filter for an object type and returns its variables together
 * with whether they all belong to the reference fields and whether they all belong to the object
 * fields, logging errors and debug lines as it goes. The fixture installs a log hook for the Error
 * and Debug levels, captures standard error around each call and splits the output into error
 * entries and the rest. This lets each test check both the returned FilterData and the exact
 * messages. The last test checks that the field-name lists are returned as independent copies.
 */
#include "quorva/util/filter_check.h"

#include <gtest/gtest.h>

#include "quorva/logging/logger.h"
#include "quorva/util/filter_fields.h"

namespace quorva::util {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class CheckFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logging::Log.SetLevel(logging::Level::Debug);
    // The Debug level is set so that CheckFilter's debug lines are written at all.
    logging::Log.ReplaceHooks({{2, logging::Levels({logging::Level::Error, logging::Level::Debug}), false}});
  }
  // Restores no hooks and level Info so other tests see the usual logger.
  void TearDown() override {
    logging::Log.ReplaceHooks({});
    logging::Log.SetLevel(logging::Level::Info);
  }
  FilterData Check(const std::string& filter, bool details) {
    CaptureStderr();
    FilterData d = CheckFilter("VM Instance", filter, GetVMInstanceRefFieldNames(),
                               GetVMInstanceObjFieldNames(), details);
    std::string err = GetCapturedStderr();
    errors_.clear();
    debug_.clear();
    // An entry runs until a newline followed by "[", so a message spanning several lines, such as
    // the parse error, stays whole; its first 8 characters decide between errors_ and debug_.
    for (size_t start = 0; start < err.size();) {
      bool isError = err.compare(start, 8, "[error] ") == 0;
      size_t next = err.find("\n[", start);
      std::string entry = err.substr(start, next == std::string::npos ? std::string::npos : next + 1 - start);
      (isError ? errors_ : debug_).push_back(entry);
      start = next == std::string::npos ? err.size() : next + 1;
    }
    return d;
  }
  std::vector<std::string> errors_, debug_;
};

// The error line listing the reference fields, joined by commas without spaces.
const char* kUsableRefs =
    "[error] Fields usable in search filter on VM Instance refs are: ConsoleLanguage,DiskSize,HostID,ImageID,"
    "LicenseRepositoryCapacity,Maxmem,Maxproc,Memory,Minmem,Minproc,Networks,OperatingSystem,OsType,"
    "PinPolicy,"
    "PlacementGroup,ProcType,Processors,VvmInstanceID,SapProfile,ServerName,SoftwareLicenses,Srcs,Status,"
    "StoragePool,"
    "StoragePoolAffinity,StorageType,SysType,TaskState,VirtualCores\n";

// A reference field passes both checks, and with no errors the only output is two debug lines: the
// inputs, then the returned data.
TEST_F(CheckFilterTest, ReferenceFieldPassesSilently) {
  FilterData d = Check("Status == \"ACTIVE\"", false);
  EXPECT_EQ(d.Filter, "Status == \"ACTIVE\"");
  EXPECT_EQ(d.FilterVars, std::vector<std::string>{"Status"});
  EXPECT_TRUE(d.OnlyRefVar);
  EXPECT_TRUE(d.OnlyObjVar);
  EXPECT_TRUE(d.FilterOK);
  EXPECT_TRUE(errors_.empty());
  ASSERT_EQ(debug_.size(), 2u);
  EXPECT_TRUE(debug_[0].starts_with(
      "[debug] objType=VM Instance, filter=Status == \"ACTIVE\", refFields=[ConsoleLanguage DiskSize "));
  EXPECT_TRUE(debug_[0].ends_with(" VirtualCores], optionDetail=false\n"));
  // The returned data prints as Filter, OnlyRefVar, OnlyObjVar, FilterOK, then FilterVars.
  EXPECT_EQ(debug_[1], "[debug] Returning {Status == \"ACTIVE\" true true true [Status]}\n");
}

// Migratable is only an object field; without details the reference check logs an error and then
// the usable list, yet FilterOK stays true.
TEST_F(CheckFilterTest, ObjectOnlyFieldWithoutDetails) {
  FilterData d = Check("Migratable == true", false);
  EXPECT_FALSE(d.OnlyRefVar);
  EXPECT_TRUE(d.OnlyObjVar);
  EXPECT_TRUE(d.FilterOK);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_EQ(errors_[0],
            "[error] Error in \"Migratable == true\" filter: \"Migratable\" field cannot be used in search "
            "filter on "
            "VM Instance refs.\n");
  EXPECT_EQ(errors_[1], kUsableRefs);
}

// With details the same finding is logged at debug level as a warning, and no error is logged.
TEST_F(CheckFilterTest, ObjectOnlyFieldWithDetailsIsOnlyAWarning) {
  FilterData d = Check("Migratable == true", true);
  EXPECT_FALSE(d.OnlyRefVar);
  EXPECT_TRUE(d.OnlyObjVar);
  EXPECT_TRUE(errors_.empty());
  ASSERT_EQ(debug_.size(), 3u);
  EXPECT_EQ(debug_[1],
            "[debug] Warning in \"Migratable == true\" filter: \"Migratable\" field cannot be used in search "
            "filter on "
            "VM Instance refs.\n");
}

// Networks is only a reference field; with details the object check fails and is logged as an
// error with the usable object fields.
TEST_F(CheckFilterTest, ReferenceOnlyFieldWithDetails) {
  FilterData d = Check("'n1' in Networks", true);
  EXPECT_TRUE(d.OnlyRefVar);
  EXPECT_FALSE(d.OnlyObjVar);
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_EQ(
      errors_[0],
      "[error] Error in \"'n1' in Networks\" filter: \"Networks\" field cannot be used in search filter on "
      "VM Instance objects.\n");
  EXPECT_TRUE(
      errors_[1].starts_with("[error] Fields usable in search filter on VM Instance objects are: "
                             "ConsoleLanguage,HostID,ImageID,"));
}

// An unparsable filter leaves both only-flags true and the variable list empty, and logs the
// parser's message on its own line.
TEST_F(CheckFilterTest, UnparsableFilter) {
  FilterData d = Check("(", false);
  EXPECT_FALSE(d.FilterOK);
  EXPECT_TRUE(d.FilterVars.empty());
  EXPECT_TRUE(d.OnlyRefVar);
  EXPECT_TRUE(d.OnlyObjVar);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "[error] Error in \"(\" filter:\n unexpected end of expression at position 2\n\n");
  EXPECT_EQ(debug_.back(), "[debug] Returning {( true true false []}\n");
}

// Each use is checked separately: lower-case status twice gives two pairs of message and list,
// four entries in all, while Status is a reference field and adds none.
TEST_F(CheckFilterTest, EveryUseOfAnUnusableNameIsReported) {
  FilterData d = Check("status == 'a' || status == 'b' || Status == 'c'", false);
  EXPECT_EQ(d.FilterVars, (std::vector<std::string>{"status", "status", "Status"}));
  EXPECT_FALSE(d.OnlyRefVar);
  ASSERT_EQ(errors_.size(), 4u);
  EXPECT_NE(errors_[0].find("\"status\" field cannot be used"), std::string::npos);
  EXPECT_EQ(errors_[2], errors_[0]);
}

TEST(FilterFields, EachCallGivesAFreshList) {
  auto a = GetEventRefFieldNames();
  a.push_back("x");
  // Changing a returned list leaves the next call's list unchanged at 8 names.
  EXPECT_EQ(GetEventRefFieldNames().size(), 8u);
  EXPECT_EQ(GetEventObjFieldNames(),
            (std::vector<std::string>{"Action", "EventID", "Level", "Message", "Resource", "Time",
                                      "Timestamp", "Email", "Name", "UserID"}));
  EXPECT_EQ(GetNetworkRefFieldNames(),
            (std::vector<std::string>{"DhcpManaged", "Jumbo", "Name", "NetworkID", "Type", "VlanID"}));
}

}  // namespace
}  // namespace quorva::util

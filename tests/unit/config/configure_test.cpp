/*
 * Exercises VantorIaasConfigure over in-memory preferences that each test edits directly. Each
 * getter logs its own name at debug level. When a value is unset or empty, the getter returns an
 * error text that names the setting and the commands to list and set it. MustGetCloudID instead
 * ends the process with status 1 after logging that text as an error entry. The setters store
 * through MemoryPrefs, and when it fails they log and return its text unchanged, leaving the old
 * value.
 */
#include "quorva/config/configure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "debug_log.h"
#include "memory_prefs.h"
#include "quorva/logging/logger.h"

namespace quorva::config {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

using quorva::testing::MemoryPrefs;

// The returned error and the error entry logged before the exit use this same text.
const std::string kCloudNotSet =
    "Error: \"CloudID\" is not set in configuration.\nList possible values with \"quorva compute clouds "
    "list\"\n"
    "Set \"CloudID\" in configuration with \"quorva config set cloud <CloudID>\"";

class ConfigureTest : public ::testing::Test {
 protected:
  quorva::testing::DebugLogToStderr log_;  // debug and error entries on stderr
  MemoryPrefs prefs_;
  VantorIaasConfigure configure_{prefs_};
};

TEST_F(ConfigureTest, UnsetValuesGiveThePropertyNotSetText) {
  CaptureStderr();
  auto account = configure_.GetAccountID();
  auto cloud = configure_.GetCloudID();
  EXPECT_EQ(GetCapturedStderr(), "[debug] GetAccountID\n[debug] GetCloudID\n");
  ASSERT_FALSE(account.has_value());
  EXPECT_EQ(
      account.error().Text(),
      "Error: \"AccountID\" is not set in configuration.\nList possible values with \"quorva auth login\"\n"
      "Set \"AccountID\" in configuration with \"quorva config set account <AccountID>\"");
  ASSERT_FALSE(cloud.has_value());
  EXPECT_EQ(cloud.error().Text(), kCloudNotSet);

  prefs_.account = "acc1";
  prefs_.cloud = "c1";
  EXPECT_EQ(configure_.GetAccountID().value_or(""), "acc1");
  EXPECT_EQ(configure_.GetCloudID().value_or(""), "c1");
  EXPECT_EQ(configure_.MustGetCloudID(), "c1");
}

TEST_F(ConfigureTest, MustGetCloudIDEndsWithStatus1WhenUnset) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // An empty string counts as unset, just like no value.
  prefs_.cloud = "";
  EXPECT_EXIT(configure_.MustGetCloudID(), ::testing::ExitedWithCode(1),
              "^\\[debug\\] GetCloudID\n\\[error\\] " + kCloudNotSet + "\n$");
}

TEST_F(ConfigureTest, SettersStoreOrReportTheFailure) {
  EXPECT_EQ(configure_.SetCloudID("c2").value_or(""), "c2");
  EXPECT_EQ(prefs_.cloud, "c2");
  EXPECT_EQ(configure_.SetAccountID("acc2").value_or(""), "acc2");
  EXPECT_EQ(prefs_.account, "acc2");

  // A set failure makes the next write fail with this text.
  prefs_.failure = "Error while setting core.cloudID to \"c3\" into config:\n disk full";
  CaptureStderr();
  auto set = configure_.SetCloudID("c3");
  EXPECT_EQ(GetCapturedStderr(), "[debug] SetCloudID\n[error] " + prefs_.failure + "\n");
  ASSERT_FALSE(set.has_value());
  EXPECT_EQ(set.error().Text(), prefs_.failure);
  // The failed SetCloudID left the earlier "c2" in place.
  EXPECT_EQ(prefs_.cloud, "c2");
}

}  // namespace
}  // namespace quorva::config

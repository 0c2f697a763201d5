/*
 * Checks the path defaults. AppDirFrom appends "/quorva" to the roaming folder exactly as given,
 * or falls back to the home folder plus AppData/Roaming. LogFileName zero-pads a date into dotted
 * form, and Init reads APPDATA into the global paths.
 */
#include "quorva/defaults/defaults.h"

#include <gtest/gtest.h>

using namespace quorva::defaults;

TEST(Defaults, ApplicationFolder) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"/data/roaming", "/home/user", "/data/roaming/quorva"},
      {"", "/home/user", "/home/user/AppData/Roaming/quorva"},
      {"/data/roaming/", "/home/user", "/data/roaming//quorva"},  // joined as given
      {"C:\\Users\\user\\AppData\\Roaming", "", "C:\\Users\\user\\AppData\\Roaming/quorva"},
      {"", "", "/AppData/Roaming/quorva"},  // no home folder known
  };
  for (const auto& [appdata, home, want] : cases) EXPECT_EQ(AppDirFrom(appdata, home), want);
}

TEST(Defaults, LogFileNameIsTheZeroPaddedDate) {
  EXPECT_EQ(LogFileName(2026, 1, 5), "2026.01.05");
  EXPECT_EQ(LogFileName(999, 12, 31), "0999.12.31");
}

TEST(Defaults, PathsFollowTheEnvironment) {
  setenv("APPDATA", "/x/y", 1);
  Init();
  EXPECT_EQ(AppDir, "/x/y/quorva");
  EXPECT_EQ(LogDir, "/x/y/quorva/logs");
  EXPECT_EQ(ConfigFile, "/x/y/quorva/config.json");
  EXPECT_EQ(I18nDir, "/x/y/quorva/i18n");
  // Only the length is checked, because the name comes from the current date: a four-digit year,
  // two dots, and a two-digit month and day.
  EXPECT_EQ(LogFile.size(), 10u);
  EXPECT_EQ(LogLevel, "INFO");
}

/*
 * Tests FileUserPrefs, which reads and writes preferences through a ConfigStore bound to
 * config.json in a temporary folder made for each test. Before each test the fixture points
 * APPDATA at that folder and initialises the defaults. Afterwards it clears the feature
 * environment variables and restores the logger, so no test leaves state for the next one. Getters
 * fall back to built-in values for missing or empty keys, turn non-text values into text, and
 * combine feature flags from a bound environment variable and the file. Setters write the file,
 * report failures with a fixed text and still keep the new value for the run.
 */
#include "quorva/userprefs/userprefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "fixture.h"
#include "quorva/defaults/defaults.h"
#include "quorva/logging/logger.h"
#include "quorva/userprefs/store.h"

namespace quorva::userprefs {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The variable is changed before defaults::Init() is called, so Init sees root_ as APPDATA;
    // the final 1 overwrites any value already set.
    setenv("APPDATA", root_.c_str(), 1);
    defaults::Init();
  }
  void TearDown() override {
    // Each variable a test may set is removed, so the next test starts with none of them;
    // unsetting an absent variable does nothing.
    for (const char* v : {"SPP_ENABLED", "SM_ENABLED", "SRT_ENABLED", "WEBLOGIN_ENABLED"}) unsetenv(v);
    // Undoes the hooks and Debug level that GettersAndSettersWriteTheirDebugEntries installs.
    logging::Log.ReplaceHooks({});
    logging::Log.SetLevel(logging::Level::Info);
    TempDirTest::TearDown();
  }
  // Preferences over config.json of the temporary folder, with the feature variables bound.
  FileUserPrefs& Open(const std::string& content) {
    // Empty content writes no file, so ReadInConfig finds nothing and every getter gives its
    // built-in value; that is why the read's result is ignored.
    if (!content.empty()) Write("config.json", content);
    store_.SetConfigFile(Path("config.json"));
    // Binds each features.* key to its variable. FeatureFlagsFromTheEnvironmentAndTheFile sets a
    // variable after ReadInConfig and it still counts, so the value is looked up when the key is
    // read.
    for (const auto& b : kFeatureBindings) store_.BindEnv(b.key, std::string(b.variable));
    (void)store_.ReadInConfig();
    return prefs_;
  }

  ConfigStore store_;
  // Built from store_, which is declared first and so is constructed first.
  FileUserPrefs prefs_{store_};
};

TEST_F(PrefsTest, WithoutAFileEveryGetterGivesItsBuiltInValue) {
  FileUserPrefs& p = Open("");
  EXPECT_EQ(p.GetServiceHost(), defaults::ServiceHost);
  EXPECT_EQ(p.GetServiceProtocol(), "https");
  EXPECT_EQ(p.GetServiceBasePath(), "");
  EXPECT_EQ(p.GetLogDir(), defaults::LogDir);
  EXPECT_EQ(p.GetLogFile(), defaults::LogFile);
  EXPECT_EQ(p.GetLogLevel(), "INFO");
  EXPECT_TRUE(p.GetFileLogLevels().empty());
  EXPECT_EQ(p.GetCloudID(), "");
  EXPECT_EQ(p.GetAccountID(), "");
  EXPECT_FALSE(p.IsFeatureEnabled("spp"));
}

// Worked conversions: "HTTP" is not an exact word, so the result is https. An empty dir gives the
// built-in value. The number 42 reads as "42". "error  warning" splits on its run of spaces into
// two entries. "CORE"/"CLOUDID" still match core.cloudID. An object under tenantID gives "".
TEST_F(PrefsTest, FileValuesAndTheirConversions) {
  FileUserPrefs& p = Open(R"({
    "debug": {"servicehost": "127.0.0.1:8080", "protocol": "HTTP", "servicebasepath": "/base"},
    "log": {"dir": "", "file": 42, "level": "Debug", "fileLevels": "error  warning"},
    "CORE": {"CLOUDID": "abc", "tenantID": {"nested": "object"}}
  })");
  EXPECT_EQ(p.GetServiceHost(), "127.0.0.1:8080");
  EXPECT_EQ(p.GetServiceProtocol(), "https");  // exact words only
  EXPECT_EQ(p.GetServiceBasePath(), "/base");
  EXPECT_EQ(p.GetLogDir(), defaults::LogDir);  // empty: the built-in value
  EXPECT_EQ(p.GetLogFile(), "42");
  EXPECT_EQ(p.GetLogLevel(), "Debug");
  EXPECT_EQ(p.GetFileLogLevels(), (std::vector<std::string>{"error", "warning"}));
  EXPECT_EQ(p.GetCloudID(), "abc");
  EXPECT_EQ(p.GetAccountID(), "");
}

// Each case uses a fresh store with only debug.protocol set and no file. "HTTPS" and "ftp" both
// give https.
TEST_F(PrefsTest, ProtocolTakesOnlyTheTwoExactWords) {
  for (auto [value, want] :
       {std::pair{"http", "http"}, {"https", "https"}, {"HTTPS", "https"}, {"ftp", "https"}}) {
    ConfigStore store;
    store.Set("debug.protocol", value);
    EXPECT_EQ(FileUserPrefs(store).GetServiceProtocol(), want) << value;
  }
}

// A set and non-empty variable decides alone: "1", "t", "TRUE" and "true" turn the flag on; "0"
// and unknown text such as "yes" turn it off, even when the file says true. An empty or unset
// variable leaves the choice to the file, where JSON true or the text "True" is on and the number
// 1 is off.
TEST_F(PrefsTest, FeatureFlagsFromTheEnvironmentAndTheFile) {
  struct Case {
    const char* env;  // nullptr: unset
    const char* file;
    bool want;
  } cases[] = {
      {nullptr, "false", false}, {nullptr, "true", true}, {nullptr, "\"True\"", true},
      {nullptr, "1", false},     {"1", "false", true},    {"t", "false", true},
      {"TRUE", "false", true},   {"true", "false", true}, {"0", "true", false},
      {"", "true", true},        {"", "false", false},    {"yes", "true", false},
  };
  for (const auto& c : cases) {
    ConfigStore store;
    // The file text is spliced in raw, e.g. {"features": {"storage-migration": "True"}} for the
    // third case.
    Write("config.json", std::string(R"({"features": {"storage-migration": )") + c.file + "}}");
    store.SetConfigFile(Path("config.json"));
    store.BindEnv("features.storage-migration", "SM_ENABLED");
    ASSERT_TRUE(store.ReadInConfig());
    // Set after ReadInConfig, which shows the variable is read at lookup time.
    if (c.env)
      setenv("SM_ENABLED", c.env, 1);
    else
      unsetenv("SM_ENABLED");
    EXPECT_EQ(FileUserPrefs(store).IsFeatureEnabled("storage-migration"), c.want)
        << (c.env ? c.env : "unset") << " / " << c.file;
  }
}

// SPP_ENABLED=1 turns spp on until SetFeature(false) overrides it for this run. The rewritten file
// holds spp false and also storage-migration as the text "TRUE", copied from SM_ENABLED.
TEST_F(PrefsTest, SetFeatureWinsForTheRunAndTheFileKeepsTheEnvironmentText) {
  setenv("SPP_ENABLED", "1", 1);
  setenv("SM_ENABLED", "TRUE", 1);
  FileUserPrefs& p = Open("{}");
  EXPECT_TRUE(p.IsFeatureEnabled("spp"));
  ASSERT_TRUE(p.SetFeature("spp", false));
  EXPECT_FALSE(p.IsFeatureEnabled("spp"));
  EXPECT_EQ(Read("config.json"),
            "{\n  \"features\": {\n    \"spp\": false,\n    \"storage-migration\": \"TRUE\"\n  }\n}");

  // Only spp is bound here. SPP_ENABLED is still "1" and outranks the false in the file, so the
  // SetFeature choice lasts one run.
  ConfigStore next;  // the next run with the same environment
  next.SetConfigFile(Path("config.json"));
  next.BindEnv("features.spp", "SPP_ENABLED");
  ASSERT_TRUE(next.ReadInConfig());
  EXPECT_TRUE(FileUserPrefs(next).IsFeatureEnabled("spp"));
}

// The folder "missing" does not exist, so creating the temporary file fails. Each text starts
// "Error while setting <key> to \"<value>\" into config:\n" followed by the system's reason. The
// new value still reads back.
TEST_F(PrefsTest, FailedSettersKeepTheValueAndGiveTheCatalogText) {
  store_.SetConfigFile(Path("missing/config.json"));
  auto r = prefs_.SetCloudID("abc");
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().text.starts_with(
      "Error while setting core.cloudID to \"abc\" into config:\n create temporary file in "))
      << r.error().text;
  EXPECT_EQ(prefs_.GetCloudID(), "abc");

  r = prefs_.SetFeature("web-login", true);
  ASSERT_FALSE(r);
  EXPECT_TRUE(
      r.error().text.starts_with("Error while setting features.web-login to \"true\" into config:\n "))
      << r.error().text;
  EXPECT_TRUE(prefs_.IsFeatureEnabled("web-login"));

  r = prefs_.SetAccountID("t1");
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().text.starts_with("Error while setting core.tenantID to \"t1\" into config:"))
      << r.error().text;
}

// The hook collects only Debug entries in logs/entries, and the level must be Debug or no getter
// would write one. A JSON array of file levels appears as "[error info]". A feature entry names
// the key it came from. GetServiceHost writes nothing. The hooks are removed before the file is
// read, so nothing more is appended.
TEST_F(PrefsTest, GettersAndSettersWriteTheirDebugEntries) {
  fs::create_directory(root_ / "logs");
  int fd = ::open(Path("logs/entries").c_str(), O_RDWR | O_CREAT | O_APPEND, 0600);
  ASSERT_GE(fd, 0);
  logging::Log.SetLevel(logging::Level::Debug);
  logging::Log.ReplaceHooks({{fd, logging::Levels({logging::Level::Debug}), true}});

  FileUserPrefs& p = Open(R"({"core": {"cloudid": "c1"}, "log": {"fileLevels": ["error", "info"]}})");
  p.GetCloudID();
  p.GetFileLogLevels();
  p.IsFeatureEnabled("spp");
  ASSERT_TRUE(p.SetFeature("spp", true));
  p.GetServiceHost();  // no entry
  logging::Log.ReplaceHooks({});
  EXPECT_EQ(Read("logs/entries"),
            "[debug] GetCloudID() returns \"c1\"\n"
            "[debug] GetFileLogLevels() returns \"[error info]\"\n"
            "[debug] IsFeatureEnabled(\"spp\") returns false (from key features.spp)\n"
            "[debug] SetFeature(\"spp\", true) successful\n");
}

}  // namespace
}  // namespace quorva::userprefs

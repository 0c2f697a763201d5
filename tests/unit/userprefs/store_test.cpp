/*
 * Tests the configuration store and the atomic file helpers against real files in a temporary
 * folder. Covered here: key lookup without regard to case, and set values winning over the
 * environment, which wins over the file. Also covered: lower-case sorted output and read failures
 * sorted by kind. The rest covers refusing to write where the file could not be read, keeping file
 * modes and links, numbered backups, merging with another store's write since the read, and
 * removing stale temporaries.
 */
#include "quorva/userprefs/store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fixture.h"
#include "quorva/userprefs/atomic_file.h"

namespace quorva::userprefs {
namespace {

namespace fs = std::filesystem;
using StoreTest = testing::TempDirTest;

TEST_F(StoreTest, ReadsKeysWithoutRegardToCase) {
  Write("config.json",
        R"({"CORE": {"CloudId": "abc"}, "core": {"TENANTID": "t1"}, "Log": {"fileLevels": ["error"]}})");
  ConfigStore store;
  store.SetConfigFile(Path("config.json"));
  ASSERT_TRUE(store.ReadInConfig());
  // "CORE" and "core" in the file merge into one section, so keys from both are found under any
  // case.
  EXPECT_EQ(store.Get("core.cloudID"), Json("abc"));
  EXPECT_EQ(store.Get("CORE.CLOUDID"), Json("abc"));
  EXPECT_EQ(store.Get("core.tenantID"), Json("t1"));
  EXPECT_EQ(store.Get("log.filelevels"), Json::parse(R"(["error"])"));
  EXPECT_FALSE(store.Get("core.missing"));
  // A path that goes through a string value finds nothing.
  EXPECT_FALSE(store.Get("core.cloudID.deeper"));
}

TEST_F(StoreTest, SetValuesWinOverTheEnvironmentWhichWinsOverTheFile) {
  Write("config.json", R"({"features": {"storage-migration": false, "spp": true}})");
  ConfigStore store;
  store.SetConfigFile(Path("config.json"));
  store.BindEnv("features.storage-migration", "SM_ENABLED");
  store.BindEnv("features.spp", "SPP_ENABLED");
  ASSERT_TRUE(store.ReadInConfig());

  EXPECT_EQ(store.Get("features.storage-migration"), Json(false));
  setenv("SM_ENABLED", "true", 1);
  EXPECT_EQ(store.Get("features.storage-migration"), Json("true"));
  // An empty variable counts as unset, so the file value shows again.
  setenv("SM_ENABLED", "", 1);  // set but empty: the file decides
  EXPECT_EQ(store.Get("features.storage-migration"), Json(false));

  setenv("SPP_ENABLED", "1", 1);
  // The set value wins even though SPP_ENABLED is set.
  store.Set("features.spp", false);
  EXPECT_EQ(store.Get("features.spp"), Json(false));
  unsetenv("SM_ENABLED");
  unsetenv("SPP_ENABLED");
}

TEST_F(StoreTest, WritesEverythingInLowerCaseSortedWithTwoSpacesAndNoFinalLineEnd) {
  Write("config.json", R"({"CORE": {"CLOUDID": "old"}, "zeta": [1, 2], "Other": {"Key": "kept"}})");
  ConfigStore store;
  store.SetConfigFile(Path("config.json"));
  store.BindEnv("features.spp", "SPP_ENABLED");
  store.BindEnv("features.web-login", "WEBLOGIN_ENABLED");
  ASSERT_TRUE(store.ReadInConfig());
  // Bound variables are written out: "t" is stored as a string, and the empty WEBLOGIN_ENABLED
  // writes nothing.
  setenv("SPP_ENABLED", "t", 1);
  setenv("WEBLOGIN_ENABLED", "", 1);
  store.Set("core.cloudID", "abc");
  store.Set("core.tenantID", "t1");
  ASSERT_TRUE(store.WriteConfig());
  unsetenv("SPP_ENABLED");
  unsetenv("WEBLOGIN_ENABLED");
  // Keys are lower-cased and sorted, indents are two spaces, array items sit on their own lines,
  // and there is no final line end.
  EXPECT_EQ(Read("config.json"), R"({
  "core": {
    "cloudid": "abc",
    "tenantid": "t1"
  },
  "features": {
    "spp": "t"
  },
  "other": {
    "key": "kept"
  },
  "zeta": [
    1,
    2
  ]
})");
}

TEST_F(StoreTest, EmptyStoreWritesAnEmptyObject) {
  ConfigStore store;
  store.SetConfigFile(Path("config.json"));
  auto read = store.ReadInConfig();
  // A missing file is a failure of kind Missing, yet writing still works and creates "{}" with
  // mode 0644.
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().kind, ReadFailure::Missing);
  ASSERT_TRUE(store.WriteConfig());
  EXPECT_EQ(Read("config.json"), "{}");
  struct stat st {};
  ASSERT_EQ(stat(Path("config.json").c_str(), &st), 0);
  // 07777 masks off the file-type bits, leaving the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(StoreTest, ReadFailuresAreTold) {
  struct Case {
    const char* content;
    ReadFailure kind;
  } cases[] = {
      {"{\"core\": ", ReadFailure::Invalid},
      {"", ReadFailure::Invalid},
      {"[1, 2]", ReadFailure::Invalid},
      {"\"text\"", ReadFailure::Invalid},
  };
  for (const auto& c : cases) {
    Write("config.json", c.content);
    ConfigStore store;
    store.SetConfigFile(Path("config.json"));
    auto read = store.ReadInConfig();
    ASSERT_FALSE(read) << c.content;
    EXPECT_EQ(read.error().kind, c.kind) << c.content;
    EXPECT_FALSE(read.error().text.empty());
    EXPECT_EQ(read.error().text.find("[json.exception"), std::string::npos) << read.error().text;
  }
}

TEST_F(StoreTest, NestingIsBoundedAtAThousandLevels) {
  auto nested = [](int levels) {
    // nested(n) is an object holding n-1 arrays around the string "[{", so n levels in all.
    // nested(2) is {"a": ["[{"]}. The brackets inside the string must not count as levels.
    return "{\"a\": " + std::string(levels - 1, '[') + "\"[{\"" + std::string(levels - 1, ']') + "}";
  };
  ConfigStore store;
  store.SetConfigFile(Path("config.json"));
  Write("config.json", nested(1000));
  ASSERT_TRUE(store.ReadInConfig());
  EXPECT_TRUE(store.Get("a")->is_array());
  EXPECT_NE(store.Serialize().find("\"[{\""), std::string::npos);
  Write("config.json", nested(1001));
  // The same store is read again, and this time the read fails.
  auto read = store.ReadInConfig();
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().kind, ReadFailure::Invalid);
  EXPECT_EQ(read.error().text, "nesting deeper than 1000 levels");
}

TEST_F(StoreTest, AFileThatCannotBeReadIsNeverOverwritten) {
  fs::create_directory(root_ / "config.json");  // reading a folder fails
  ConfigStore store;
  store.SetConfigFile(Path("config.json"));
  auto read = store.ReadInConfig();
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().kind, ReadFailure::Unreadable);
  store.Set("core.cloudID", "abc");
  auto written = store.WriteConfig();
  ASSERT_FALSE(written);
  // Because the read failed as Unreadable, the write is refused rather than replacing the folder.
  EXPECT_NE(written.error().find("could not be read"), std::string::npos) << written.error();
}

TEST_F(StoreTest, ExistingFileKeepsItsModeAndALinkIsWrittenThrough) {
  Write("target.json", "{}");
  chmod(Path("target.json").c_str(), 0600);
  // A relative link, resolved against the link's own folder.
  fs::create_symlink("target.json", root_ / "config.json");
  ConfigStore store;
  store.SetConfigFile(Path("config.json"));
  ASSERT_TRUE(store.ReadInConfig());
  store.Set("core.cloudID", "abc");
  ASSERT_TRUE(store.WriteConfig());
  // The link stays a link, the target gets the content, and the target keeps its 0600 mode.
  EXPECT_TRUE(fs::is_symlink(root_ / "config.json"));
  EXPECT_EQ(Read("target.json"), "{\n  \"core\": {\n    \"cloudid\": \"abc\"\n  }\n}");
  struct stat st {};
  ASSERT_EQ(stat(Path("target.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(StoreTest, FailedWriteLeavesNoTemporaryFile) {
  fs::create_directory(root_ / "config.json");
  // A folder in place of the file cannot be replaced by a file.
  auto written = WriteFileAtomically(Path("config.json"), "{}", 0644);
  ASSERT_FALSE(written);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(root_)) names.push_back(e.path().filename().string());
  // After the failed write only the folder remains, so no temporary file was left behind.
  EXPECT_EQ(names, std::vector<std::string>{"config.json"});

  written = WriteFileAtomically(Path("missing/config.json"), "{}", 0644);
  ASSERT_FALSE(written);
  // A missing parent folder fails, and the error names the path.
  EXPECT_NE(written.error().find("missing"), std::string::npos) << written.error();
}

TEST_F(StoreTest, DanglingLinkCreatesItsTarget) {
  // Writing through a link whose target does not exist creates real.json and leaves the link in
  // place.
  fs::create_symlink(root_ / "real.json", root_ / "config.json");
  ASSERT_TRUE(WriteFileAtomically(Path("config.json"), "{}", 0644));
  EXPECT_TRUE(fs::is_symlink(root_ / "config.json"));
  EXPECT_EQ(Read("real.json"), "{}");
}

TEST_F(StoreTest, BackupsNeverReplaceEachOther) {
  Write("config.json.bak", "first");
  Write("config.json.bak.1", "second");
  Write("config.json", "third");
  auto backup = BackUpFile(Path("config.json"));
  ASSERT_TRUE(backup) << backup.error();
  // .bak and .bak.1 are taken, so the first free name is .bak.2, and the original file is moved
  // away rather than copied.
  EXPECT_EQ(*backup, Path("config.json.bak.2"));
  EXPECT_EQ(Read("config.json.bak"), "first");
  EXPECT_EQ(Read("config.json.bak.1"), "second");
  EXPECT_EQ(Read("config.json.bak.2"), "third");
  EXPECT_FALSE(fs::exists(root_ / "config.json"));
}

TEST_F(StoreTest, BackupOfALinkMovesItsTarget) {
  Write("real.json", "{broken");
  fs::create_symlink("real.json", root_ / "config.json");
  auto backup = BackUpFile(Path("config.json"));
  ASSERT_TRUE(backup) << backup.error();
  // The backup is named after the link's target; the target is moved, and the link is left in
  // place.
  EXPECT_EQ(*backup, Path("real.json.bak"));
  EXPECT_TRUE(fs::is_symlink(root_ / "config.json"));
  EXPECT_EQ(Read("real.json.bak"), "{broken");
}

}  // namespace
}  // namespace quorva::userprefs

namespace quorva::userprefs {
namespace {

using StoreChanges = testing::TempDirTest;

// Both stores read the same file. The first writes spp; the second then writes cloudid without
// losing spp, which was written after the second store's read, or the untouched "kept".
TEST_F(StoreChanges, AWriteKeepsWhatAnotherRunWroteSinceTheRead) {
  Write("config.json", R"({"core": {"cloudid": "c-0"}, "kept": 1})");
  ConfigStore first, second;
  for (ConfigStore* s : {&first, &second}) {
    s->SetConfigFile(Path("config.json"));
    ASSERT_TRUE(s->ReadInConfig());
  }
  first.Set("features.spp", true);
  ASSERT_TRUE(first.WriteConfig());
  second.Set("core.cloudID", "c-2");
  ASSERT_TRUE(second.WriteConfig());
  EXPECT_EQ(Json::parse(Read("config.json")),
            Json::parse(R"({"core": {"cloudid": "c-2"}, "features": {"spp": true}, "kept": 1})"));

  // A file broken since the read is not replaced.
  Write("config.json", "[broken");
  first.Set("core.tenantID", "t");
  // The file broke after the first store's read, so its write fails and the broken file stays as
  // it was.
  auto written = first.WriteConfig();
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("can no longer be read"), std::string::npos) << written.error();
  EXPECT_EQ(Read("config.json"), "[broken");
}

TEST_F(StoreChanges, NoRegularFileAndTooLargeAFileAreRefusedUnread) {
  // A FIFO is not a regular file, and reading it with no writer would wait, so it must be refused
  // before any read. large.json holds 1 MiB of x plus 9 bytes of framing.
  ASSERT_EQ(mkfifo(Path("fifo.json").c_str(), 0644), 0);
  Write("large.json", "{\"a\": \"" + std::string(1 << 20, 'x') + "\"}");
  for (const char* name : {"fifo.json", "large.json"}) {
    ConfigStore store;
    store.SetConfigFile(Path(name));
    auto read = store.ReadInConfig();
    ASSERT_FALSE(read) << name;
    EXPECT_EQ(read.error().kind, ReadFailure::Refused) << name;
    EXPECT_NE(read.error().text.find(Path(name)), std::string::npos) << read.error().text;
    store.Set("core.cloudID", "abc");
    // A store whose read was refused also refuses to write.
    EXPECT_FALSE(store.WriteConfig()) << name;
  }
  // The large file is still its original size, so it was never rewritten.
  EXPECT_EQ(fs::file_size(Path("large.json")), (1u << 20) + 9);
}

TEST_F(StoreChanges, StaleTemporariesOfAFileAreRemoved) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const char* name : {".config.json.tmp-aaaaaa", ".config.json.tmp-bbbbbb", ".config.json.tmp-cc",
                           ".other.json.tmp-dddddd"}) {
    Write(name, "x");
    // Every file except bbbbbb is made two minutes old.
    if (name != std::string(".config.json.tmp-bbbbbb")) fs::last_write_time(Path(name), old);
  }
  // With a 60-second age, aaaaaa is removed, and bbbbbb is kept because it is too new. The cc
  // file, whose suffix is not six characters, is kept, and other.json's temporary belongs to
  // another file.
  RemoveStaleTemporaries(Path("config.json"), std::chrono::seconds(60));
  EXPECT_FALSE(fs::exists(Path(".config.json.tmp-aaaaaa")));
  EXPECT_TRUE(fs::exists(Path(".config.json.tmp-bbbbbb")));
  EXPECT_TRUE(fs::exists(Path(".config.json.tmp-cc")));
  EXPECT_TRUE(fs::exists(Path(".other.json.tmp-dddddd")));
  // An age of zero also removes the fresh bbbbbb.
  RemoveStaleTemporaries(Path("config.json"), std::chrono::seconds(0));
  EXPECT_FALSE(fs::exists(Path(".config.json.tmp-bbbbbb")));
}

}  // namespace
}  // namespace quorva::userprefs

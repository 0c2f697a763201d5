/*
 * Tests Init on a message folder, the permissions of what it creates, what it does when a plain
 * file or a symbolic link stands in the way, and the fallbacks of Localizer, Localize and the
 * message constants. Each fixture test gets a fresh folder from mkdtemp and clears LC_ALL,
 * LC_MESSAGES and LANG, so no user locale is detected. After each test the fixture installs an
 * English Localizer again and removes the folder, so one test's state does not reach the next.
 */
#include "quorva/msgs/catalog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "quorva/msgs/localize.h"
#include "quorva/msgs/localizer.h"
#include "quorva/msgs/prelocalized.h"
#include "quorva/msgs/texts_failures.h"

namespace quorva::msgs {
namespace {

namespace fs = std::filesystem;

class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorva-msgs-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself and returns null on failure, so on success
    // pattern holds the created folder's path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
  }
  void TearDown() override {
    // Init can replace the installed localizer, so each test ends with an English one in place
    // again.
    InstallLocalizer(Localizer(Bundle("en")));
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(CatalogTest, EveryStartLeavesTheFiveMessageFilesEmpty) {
  fs::path dir = root_ / "app" / "i18n";
  fs::create_directories(dir);
  // This file holds text before Init, yet it must be empty afterwards, while keep.txt must be left
  // in place.
  std::ofstream(dir / "active.en.toml") << "quorvaShort = \"mine\"\n";
  std::ofstream(dir / "keep.txt") << "x";

  Init(dir.string());

  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"active.de.toml", "active.en.toml", "active.es.toml",
                                             "active.fr.toml", "active.it.toml", "keep.txt"}));
  for (const char* lang : {"de", "en", "es", "fr", "it"}) {
    EXPECT_EQ(fs::file_size(dir / MessageFileName(lang)), 0u) << lang;
  }
  // With every message file emptied, the key finds no text and the given default is returned.
  EXPECT_EQ(Localize("quorvaShort", "default"), "default");
  EXPECT_EQ(QuorvaVersionUnset, "Unset");
  EXPECT_EQ(QuorvaVersionUnknown, "Unknown");
  EXPECT_EQ(TypeIgnoredMsg,
            "Warning: As the option affinityPolicy (-a) is set, the type option (-T) as been ignored \n\n");
}

TEST_F(CatalogTest, NewFolderAndFilesAreOwnerOnly) {
  fs::path dir = root_ / "i18n";
  Init(dir.string());
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  // Masking with 0777 drops the file-type bits. The new folder must be 0700 and each new message
  // file 0600.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat((dir / "active.fr.toml").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(CatalogTest, APlainFileInPlaceOfTheFolderLeavesEnglishDefaults) {
  std::ofstream(root_ / "i18n") << "not a folder";
  // The plain file must keep its content, and messages must keep their English defaults.
  Init((root_ / "i18n").string());
  EXPECT_EQ(Localize("RemarkMsg", "Remark:"), "Remark:");
  EXPECT_EQ(RemarkMsg, "Remark:");
  std::ifstream in(root_ / "i18n");
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "not a folder");
}

TEST_F(CatalogTest, SymbolicLinkInPlaceOfAMessageFileIsNotFollowed) {
  fs::path dir = root_ / "i18n";
  fs::create_directories(dir);
  std::ofstream(root_ / "precious") << "data";
  fs::create_symlink(root_ / "precious", dir / "active.de.toml");
  Init(dir.string());
  // The link target must still hold its four bytes "data", so Init must not write through the
  // link.
  EXPECT_EQ(fs::file_size(root_ / "precious"), 4u);
}

TEST(Localizer, MessageTextWinsAndAnUnfillableOneFallsBackToTheDefault) {
  Bundle bundle("fr");
  ASSERT_TRUE(bundle.AddToml("fr", R"(
Good = "Supprimé : {{.Obj}}"
Broken = "Supprimé : {{.Obj"
Odd = "{{range .Obj}}"
)"));
  Localizer loc(std::move(bundle));
  EXPECT_EQ(loc.Localize("Good", "Deleted: {{.Obj}}", {{"Obj", "vm1"}}), "Supprimé : vm1");
  // An unclosed action or a range action cannot be filled, so the default text is filled instead.
  // A key with no text also uses the default, where a field with no value prints "<no value>".
  EXPECT_EQ(loc.Localize("Broken", "Deleted: {{.Obj}}", {{"Obj", "vm1"}}), "Deleted: vm1");
  EXPECT_EQ(loc.Localize("Odd", "Deleted: {{.Obj}}", {{"Obj", "vm1"}}), "Deleted: vm1");
  EXPECT_EQ(loc.Localize("Other", "Deleted: {{.Obj}} {{.Type}}", {{"Obj", "vm1"}}),
            "Deleted: vm1 <no value>");
}

TEST(Localize, TwoArgumentFormGivesTheDefault) {
  EXPECT_EQ(Localize("quorvaUsage", "Usage:"), "Usage:");
}

TEST(MessageTexts, ErrorSettingConfig) {
  EXPECT_EQ(GetErrorSettingConfig("core.cloudID", "abc", "disk full"),
            "Error while setting core.cloudID to \"abc\" into config:\n disk full");
}

}  // namespace
}  // namespace quorva::msgs

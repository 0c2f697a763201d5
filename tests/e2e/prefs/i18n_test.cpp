// The message files that every start writes into the i18n folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cli_runner.h"

namespace {

namespace fs = std::filesystem;
using quorva::testing::RunResult;
using quorva::testing::Sandbox;

// The five names in sorted order, so they can be compared with a sorted directory listing.
const std::vector<std::string> kFiles = {"active.de.toml", "active.en.toml", "active.es.toml",
                                         "active.fr.toml", "active.it.toml"};

// French settings and existing French and English files with content still give English help.
// Afterwards the folder holds exactly these five files, each emptied, so the earlier content is
// replaced.
TEST(MessageFiles, EveryStartLeavesFiveEmptyFilesAndEnglishTexts) {
  Sandbox sb;
  sb.WriteFile("quorva/i18n/active.fr.toml", "quorvaShort = \"Interface\"\n");
  sb.WriteFile("quorva/i18n/active.en.toml", "quorvaLong = \"replaced\"\n");
  sb.env["LANG"] = "fr_FR.UTF-8";
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.starts_with("CLI for Norvan® Vantor Systems™ for Google Cloud Platform.\n")) << r.out;

  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(sb.appDir() / "i18n"))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, kFiles);
  for (const auto& name : kFiles) EXPECT_EQ(fs::file_size(sb.appDir() / "i18n" / name), 0u) << name;
}

TEST(MessageFiles, NewFolderAndFilesAreOwnerOnly) {
  Sandbox sb;
  EXPECT_EQ(sb.Run({"--help"}).status, 0);
  struct stat st {};
  ASSERT_EQ(stat((sb.appDir() / "i18n").c_str(), &st), 0);
  // Masking with 0777 drops the file-type bits: the folder is owner-only (0700) and the file is
  // owner read-write (0600).
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat((sb.appDir() / "i18n" / "active.de.toml").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A plain file where the folder belongs leaves the run successful, silent on stderr and printing
// help. The file's content is left untouched.
TEST(MessageFiles, PlainFileInPlaceOfTheFolderIsNoFailure) {
  Sandbox sb;
  sb.WriteFile("quorva/i18n", "mine");
  sb.env["LC_ALL"] = "de_DE.UTF-8";
  RunResult r = sb.Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Usage:"), std::string::npos);
  EXPECT_EQ(sb.ReadFile("quorva/i18n"), "mine");
}

}  // namespace

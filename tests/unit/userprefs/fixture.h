/*
 * Gives each test a fresh folder under the system temporary directory, removed in TearDown, with
 * helpers that build, write and read paths by name inside it. SetUp also unsets four feature
 * variables, so values left in the environment cannot change results.
 */
#pragma once
// A temporary folder for the tests of this program.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quorva::userprefs::testing {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorva-prefs-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the pattern in place, so root_ takes the created name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (const char* v : {"SPP_ENABLED", "SM_ENABLED", "SRT_ENABLED", "WEBLOGIN_ENABLED"}) unsetenv(v);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string Path(const std::string& name) const { return (root_ / name).string(); }
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(root_ / name, std::ios::binary) << content;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::filesystem::path root_;
};

}  // namespace quorva::userprefs::testing

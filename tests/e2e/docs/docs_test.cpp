// `docs` through the binary: the pages, the main page, the message, and the runs that must not
// write anything.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli_runner.h"
#include "files.h"

namespace {

namespace fs = std::filesystem;
using quorva::testing::Mode;
using quorva::testing::Names;
using quorva::testing::Sandbox;
using ::testing::HasSubstr;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string FirstLine(const fs::path& p) {
  std::string text = Read(p);
  return text.substr(0, text.find('\n'));
}

// The page names of the available commands below path (path included), as the binary's own
// completion of "help" walks the tree: hidden commands and help itself have no page.
std::vector<std::string> TreePages(const Sandbox& sb, std::vector<std::string> path = {"quorva"}) {
  std::string name = path[0];
  for (size_t i = 1; i < path.size(); ++i) name += "_" + path[i];
  std::vector<std::string> pages = {name + ".md"};
  std::vector<std::string> request = {"__complete", "help"};
  request.insert(request.end(), path.begin() + 1, path.end());
  request.push_back("");
  std::istringstream out(sb.Run(request).out);
  for (std::string line; std::getline(out, line);) {
    std::string word = line.substr(0, line.find('\t'));
    if (word.empty() || word.starts_with(":") || (path.size() == 1 && word == "help")) continue;
    auto sub = path;
    sub.push_back(word);
    auto more = TreePages(sb, sub);
    pages.insert(pages.end(), more.begin(), more.end());
  }
  std::sort(pages.begin(), pages.end());
  return pages;
}

class Docs : public ::testing::Test {
 protected:
  void SetUp() override {
    sb.workDir = sb.root() / "work";
    fs::create_directories(sb.workDir);
    kPages = TreePages(sb);
  }
  // The pages that a run wrote into dir, without the main page.
  std::vector<std::string> Pages(const fs::path& dir) {
    auto names = Names(dir);
    std::erase(names, "quorva-main.md");
    return names;
  }
  Sandbox sb;
  std::vector<std::string> kPages;
};

TEST_F(Docs, WritesEveryPageAndTheMainPage) {
  auto r = sb.Run({"docs"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const fs::path dir = sb.workDir / "quorva-doc";
  EXPECT_EQ(r.out, "quorva documentation successfully generated.\n See file:///" +
                       fs::canonical(sb.workDir).string().substr(1) + "/./quorva-doc/quorva-main.md\n \n");
  EXPECT_EQ(Mode(dir), 0750u);
  EXPECT_EQ(Pages(dir), kPages);
  for (const char* page :
       {"quorva.md", "quorva_compute_clouds_describe.md", "quorva_completion.md", "quorva_docs.md"})
    EXPECT_NE(std::find(kPages.begin(), kPages.end(), page), kPages.end()) << page;
  for (const auto& page : kPages) EXPECT_EQ(page.find("help"), std::string::npos) << page;
  for (const auto& page : kPages) EXPECT_EQ(page.find("__complete"), std::string::npos) << page;
  EXPECT_EQ(Mode(dir / "quorva-main.md"), 0640u);

  // Each page starts with its command path and holds its sections in order.
  for (const auto& name : kPages) {
    std::string path = name.substr(0, name.size() - 3);
    std::replace(path.begin(), path.end(), '_', ' ');
    EXPECT_EQ(FirstLine(dir / name), "## " + path);
  }
  const std::string page = Read(dir / "quorva_docs.md");
  EXPECT_EQ(
      page.substr(0, page.find("### Usage")),
      "## quorva docs\n\nGenerate documentation for quorva\n\n### Description\n\n"
      "Generate documentation for quorva command (Markdown format),\n from the current directory into "
      "\"quorva-doc\" default directory.\n Output documentation directory can be set with --dir option\n\n");
  const std::vector<std::string> order = {"### Usage",        "quorva docs [flags]",  "### Flags",
                                          "-d, --dir string", "### Global flags",     "--log.dir",
                                          "### See also",     "* [quorva](quorva.md)"};
  size_t at = 0;
  for (const auto& part : order) {
    auto found = page.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << "\n" << page;
    at = found;
  }
  EXPECT_THAT(Read(dir / "quorva_config.md"),
              HasSubstr("* [quorva config feature](quorva_config_feature.md) - Manage feature flags\n"));
  EXPECT_THAT(Read(dir / "quorva_completion.md"),
              HasSubstr("quorva completion [bash|zsh|fish|powershell]\n```"));

  // The main page: two headings, the contents in the order of the page names, then every page.
  std::string expected = "# Vantor Cloud CLI for Google Cloud Platform\n## List of quorva commands\n";
  std::string bodies;
  for (const auto& name : kPages) {
    std::string heading = FirstLine(dir / name);
    std::string anchor = "#" + heading.substr(3);
    std::replace(anchor.begin(), anchor.end(), ' ', '-');
    expected += "* [" + heading.substr(2) + "](" + anchor + ")\n";
    bodies += "***\n" + Read(dir / name);
  }
  EXPECT_EQ(Read(dir / "quorva-main.md"), expected + bodies);
  // Byte order of the page names: "." before "_", "-" before ".".
  EXPECT_THAT(expected, HasSubstr("\n* [ quorva](#quorva)\n* [ quorva auth](#quorva-auth)\n"));
  EXPECT_THAT(expected, HasSubstr("* [ quorva compute](#quorva-compute)\n* [ quorva compute "
                                  "capacities](#quorva-compute-capacities)\n"));
  EXPECT_THAT(expected,
              HasSubstr("* [ quorva compute clouds list-regions](#quorva-compute-clouds-list-regions)\n"
                        "* [ quorva compute clouds list](#quorva-compute-clouds-list)\n"));
}

TEST_F(Docs, ASecondRunWarnsAndChangesNothing) {
  ASSERT_EQ(sb.Run({"docs"}).status, 0);
  const fs::path main = sb.workDir / "quorva-doc" / "quorva-main.md";
  const std::string before = Read(main);
  auto r = sb.Run({"docs"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "[warning] Warning: \"quorva-doc\" output directory already exists.\n Remove it before "
            "generating quorva "
            "documentation or set output directory with --dir option.\n");
  EXPECT_EQ(Read(main), before);
  EXPECT_FALSE(fs::exists(sb.workDir / "quorva-main.md"));
}

TEST_F(Docs, OutputFolders) {
  // A folder below the current one, created with its parents.
  auto r = sb.Run({"docs", "--dir", "out/nested"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("/./out/nested/quorva-main.md\n"));
  EXPECT_EQ(Pages(sb.workDir / "out" / "nested"), kPages);
  EXPECT_EQ(Mode(sb.workDir / "out"), 0750u);

  // An absolute folder: the message names where the page really is.
  const fs::path absolute = fs::canonical(sb.root()) / "elsewhere" / "docs";
  r = sb.Run({"docs", "-d", absolute.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "quorva documentation successfully generated.\n See file:///" +
                       absolute.string().substr(1) + "/quorva-main.md\n \n");
  EXPECT_EQ(Pages(absolute), kPages);

  // A stale main page in the current folder is left alone and not mixed in.
  sb.WriteFile("work/quorva-main.md", "stale\n");
  r = sb.Run({"docs", "-d", "fresh"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Read(sb.workDir / "quorva-main.md"), "stale\n");
  EXPECT_TRUE(Read(sb.workDir / "fresh" / "quorva-main.md").starts_with("# Vantor Cloud CLI"));
}

TEST_F(Docs, Failures) {
  // A parent that is a link to nowhere: the folder does not exist, and cannot be made.
  fs::create_symlink(sb.root() / "nowhere", sb.workDir / "dangling");
  auto r = sb.Run({"docs", "-d", "dangling/docs"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "[error] Error while doing generateDoc on MkDirAll:\n mkdir dangling/docs: no such file or "
            "directory\n");

  // A file in the way: its state cannot be told, so nothing is written.
  sb.WriteFile("work/blocker", "x");
  r = sb.Run({"docs", "-d", "blocker/docs"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("\"blocker/docs\" output directory already exists."));

  // A positional argument: the check's error with the usage text, nothing written.
  r = sb.Run({"docs", "extra"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("Usage:\n  quorva docs [flags]"));
  EXPECT_FALSE(fs::exists(sb.workDir / "quorva-doc"));
}

TEST_F(Docs, PagesFollowTheTreeAsTheFeatureGatesAssembleIt) {
  sb.env["SPP_ENABLED"] = "true";
  sb.env["SM_ENABLED"] = "true";
  auto r = sb.Run({"docs"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Pages(sb.workDir / "quorva-doc"), TreePages(sb));
}

}  // namespace

// The Markdown pages of a command tree.

#include "platform/cli/markdown.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files.h"
#include "platform/cli/execute.h"
#include "unit/cli/tree_helpers.h"

using namespace platform::cli;

namespace {

using platform::cli::testing::Ok;
using platform::cli::testing::Silent;

// Builds app > vol > {create, internal, empty}. Pages are expected only for app, app_vol and
// app_vol_create, so the hidden command and the command with neither a handler nor children get no
// file.
TEST(Markdown, OnePagePerAvailableCommand) {
  auto root = std::make_unique<Command>("app");
  root->shortText = "the app";
  root->run = Ok();
  root->PersistentFlags().String("format", "F", "", "Output format.");
  auto group = std::make_unique<Command>("vol");
  group->shortText = "volumes";
  group->run = Ok();
  auto leaf = std::make_unique<Command>("create <name>");
  leaf->shortText = "make one";
  leaf->longText = "Makes a volume.\n";
  leaf->example = "app vol create v1";
  leaf->run = Ok();
  leaf->Flags().Int("size", "s", 10, "size in GB");
  leaf->Flags().Bool("secret", "", false, "not shown").Hidden();
  group->Add(std::move(leaf));
  auto hiddenCmd = std::make_unique<Command>("internal");
  hiddenCmd->hidden = true;
  hiddenCmd->run = Ok();
  group->Add(std::move(hiddenCmd));
  group->Add(std::make_unique<Command>("empty"));  // neither runnable nor a parent: no page
  Command& vol = root->Add(std::move(group));
  // This has to run before generation, because the expected page lists a -h, --help flag that the
  // command itself never declared.
  Execute(*root, {}, Silent());  // attaches help

  // The process id in the folder name keeps concurrent runs of this test from sharing a folder.
  const auto dir = std::filesystem::temp_directory_path() / ("markdown-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(GenMarkdownTree(*root, dir));
  EXPECT_EQ(quorva::testing::Names(dir),
            (std::vector<std::string>{"app.md", "app_vol.md", "app_vol_create.md"}));
  std::ifstream in(dir / "app_vol_create.md");
  std::stringstream page;
  page << in.rdbuf();
  // The page is read into memory first, so the folder can be removed before any comparison runs.
  std::filesystem::remove_all(dir);

  // The hidden secret flag is left out, and the root's persistent format flag shows under Global
  // flags. File names join the command path with underscores.
  EXPECT_EQ(page.str(),
            "## app vol create\n\nmake one\n\n"
            "### Description\n\nMakes a volume.\n\n"
            "### Usage\n\n```\napp vol create <name> [flags]\n```\n\n"
            "### Examples\n\n```\napp vol create v1\n```\n\n"
            "### Flags\n\n```\n  -h, --help       help for create\n  -s, --size int   size in GB (default "
            "10)\n```\n\n"
            "### Global flags\n\n```\n  -F, --format string   Output format.\n```\n\n"
            "### See also\n\n* [app vol](app_vol.md) - volumes\n");
  // vol's See also links its parent and its one visible child; neither internal nor empty appears.
  EXPECT_EQ(MarkdownPage(vol).substr(MarkdownPage(vol).find("### See also")),
            "### See also\n\n* [app](app.md) - the app\n* [app vol create](app_vol_create.md) - make one\n");
  EXPECT_EQ(MarkdownFileName(vol), "app_vol.md");
}

TEST(Markdown, AFolderThatCannotTakeThePagesFails) {
  Command root("app");
  root.run = Ok();
  auto r = GenMarkdownTree(root, "/nonexistent-folder-for-test");
  ASSERT_FALSE(r);
  // The error joins "open", the file path and the system's message.
  EXPECT_EQ(r.error(), "open /nonexistent-folder-for-test/app.md: No such file or directory");
}

}  // namespace

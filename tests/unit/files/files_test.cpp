// The file-system rules that the credential files, config.json, the log and message folders and the
// documentation pages rely on: replacing a file whole, making folders, and the texts of failures.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/files/atomic_replace.h"
#include "platform/files/errno_text.h"
#include "platform/files/folders.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

// Each test works in its own new folder made by mkdtemp under the temp directory and removed whole
// in TearDown; the helpers take names relative to it.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorva-files-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so afterwards pattern holds the path of the folder it
    // made; the ASSERT stops the test if none could be made.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Path(const std::string& name) const { return (root_ / name).string(); }
  void Write(const std::string& name, const std::string& content, mode_t mode = 0644) const {
    // The stream is a temporary, so the content is flushed and the file closed before chmod sets
    // an exact mode independent of the umask.
    std::ofstream(root_ / name, std::ios::binary) << content;
    ::chmod(Path(name).c_str(), mode);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  mode_t Mode(const std::string& name) const {
    struct stat st {};
    // lstat reports a link itself rather than its target; the 07777 mask drops the file-type bits,
    // and 0 is returned for a missing path.
    return ::lstat(Path(name).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  // Names below the folder that a replacement uses for its temporary file.
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> found;
    // Searches recursively, so a temporary left in a subfolder would also be found.
    for (const auto& e : fs::recursive_directory_iterator(root_)) {
      if (e.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(e.path().string());
    }
    return found;
  }

  fs::path root_;
};

// Each case starts from an empty folder, sets up files or links, replaces path with the text
// "new", then checks where the content landed and its mode, or else the failure text and step.
TEST_F(FilesTest, ReplaceFile) {
  struct Case {
    std::string name;
    std::function<void()> before;
    std::string path;  // replaced with "new"
    ReplaceOptions options;
    std::string file;  // where the content must be afterwards (empty: a failure is expected)
    mode_t mode = 0;
    std::string failure = "";  // the failure text, with <root> for the folder
    ReplaceStep step = ReplaceStep::kOpen;
  };
  // As the cases show, keepMode keeps an existing file's mode, such as 0604, and applies .mode
  // only to new files; followLinks writes through a link to its target.
  const ReplaceOptions config{.mode = 0644, .keepMode = true, .followLinks = true};
  const std::vector<Case> cases = {
      {"a new file gets the mode", [] {}, "f", {.mode = 0600}, "f", 0600},
      {"a new file with another mode", [] {}, "f", {.mode = 0640}, "f", 0640},
      {"an existing file's mode is replaced",
       [&] { Write("f", "old", 0644); },
       "f",
       {.mode = 0600},
       "f",
       0600},
      {"an existing file keeps its mode", [&] { Write("f", "old", 0604); }, "f", config, "f", 0604},
      {"a new file of the keeping rule gets the mode", [] {}, "f", config, "f", 0644},
      {"a link is written through",
       [&] {
         Write("real", "old", 0640);
         fs::create_symlink("real", root_ / "f");
       },
       "f", config, "real", 0640},
      {"a link to nowhere creates its target", [&] { fs::create_symlink(root_ / "real", root_ / "f"); }, "f",
       config, "real", 0644},
      {"a link is replaced when not followed",
       [&] {
         Write("real", "old", 0644);
         fs::create_symlink("real", root_ / "f");
       },
       "f",
       {.mode = 0600},
       "f",
       0600},
      {"a missing folder takes no temporary file", [] {}, "missing/f", config, "", 0,
       "create temporary file in <root>/missing: no such file or directory", ReplaceStep::kOpen},
      {"a link loop is not followed",
       [&] {
         fs::create_symlink("b", root_ / "a");
         fs::create_symlink("a", root_ / "b");
       },
       "a", config, "", 0, "resolve <root>/a: too many levels of symbolic links", ReplaceStep::kOpen},
      {"a folder in the way is not replaced", [&] { fs::create_directory(root_ / "f"); }, "f", config, "", 0,
       "rename <root>/.f.tmp-XXXXXX <root>/f: is a directory", ReplaceStep::kWrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Recreating the folder keeps files and links left by earlier cases out of the next one.
    fs::remove_all(root_);
    fs::create_directory(root_);
    c.before();
    auto replaced = ReplaceFile(Path(c.path), "new", c.options);
    // No case, whether it succeeds or fails, may leave a temporary file behind.
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    if (c.file.empty()) {
      ASSERT_FALSE(replaced);
      std::string text = replaced.error().Text();
      // The temporary file's unique part differs from run to run.
      if (auto at = text.find(".tmp-"); at != std::string::npos) text.replace(at + 5, 6, "XXXXXX");
      std::string want = c.failure;
      // Replaces every <root>, since a rename failure names two paths.
      for (std::size_t at; (at = want.find("<root>")) != std::string::npos;)
        want.replace(at, 6, root_.string());
      EXPECT_EQ(text, want);
      EXPECT_EQ(replaced.error().step, c.step);
      continue;
    }
    ASSERT_TRUE(replaced) << replaced.error().Text();
    EXPECT_EQ(Read(c.file), "new");
    EXPECT_EQ(Mode(c.file), c.mode);
    // f stays a link only when links are followed and the content went to another file; when links
    // are not followed, f itself becomes the replaced file.
    EXPECT_EQ(fs::is_symlink(root_ / "f"), c.options.followLinks && c.file != "f");
  }
}

// Each case starts from an empty folder and expects either a folder at dir or the exact failure
// text.
TEST_F(FilesTest, MakeFolders) {
  struct Case {
    std::string name;
    std::function<void()> before;
    std::string dir;
    std::string failure;  // empty: made (or there already) as a folder
  };
  const std::vector<Case> cases = {
      {"an existing folder", [] {}, "", ""},
      {"missing parents", [] {}, "a/b/c", ""},
      {"a trailing slash", [] {}, "a/b/", ""},
      {"through a link to a folder",
       [&] {
         fs::create_directory(root_ / "real");
         fs::create_symlink("real", root_ / "l");
       },
       "l/x", ""},
      {"a file in place of the folder", [&] { Write("f", "x"); }, "f", "mkdir <root>/f: not a directory"},
      {"a file in place of a parent", [&] { Write("f", "x"); }, "f/x/y", "mkdir <root>/f/x: not a directory"},
      {"a link to nowhere as a parent", [&] { fs::create_symlink(root_ / "nowhere", root_ / "d"); }, "d/x",
       "mkdir <root>/d/x: no such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_);
    fs::create_directory(root_);
    c.before();
    // An empty dir stands for the root itself, which already exists.
    const std::string dir = c.dir.empty() ? root_.string() : Path(c.dir);
    auto made = MakeFolders(dir, 0750);
    if (c.failure.empty()) {
      ASSERT_TRUE(made) << made.error().Text();
      EXPECT_TRUE(fs::is_directory(dir));
      continue;
    }
    ASSERT_FALSE(made);
    std::string want = c.failure;
    // Each failure text holds <root> once, so one replacement is enough.
    want.replace(want.find("<root>"), 6, root_.string());
    EXPECT_EQ(made.error().Text(), want);
  }
  // What is made gets the mode, less the umask; parents too.
  const mode_t mask = ::umask(027);
  ASSERT_TRUE(MakeFolders(Path("p/q"), 0775));
  ::umask(mask);
  EXPECT_EQ(Mode("p"), 0750u);
  EXPECT_EQ(Mode("p/q"), 0750u);
}

// By default the reason starts in lower case so it reads inside a sentence; kAsGiven keeps the
// capital. Failure::Text joins the operation, the path and the reason.
TEST(ErrnoText, ReadsInsideASentenceOrAsGiven) {
  EXPECT_EQ(ErrnoText(ENOENT), "no such file or directory");
  EXPECT_EQ(ErrnoText(ENOENT, Reason::kAsGiven), "No such file or directory");
  EXPECT_EQ((Failure{"open", "/x", EACCES}.Text()), "open /x: permission denied");
  EXPECT_EQ((Failure{"mkdir", "/x", ENOTDIR}.Text(Reason::kAsGiven)), "mkdir /x: Not a directory");
}

}  // namespace
}  // namespace platform::files

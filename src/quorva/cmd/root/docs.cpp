// `docs`: one Markdown page per available command, and a main page with a table of contents
// followed by every page.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cli/markdown.h"
#include "platform/files/folders.h"
#include "platform/values/sprintf.h"
#include "quorva/cmd/root/root.h"
#include "quorva/logging/logger.h"
#include "quorva/msgs/localize.h"
#include "quorva/msgs/texts_failures.h"
#include "quorva/util/exit.h"
#include "quorva/util/named_params.h"
#include "quorva/util/system_error.h"

namespace quorva::cmd::root {

namespace fs = std::filesystem;
using logging::Log;
using msgs::Localize;
using platform::cli::Command;
using platform::values::OwnTextf;

namespace {

// File name of the combined page, created inside the output folder after the per-command pages.
constexpr const char* kMainPage = "quorva-main.md";
// A first line longer than this, in bytes, aborts the run instead of producing a contents entry.
constexpr size_t kMaxFirstLine = 64 * 1024;

// Set by NewDocsCmd and dereferenced by generate, so NewDocsCmd must run before the command
// executes.
platform::cli::Flag* dirFlag = nullptr;

// Logs the step and the error, then ends the process with status 1; being noreturn, callers need
// no return after it.
[[noreturn]] void Fail(std::string_view step, const msgs::ErrArg& err) {
  Log.Error(msgs::GetErrorGeneric2("generateDoc", step, err));
  util::Exit(1);
}

// Collects file names only, not full paths, and sorts them by byte value, which sets the order of
// both the contents and the bodies.
std::vector<std::string> SortedEntries(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // The loop stops on the first iterator error, whether it comes from the constructor or from
  // increment.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  if (ec) Fail("ReadDir", util::SystemError("open", dir.string(), ec.value()));
  std::sort(names.begin(), names.end());
  return names;
}

// The main page, written through a 4096-byte buffer.
class MainPage {
 public:
  // O_NOFOLLOW makes the open fail if the final path component is a symlink, O_TRUNC empties an
  // existing file, and 0640 is further reduced by the umask.
  explicit MainPage(const fs::path& path) : path_(path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0640);
    if (fd < 0) Fail("OpenFile", util::SystemError("open", path.string(), errno));
    file_ = ::fdopen(fd, "w");
    if (!file_) Fail("OpenFile", util::SystemError("open", path.string(), errno));
    // Full buffering with a 4096-byte buffer, so fwrite failures may only show up at the next
    // flush or close.
    std::setvbuf(file_, nullptr, _IOFBF, 4096);
  }
  MainPage(const MainPage&) = delete;
  MainPage& operator=(const MainPage&) = delete;

  // A short write ends the run under the given step name, so body copies report "Copy" instead of
  // "WriteString".
  void Write(std::string_view text, std::string_view step = "WriteString") {
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
      Fail(step, util::SystemError("write", path_.string(), errno));
  }
  void Flush() {
    if (std::fflush(file_) != 0) Fail("WriteString", util::SystemError("write", path_.string(), errno));
  }
  // file_ is cleared before fclose, so the pointer is never left pointing at a closed stream.
  void Close() {
    std::FILE* f = std::exchange(file_, nullptr);
    if (std::fclose(f) != 0) Fail("WriteString", util::SystemError("close", path_.string(), errno));
  }

 private:
  fs::path path_;
  std::FILE* file_ = nullptr;
};

// Opened in binary mode so page bytes, including any CR, are copied unchanged.
std::ifstream OpenPage(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("Open", util::SystemError("open", path.string(), errno));
  return in;
}

// "* [label](#anchor)" for a page whose first line is "## quorva compute": the label keeps what
// follows the two "#", the anchor is the heading with blanks turned into "-".
std::string ContentsLine(std::string heading) {
  std::string label = heading;
  // Removes the first two '#' found anywhere in the text. "## quorva compute" becomes " quorva
  // compute", with the leading blank kept.
  for (int removed = 0; removed < 2;) {
    auto at = label.find('#');
    if (at == std::string::npos) break;
    label.erase(at, 1);
    ++removed;
  }
  std::string anchor = heading;
  // Only the first "## " is turned into "#", then every blank becomes "-". "## quorva compute"
  // becomes "#quorva-compute", which gives "* [ quorva compute](#quorva-compute)".
  if (auto at = anchor.find("## "); at != std::string::npos) anchor.replace(at, 3, "#");
  std::replace(anchor.begin(), anchor.end(), ' ', '-');
  return "* [" + label + "](" + anchor + ")\n";
}

void WriteContents(MainPage& main, const fs::path& dir, const std::vector<std::string>& entries) {
  for (const std::string& name : entries) {
    std::ifstream page = OpenPage(dir / name);
    std::string first;
    // getline fails without bad() only on an empty page, which then gets no contents entry; a read
    // error ends the run.
    if (!std::getline(page, first)) {
      if (page.bad()) Fail("Copy Table Of Content", util::SystemError("read", (dir / name).string(), errno));
      continue;  // an empty page gives no line
    }
    if (first.size() > kMaxFirstLine)
      Fail("Copy Table Of Content", OwnTextf("the first line of %s is longer than 64 KiB", name));
    // A CRLF page would otherwise leave '\r' in both the label and the anchor.
    if (!first.empty() && first.back() == '\r') first.pop_back();
    main.Write(ContentsLine(first));
    // Each entry is flushed at once, so a write error is reported at the page that caused it.
    main.Flush();
  }
}

void WriteBodies(MainPage& main, const fs::path& dir, const std::vector<std::string>& entries) {
  for (const std::string& name : entries) {
    std::ifstream page = OpenPage(dir / name);
    // Every page, including an empty one, is preceded by a "***" separator.
    main.Write("***\n");
    main.Flush();
    std::ostringstream body;
    // The whole page is read into memory and then written in one call.
    body << page.rdbuf();
    if (page.bad()) Fail("Copy", util::SystemError("read", (dir / name).string(), errno));
    main.Write(body.str(), "Copy");
  }
}

// A path as the text after "file:///": forward slashes, without the leading one of an absolute path.
std::string UrlPath(const fs::path& p) {
  // "/home/u/x" becomes "home/u/x"; a relative path is returned with forward slashes and left
  // otherwise unchanged.
  std::string text = p.generic_string();
  if (text.starts_with('/')) text.erase(0, 1);
  return text;
}

platform::cli::RunResult generate(Command& cmd, const std::vector<std::string>&) {
  Log.Debug("generate");
  // An empty --dir value falls back to "quorva-doc", which is relative to the current folder.
  const std::string dirText = dirFlag->String().empty() ? "quorva-doc" : dirFlag->String();
  const fs::path dir(dirText);

  std::error_code ec;
  // symlink_status makes a dangling symlink count as existing. Any status error other than "not
  // found" also stops the run, so an existing folder is never written into.
  if (fs::exists(fs::symlink_status(dir, ec)) || (ec && ec != std::errc::no_such_file_or_directory)) {
    Log.Warningf(
        platform::values::RuntimeFormat(
            Localize("QuorvaDocsWarning1",
                     "Warning: \"%s\" output directory already exists.\n Remove it before generating "
                     "quorva documentation or set output directory with --dir option.")
                .text),
        dirText);
    // Exits with status 1 after the warning instead of returning a RunResult.
    util::Exit(1);
  }
  // The folder and its missing parents, each rwxr-x---.
  if (auto made = platform::files::MakeFolders(dir.string(), 0750); !made)
    Fail("MkDirAll", made.error().Text());
  // Writes one Markdown page per command of the whole tree into dir, before the folder is listed.
  if (auto r = platform::cli::GenMarkdownTree(cmd.Root(), dir); !r) Fail("GenMarkdownTree", r.error());

  // The folder is listed before the main page is added to it.
  const std::vector<std::string> entries = SortedEntries(dir);
  // Opened only after the listing, and it would fail on a symlink that already had this name.
  MainPage main(dir / kMainPage);
  main.Write("# Vantor Cloud CLI for Google Cloud Platform\n");
  main.Write("## List of quorva commands\n");
  WriteContents(main, dir, entries);
  WriteBodies(main, dir, entries);
  main.Close();

  // The current folder is fetched even for an absolute dir, so a failure here ends the run either
  // way.
  const fs::path cwd = fs::current_path(ec);
  if (ec) Fail("Getwd", util::SystemError("getwd", ".", ec.value()));
  // The page's real location: below the current folder, or where an absolute folder says.
  std::string base = UrlPath(dir.is_absolute() ? dir : cwd);
  while (base.ends_with('/')) base.pop_back();
  const std::string page =
      dir.is_absolute() ? std::string(kMainPage) : "./" + (dir / kMainPage).generic_string();
  Log.Infof(
      platform::values::RuntimeFormat(
          Localize("QuorvaDocsInfo1", "quorva documentation successfully generated.\n See file:///%s/%s\n ")
              .text),
      base, page);
  // Ends the process with status 0, so generate never returns to the caller.
  util::Exit(0);
}

}  // namespace

std::unique_ptr<Command> NewDocsCmd() {
  auto cmd = std::make_unique<Command>("docs");
  cmd->shortText = Localize("QuorvaDocsShort", "Generate documentation for quorva");
  cmd->longText =
      Localize("QuorvaDocsLong",
               "Generate documentation for quorva command (Markdown format),\n from the current "
               "directory into \"quorva-doc\" default directory.\n Output documentation directory can "
               "be set with --dir option");
  cmd->args = util::CheckNamedParams({});
  cmd->run = generate;
  // Stores the flag's address for generate; the flag itself is owned by the command's flag set.
  dirFlag = &cmd->Flags().String("dir", "d", "",
                                 Localize("QuorvaDocsFlagDirectory", "Directory for quorva documentation"));
  return cmd;
}

}  // namespace quorva::cmd::root

#include "quorva/userprefs/store.h"

#include <cctype>
#include <cstdlib>

#include "platform/files/atomic_replace.h"
#include "platform/files/paths.h"
#include "platform/textio/whole_file.h"
#include "quorva/userprefs/atomic_file.h"
#include "quorva/userprefs/file_lock.h"

namespace quorva::userprefs {

namespace {

// Arrays and objects nested deeper than this make the file invalid: the merges and the writer
// below recurse once per level.
constexpr int kMaxNesting = 1000;

// No configuration comes near this; a larger file is not read.
constexpr std::size_t kMaxConfigSize = 1 << 20;

// True when arrays and objects in text nest deeper than limit; brackets inside strings do not count.
bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Copies from into into with every object member name in lower case; objects whose names differ
// only by case are merged, later members winning.
void MergeLowerCase(Json& into, const nlohmann::ordered_json& from) {
  for (const auto& [key, value] : from.items()) {
    std::string name = Lower(key);
    if (value.is_object()) {
      Json& child = into[name];
      if (!child.is_object()) child = Json::object();
      MergeLowerCase(child, value);
    } else {
      into[name] = Json(value);
    }
  }
}

// Lays over onto base, member by member; values of over win.
void Overlay(Json& base, const Json& over) {
  for (const auto& [key, value] : over.items()) {
    if (value.is_object()) {
      Json& child = base[key];
      if (!child.is_object()) child = Json::object();
      Overlay(child, value);
    } else {
      base[key] = value;
    }
  }
}

const Json* Find(const Json& root, const std::vector<std::string>& path) {
  const Json* node = &root;
  for (const std::string& name : path) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(name);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

void Put(Json& root, const std::vector<std::string>& path, Json value) {
  Json* node = &root;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    Json& child = (*node)[path[i]];
    if (!child.is_object()) child = Json::object();
    node = &child;
  }
  (*node)[path.back()] = std::move(value);
}

std::optional<std::string> EnvValue(const std::string& variable) {
  const char* v = std::getenv(variable.c_str());
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

// Reads and parses the file at path: its members with their names in lower case.
std::expected<Json, ReadError> LoadFile(const std::string& path) {
  auto content = platform::textio::ReadWholeFile(path, kMaxConfigSize);
  if (!content) {
    switch (content.error().fault) {
      case platform::textio::WholeFileFault::kMissing:
        return std::unexpected(ReadError{ReadFailure::Missing, content.error().text});
      case platform::textio::WholeFileFault::kNotRegular:
      case platform::textio::WholeFileFault::kTooLarge:
        return std::unexpected(ReadError{ReadFailure::Refused, content.error().text});
      default:
        return std::unexpected(ReadError{ReadFailure::Unreadable, content.error().text});
    }
  }
  if (NestsDeeperThan(*content, kMaxNesting)) {
    return std::unexpected(
        ReadError{ReadFailure::Invalid, "nesting deeper than " + std::to_string(kMaxNesting) + " levels"});
  }
  nlohmann::ordered_json parsed;
  try {
    parsed = nlohmann::ordered_json::parse(*content);
  } catch (const nlohmann::json::exception& e) {
    std::string what = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads on its own.
    if (auto close = what.find("] "); what.rfind("[json.exception.", 0) == 0 && close != std::string::npos) {
      what.erase(0, close + 2);
    }
    return std::unexpected(ReadError{ReadFailure::Invalid, what});
  }
  if (!parsed.is_object()) {
    return std::unexpected(ReadError{ReadFailure::Invalid, "the content is not a JSON object"});
  }
  Json data = Json::object();
  MergeLowerCase(data, parsed);
  return data;
}

}  // namespace

std::vector<std::string> KeyPath(std::string_view key) {
  std::vector<std::string> path;
  std::size_t start = 0;
  for (;;) {
    std::size_t dot = key.find('.', start);
    path.push_back(
        Lower(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return path;
}

void ConfigStore::BindEnv(std::string_view key, std::string variable) {
  envBindings_.emplace_back(Lower(key), std::move(variable));
}

std::expected<void, ReadError> ConfigStore::ReadInConfig() {
  fileData_ = Json::object();
  unreadable_.reset();
  auto loaded = LoadFile(file_);
  if (!loaded) {
    if (loaded.error().kind == ReadFailure::Unreadable || loaded.error().kind == ReadFailure::Refused) {
      unreadable_ = loaded.error().text;
    }
    return std::unexpected(loaded.error());
  }
  fileData_ = std::move(*loaded);
  return {};
}

std::optional<Json> ConfigStore::Get(std::string_view key) const {
  const std::vector<std::string> path = KeyPath(key);
  if (const Json* v = Find(overrides_, path)) return *v;
  const std::string lower = Lower(key);
  for (const auto& [bound, variable] : envBindings_) {
    if (bound != lower) continue;
    if (auto value = EnvValue(variable)) return Json(*value);
  }
  if (const Json* v = Find(fileData_, path)) return *v;
  return std::nullopt;
}

void ConfigStore::Set(std::string_view key, Json value) {
  Put(overrides_, KeyPath(key), std::move(value));
}

Json ConfigStore::AllSettings() const {
  Json all = fileData_;
  for (const auto& [key, variable] : envBindings_) {
    if (auto value = EnvValue(variable)) Put(all, KeyPath(key), Json(*value));
  }
  Overlay(all, overrides_);
  return all;
}

std::string ConfigStore::Serialize() const {
  return AllSettings().dump(2, ' ', false, Json::error_handler_t::replace);
}

std::expected<void, std::string> ConfigStore::WriteConfig(std::optional<mode_t> newFileMode) {
  if (file_.empty()) return std::unexpected(std::string("no configuration file is set"));
  if (unreadable_) {
    return std::unexpected("the existing file could not be read (" + *unreadable_ +
                           "); it is left unchanged");
  }
  // Other runs may have changed the file since it was read: under its lock it is read
  // again, and only what this run set is laid over it.
  auto target = platform::files::ResolveLinks(file_);
  if (!target) return std::unexpected(target.error().Text());
  auto lock = FileLock::Take(*target);
  if (!lock) return std::unexpected(lock.error());
  if (auto current = LoadFile(file_)) {
    fileData_ = std::move(*current);
  } else if (current.error().kind == ReadFailure::Missing) {
    fileData_ = Json::object();
  } else {
    return std::unexpected("the file can no longer be read (" + current.error().text +
                           "); it is left unchanged");
  }
  return WriteFileAtomically(file_, Serialize(),
                             newFileMode ? *newFileMode : platform::files::CreationMode(0644));
}

}  // namespace quorva::userprefs

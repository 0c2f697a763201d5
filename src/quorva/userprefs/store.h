#pragma once
// A key-value store over one JSON configuration file. Dotted keys name nested objects; keys are
// matched without regard to case. Values set during the run win over bound environment variables,
// which win over the file.

#include <sys/types.h>

#include <expected>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorva::userprefs {

using Json = nlohmann::json;

enum class ReadFailure {
  Missing,     // no file at the path
  Unreadable,  // the file exists but cannot be read
  Refused,     // a FIFO, a device or a socket, or a file too large: not read
  Invalid,     // the file was read but is not one JSON object
};

struct ReadError {
  ReadFailure kind;
  std::string text;
};

class ConfigStore {
 public:
  void SetConfigFile(std::string path) { file_ = std::move(path); }
  const std::string& ConfigFile() const { return file_; }

  // Binds key to an environment variable: when the variable is set and non-empty, its text is the
  // key's value (below values set in the run) and is written with the file.
  void BindEnv(std::string_view key, std::string variable);

  // Reads the file. On failure the store keeps no file values. A file that exists but could not be
  // read is never overwritten afterwards (WriteConfig fails), so its content is not lost.
  std::expected<void, ReadError> ReadInConfig();

  // The value of a dotted key: set in the run > bound environment variable > file; nothing when absent.
  std::optional<Json> Get(std::string_view key) const;

  // Sets a dotted key for the rest of the run.
  void Set(std::string_view key, Json value);

  // Everything the file would hold: the file's values, the bound environment variables that are set
  // and non-empty (as text), and the values set in the run; all member names in lower case.
  Json AllSettings() const;

  // AllSettings as the file's text: members sorted, two-space indentation, no final line end.
  std::string Serialize() const;

  // Replaces the file with Serialize() atomically; an existing file keeps its permissions, a new one
  // gets newFileMode, or rw-r--r-- less the process umask when none is given. Under a lock shared
  // with other runs, the file is read again first, so that their changes stay and only the values
  // set in this run (and the bound environment variables) change.
  std::expected<void, std::string> WriteConfig(std::optional<mode_t> newFileMode = std::nullopt);

 private:
  std::string file_;
  Json fileData_ = Json::object();
  Json overrides_ = Json::object();
  std::vector<std::pair<std::string, std::string>> envBindings_;  // lower-case key, variable
  std::optional<std::string> unreadable_;                         // why an existing file could not be read
};

// The member names of a dotted key, in lower case: "core.cloudID" gives core, cloudid.
std::vector<std::string> KeyPath(std::string_view key);

}  // namespace quorva::userprefs

// libFuzzer target for config.json: any file content is read or refused, the preferences and feature
// flags are read on top of it, and a file that was read is written back, read again and found the same.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "quorva/userprefs/convert.h"
#include "quorva/userprefs/userprefs.h"

namespace {

using namespace quorva::userprefs;

std::string folder;

void RemoveFolder() {
  ::unlink((folder + "/config.json").c_str());
  ::rmdir(folder.c_str());
}

// One file per process (libFuzzer's workers are processes of their own), in memory where the
// system offers a folder for it; removed at the end.
const std::string& ConfigPath() {
  static const std::string path = [] {
    folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/quorva-config-fuzz-XXXXXX"
                                             : "/tmp/quorva-config-fuzz-XXXXXX";
    if (!::mkdtemp(folder.data())) std::abort();
    std::atexit(RemoveFolder);
    return folder + "/config.json";
  }();
  return path;
}

void WriteFile(const std::string& path, std::string_view content) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(content.data(), 1, content.size(), f) != content.size() || std::fclose(f) != 0)
    std::abort();
}

ConfigStore Loaded(std::string_view content, bool& read) {
  WriteFile(ConfigPath(), content);
  ConfigStore store;
  store.SetConfigFile(ConfigPath());
  for (const FeatureBinding& b : kFeatureBindings) store.BindEnv(b.key, std::string(b.variable));
  read = store.ReadInConfig().has_value();
  return store;
}

void ReadPreferences(ConfigStore& store) {
  FileUserPrefs prefs(store);
  (void)prefs.GetAccountID();
  (void)prefs.GetCloudID();
  (void)prefs.GetFileLogLevels();
  (void)prefs.GetLogDir();
  (void)prefs.GetLogFile();
  (void)prefs.GetLogLevel();
  (void)prefs.GetServiceBasePath();
  (void)prefs.GetServiceHost();
  (void)prefs.GetServiceProtocol();
  for (const FeatureBinding& b : kFeatureBindings)
    (void)prefs.IsFeatureEnabled(b.key.substr(b.key.find('.') + 1));
  (void)ToTextList(store.Get("debug"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool read = false;
  ConfigStore first = Loaded(std::string_view(reinterpret_cast<const char*>(data), size), read);
  ReadPreferences(first);
  if (!read) return 0;
  // What the commands that change a setting write.
  first.Set("features.spp", Json(true));
  const std::string written = first.Serialize();
  ConfigStore second = Loaded(written, read);
  if (!read || second.AllSettings() != first.AllSettings() || second.Serialize() != written) __builtin_trap();
  return 0;
}

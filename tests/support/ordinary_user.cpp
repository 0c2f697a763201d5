/*
 * Builds command lines that run the quorva binary as the user nobody, optionally under prlimit.
 * AsOrdinaryUser yields the setpriv prefix, which is empty when not root, after handing the
 * sandbox to nobody and checking that nobody can execute the binary. LimitedCommand appends
 * prlimit, its limits, the binary and its words. RunLimited and StartLimited hand that command to
 * the sandbox. Every step returns nothing with a reason in why when this machine cannot do it.
 */
#include "ordinary_user.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

namespace quorva::testing {

std::optional<std::vector<std::string>> AsOrdinaryUser(const Sandbox& sb, std::string& why) {
  // A process that is not root is already bound by file modes and process limits, so it needs no
  // prefix.
  if (::geteuid() != 0) return std::vector<std::string>{};
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody || ::access("/usr/bin/setpriv", X_OK) != 0) {
    why = "running as root, without setpriv or the user nobody";
    return std::nullopt;
  }
  const auto give = [&](const std::filesystem::path& p) {
    // lchown changes a symbolic link itself rather than its target, so links in the sandbox hand
    // nothing outside it to nobody.
    return ::lchown(p.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
  };
  bool given = give(sb.root());
  // give runs before the && test, so every entry is still attempted after one of them fails.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sb.root()))
    given = give(entry.path()) && given;
  if (!given) {
    why = "cannot give the sandbox to the user nobody";
    return std::nullopt;
  }
  std::vector<std::string> prefix = {"/usr/bin/setpriv", "--reuid=" + std::to_string(nobody->pw_uid),
                                     "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"};
  // The binary may lie in a folder that only root can enter.
  std::vector<std::string> probe(prefix.begin() + 1, prefix.end());
  probe.insert(probe.end(), {"/usr/bin/test", "-x", QUORVA_BINARY});
  // The probe starts setpriv with the same identity words, followed by test -x on the binary, so
  // it checks access exactly as the final command will.
  if (RunProcess(prefix.front(), probe, sb.Environment(), "").status != 0) {
    why = "the user nobody cannot run " + std::string(QUORVA_BINARY);
    return std::nullopt;
  }
  return prefix;
}

std::optional<std::vector<std::string>> LimitedCommand(const Sandbox& sb,
                                                       const std::vector<std::string>& limits,
                                                       const std::vector<std::string>& words,
                                                       std::string& why) {
  auto command = AsOrdinaryUser(sb, why);
  if (!command) return std::nullopt;
  if (::access("/usr/bin/prlimit", X_OK) != 0) {
    why = "no prlimit on this machine";
    return std::nullopt;
  }
  command->push_back("/usr/bin/prlimit");
  command->insert(command->end(), limits.begin(), limits.end());
  command->push_back(QUORVA_BINARY);
  command->insert(command->end(), words.begin(), words.end());
  return command;
}

std::optional<RunResult> RunLimited(const Sandbox& sb, const std::vector<std::string>& limits,
                                    const std::vector<std::string>& words, std::string& why) {
  const auto command = LimitedCommand(sb, limits, words, why);
  if (!command) return std::nullopt;
  // The first word is the program to run; the rest are its arguments.
  return sb.RunProgram(command->front(), {command->begin() + 1, command->end()});
}

std::unique_ptr<Running> StartLimited(const Sandbox& sb, const std::vector<std::string>& limits,
                                      const std::vector<std::string>& words, std::string& why) {
  const auto command = LimitedCommand(sb, limits, words, why);
  if (!command) return nullptr;
  return sb.StartProgram(command->front(), {command->begin() + 1, command->end()});
}

}  // namespace quorva::testing

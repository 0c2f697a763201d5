#pragma once
// Runs the completion scripts in real shells: bash (with and without the bash-completion package),
// fish and zsh, each under a time limit, with the sandbox's bin folder first on PATH.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace quorva::testing::shells {

inline constexpr const char* kTimeLimit = "20";

// The candidate values a shell offered (descriptions cut off), sorted; "!status N" first when the
// shell itself failed.
using Offered = std::vector<std::string>;

inline Offered Lines(const RunResult& r) {
  Offered out;
  if (r.status != 0) out.push_back("!status " + std::to_string(r.status) + " " + r.err);
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    out.push_back(line.substr(0, line.find('\t')));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The environment of shell runs: the sandbox's, with bin first on PATH and the shells' own
// configuration folders inside the sandbox.
inline void PrepareShellEnvironment(Sandbox& sb, const std::filesystem::path& bin) {
  sb.env["PATH"] = bin.string() + ":/usr/bin:/bin";
  sb.env["XDG_CONFIG_HOME"] = (sb.root() / "xdg-config").string();
  sb.env["XDG_DATA_HOME"] = (sb.root() / "xdg-data").string();
  sb.env["XDG_CACHE_HOME"] = (sb.root() / "xdg-cache").string();
  sb.env["TERM"] = "xterm";
  sb.env["ZDOTDIR"] = sb.root().string();
}

// Bash: loads the script (after bash-completion's own when withPackage), sets the completion
// variables for the line with the cursor at its end, calls the registered function and prints
// COMPREPLY.
inline RunResult Bash(const Sandbox& sb, const std::string& line, bool withPackage = true) {
  std::string script = withPackage ? "source /usr/share/bash-completion/bash_completion\n" : "";
  script += R"(source <(quorva completion bash)
COMP_LINE=$1
COMP_POINT=${#COMP_LINE}
read -r -a COMP_WORDS <<< "$COMP_LINE"
[[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
fn=$(complete -p quorva)
fn=${fn##*-F }
fn=${fn%% *}
"$fn" quorva "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
printf '%s\n' "${COMPREPLY[@]}"
)";
  return sb.RunProgram("/usr/bin/timeout",
                       {kTimeLimit, "bash", "--norc", "--noprofile", "-c", script, "bash", line});
}

// Fish: loads the script and asks for the completions of the line.
inline RunResult Fish(const Sandbox& sb, const std::string& line) {
  return sb.RunProgram("/usr/bin/timeout", {kTimeLimit, "fish", "--no-config", "-c",
                                            "quorva completion fish | source; complete -C $argv[1]", line});
}

// Zsh: an interactive zsh in a pseudo-terminal loads the script from a folder of $fpath through
// compinit, records every match that compadd is given, and gets the line followed by a tab.
inline RunResult Zsh(const Sandbox& sb, const std::string& line) {
  const std::filesystem::path dir = sb.root() / "zsh-functions";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "_quorva") << sb.Run({"completion", "zsh"}).out;
  const std::string log = (sb.root() / "zsh-matches").string();
  std::filesystem::remove(log);
  const std::string driver = R"(
zmodload zsh/zpty || exit 3
zpty z 'zsh -f -i'
zpty -w z "PS1='> '; fpath=($1 \$fpath); autoload -U compinit; compinit -u -D"
zpty -w z 'compadd() { if (( ${@[(I)-[OAD]*]} == 0 )); then local -a m; builtin compadd -O m "$@"; print -rl -- "${m[@]}" >> '$2'; fi; builtin compadd "$@"; }'
zpty -w z 'print -r -- READY$((1+1))'
# Typed before the line editor starts, a tab would be taken literally: wait for the prompt.
zpty -r z out '*READY2*> *'
zpty -n -w z "$3"$'\t'
zpty -n -w z $'\C-u'
zpty -w z 'print -r -- DONE$((1+1))'
zpty -r z out '*DONE2*'
zpty -d z
[[ -f $2 ]] && cat $2
exit 0
)";
  return sb.RunProgram("/usr/bin/timeout",
                       {kTimeLimit, "zsh", "-f", "-c", driver, "zsh", dir.string(), log, line});
}

}  // namespace quorva::testing::shells

/*
 * Holds the zsh completion template and fills it with "_" plus the root's name as the function
 * name. The function passes the unquoted words and the current prefix to the request command. It
 * fails unless the program succeeds and the last output line is a colon followed by digits, and
 * bit 1 of that number offers nothing. The other lines become value:description pairs for
 * _describe; when there are none, bit 4 stops the fallback to _files.
 */
#include "platform/cli/scripts.h"

namespace platform::cli {

namespace {

// Loaded either from a folder of $fpath (the file named after the function, autoloaded by
// compinit through the #compdef line) or by sourcing it after compinit.
constexpr std::string_view kZshScript = R"SCRIPT(#compdef @PROGRAM@
# zsh completion for @PROGRAM@
# Save it as @FUNCTION@ in a folder of $fpath, or load it after compinit with:
#   source <(@PROGRAM@ completion zsh)

@FUNCTION@() {
  local -a request lines candidates
  local out line directive value description

  # The words before the cursor and the part of the current word before it, unquoted.
  request=("${(@Q)words[2,CURRENT-1]}" "${(Q)PREFIX}")
  out=$("${(Q)words[1]}" @REQUEST@ "${request[@]}" 2>/dev/null) || return 1
  lines=("${(@f)out}")
  directive=${lines[-1]}
  [[ $directive == :<-> ]] || return 1
  directive=${directive#:}
  (( directive & 1 )) && return 1

  for line in "${(@)lines[1,-2]}"; do
    [[ -n $line ]] || continue
    value=${line%%$'\t'*}
    description=""
    [[ $line == *$'\t'* ]] && description=${line#*$'\t'}
    # _describe reads "value:description": a colon inside the value is escaped.
    candidates+=("${value//:/\\:}${description:+:$description}")
  done
  if (( ${#candidates} )); then
    _describe -t @PROGRAM@-values 'value' candidates
    return
  fi
  (( directive & 4 )) && return 1
  _files
}

if [[ ${zsh_eval_context[-1]} == loadautofunc ]]; then
  @FUNCTION@ "$@"
else
  compdef @FUNCTION@ @PROGRAM@
fi
)SCRIPT";

}  // namespace

// The "_" prefix gives the function the name the #compdef file is to be saved under.
values::OwnText ZshCompletionScript(const Command& root) {
  return {FillScript(kZshScript, root, "_")};
}

}  // namespace platform::cli

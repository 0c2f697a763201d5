/*
 * Holds the bash completion script as a template and hands it to FillScript with the root command.
 * The script runs the program itself with the words before the cursor, filters and quotes the
 * candidates it answers, and falls back to file names when none fit.
 */
#include "platform/cli/scripts.h"

namespace platform::cli {

namespace {

// Works with and without the bash-completion package; compopt is only called where its failure
// (outside a real completion) does no harm.
constexpr std::string_view kBashScript = R"SCRIPT(# bash completion for @PROGRAM@
# Load it in this shell with: source <(@PROGRAM@ completion bash)

@FUNCTION@()
{
    local cur words cword
    if declare -F _get_comp_words_by_ref >/dev/null 2>&1; then
        _get_comp_words_by_ref -n =: cur words cword
    else
        # The line up to the cursor, split at blanks.
        local line=${COMP_LINE:0:COMP_POINT}
        read -r -a words <<< "$line"
        if [[ -z $line || $line == *[[:blank:]] ]]; then
            cur=""
            words+=("")
        else
            cur=${words[${#words[@]}-1]}
        fi
        cword=$(( ${#words[@]} - 1 ))
    fi
    COMPREPLY=()
    (( cword > 0 )) || return 0

    # A failed request offers nothing.
    local out
    out=$("${words[0]}" @REQUEST@ "${words[@]:1:cword-1}" "$cur" 2>/dev/null) || return 0
    local directive=${out##*$'\n'}
    [[ $directive =~ ^:[0-9]+$ ]] || return 0
    directive=${directive#:}
    (( directive & 1 )) && return 0

    # Bash replaces only what follows the last "=" or ":" that it counts as a word break.
    local breaks="" prefix=""
    [[ $COMP_WORDBREAKS == *=* ]] && breaks+="="
    [[ $COMP_WORDBREAKS == *:* ]] && breaks+=":"
    if [[ -n $breaks && $cur == *[$breaks]* ]]; then
        prefix=${cur%"${cur##*[$breaks]}"}
    fi

    local entry quoted
    if [[ $out == *$'\n'* ]]; then
        while IFS= read -r entry; do
            entry=${entry%%$'\t'*}
            [[ -n $entry && $entry == "$cur"* ]] || continue
            printf -v quoted '%q' "${entry#"$prefix"}"
            COMPREPLY+=("$quoted")
        done <<< "${out%$'\n'*}"
    fi
    if (( ${#COMPREPLY[@]} == 0 && (directive & 4) == 0 )); then
        compopt -o filenames 2>/dev/null || :
        while IFS= read -r entry; do
            COMPREPLY+=("$entry")
        done < <(compgen -f -- "${cur#"$prefix"}")
    fi
    return 0
}

complete -F @FUNCTION@ @PROGRAM@
)SCRIPT";

}  // namespace

// In the script, the answer's last line must be a colon and digits, or nothing is offered. Bit 1
// ends with no candidates, and a clear bit 4 lets file names fill an empty reply. Entries are cut
// at their first tab and must start with the current word. Anything up to the last = or : that
// bash counts as a word break is stripped, so --out=a.txt is offered as a.txt.
values::OwnText BashCompletionScript(const Command& root) {
  return {FillScript(kBashScript, root, "_")};
}

}  // namespace platform::cli

#include "platform/cli/scripts.h"

namespace platform::cli {

namespace {

// Fish filters the candidates by the current token and shows the part after the tab as the
// description.
constexpr std::string_view kFishScript = R"SCRIPT(# fish completion for @PROGRAM@
# Load it in this shell with: @PROGRAM@ completion fish | source

function @FUNCTION@
    set -l tokens (commandline -opc)
    set -l current (commandline -ct)
    # A failed request offers nothing.
    set -l out ($tokens[1] @REQUEST@ $tokens[2..-1] "$current" 2>/dev/null)
    or return 0
    set -l directive $out[-1]
    string match -qr '^:[0-9]+$' -- "$directive"
    or return 0
    set directive (string sub -s 2 -- $directive)
    test (math "bitand($directive, 1)") -eq 0
    or return 0
    set -e out[-1]
    if test (count $out) -gt 0
        printf '%s\n' $out
    else if test (math "bitand($directive, 4)") -eq 0
        __fish_complete_path "$current"
    end
end

complete -c @PROGRAM@ -e
complete -c @PROGRAM@ -f -a '(@FUNCTION@)'
)SCRIPT";

}  // namespace

values::OwnText FishCompletionScript(const Command& root) {
  return {FillScript(kFishScript, root, "__")};
}

}  // namespace platform::cli

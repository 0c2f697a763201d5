/*
 * Holds the PowerShell completion template and fills it for a root command. The script runs the
 * program with the request command and the words up to the cursor. It ignores the output unless
 * the exit code is zero and the last line is a colon followed by digits, and it offers nothing
 * when bit 1 of that number is set. Every other non-empty line is split at the first tab into
 * value and description and kept only if it starts with the typed word. Such a value is wrapped in
 * single quotes, with inner quotes doubled, when it holds a blank or a shell-special character.
 */
#include "platform/cli/scripts.h"

namespace platform::cli {

namespace {

// PowerShell offers path names of its own whenever a native completer returns nothing.
constexpr std::string_view kPowerShellScript = R"SCRIPT(# PowerShell completion for @PROGRAM@
# Load it in this session with: @PROGRAM@ completion powershell | Out-String | Invoke-Expression

Register-ArgumentCompleter -Native -CommandName '@PROGRAM@' -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)

    # The words before the cursor, unquoted; the word being completed is not among them.
    $words = @()
    foreach ($element in $commandAst.CommandElements) {
        if ($element.Extent.EndOffset -ge $cursorPosition) { break }
        if ($element -is [System.Management.Automation.Language.StringConstantExpressionAst]) {
            $words += $element.Value
        } else {
            $words += $element.Extent.Text
        }
    }
    if ($words.Count -eq 0) { return }
    $program = $words[0]
    $request = @($words | Select-Object -Skip 1) + @($wordToComplete)
    # Before PowerShell 7.3 an empty argument does not reach a native program.
    if ($wordToComplete -eq '' -and $PSVersionTable.PSVersion -lt [version]'7.3') { $request[-1] = '""' }

    # A failed request offers nothing.
    $out = @(& $program @REQUEST@ @request 2>$null)
    if ($LASTEXITCODE -ne 0 -or $out.Count -eq 0) { return }
    if ($out[-1] -notmatch '^:(\d+)$') { return }
    $directive = [int]$Matches[1]
    if ($directive -band 1) { return }

    foreach ($line in ($out | Select-Object -SkipLast 1)) {
        if ($line -eq '') { continue }
        $value, $description = $line -split "`t", 2
        if (-not $value.StartsWith($wordToComplete, [System.StringComparison]::Ordinal)) { continue }
        if (-not $description) { $description = $value }
        $text = $value
        if ($value -match '[\s''"`$;,(){}@|&<>#]') { $text = "'" + $value.Replace("'", "''") + "'" }
        [System.Management.Automation.CompletionResult]::new($text, $value, 'ParameterValue', $description)
    }
}
)SCRIPT";

}  // namespace

// The template has no @FUNCTION@ placeholder, so the prefix is left empty.
values::OwnText PowerShellCompletionScript(const Command& root) {
  return {FillScript(kPowerShellScript, root, "")};
}

}  // namespace platform::cli

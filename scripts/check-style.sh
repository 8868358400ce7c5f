#!/usr/bin/env bash
# Checks the code style where it counts, in a few seconds:
# - C++ that clang-format (the project's .clang-format) would change;
# - a QLatin1String or QLatin1Char holding a character beyond ASCII: the
#   sources are UTF-8, and Latin-1 would read each of its bytes as a
#   character of its own ("ZurÃ¼ck");
# - PHP of server/ that `php -l` refuses or that PHP_CodeSniffer reports
#   against server/phpcs.xml (PSR-12 less what the ruleset says why).
# Every file of the working tree is checked, tracked or new, except what
# .gitignore leaves out. Exits 1 and names the files on a finding.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
mapfile -t cpp < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | while read -r f; do
  [ -f "$f" ] && echo "$f"; done)
if ! clang-format --dry-run -Werror "${cpp[@]}"; then
  echo "check-style: C++ not formatted; run: clang-format -i FILE..." >&2
  status=1
fi

if grep -nP 'QLatin1(String|Char)\(\s*(u8)?["'"'"'][^"'"'"']*[^\x00-\x7F]' "${cpp[@]}" >&2; then
  echo "check-style: text beyond ASCII in QLatin1String/QLatin1Char; use QStringLiteral or u\"...\"" >&2
  status=1
fi

mapfile -t php < <(git ls-files --cached --others --exclude-standard -- 'server/*.php' | while read -r f; do
  [ -f "$f" ] && echo "$f"; done)
for f in "${php[@]}"; do
  if ! out=$(php -l "$f" 2>&1); then
    echo "$out" >&2
    status=1
  fi
done
if ! phpcs -q --standard=server/phpcs.xml --report=full "${php[@]}"; then
  echo "check-style: PHP off the coding style of server/phpcs.xml" >&2
  status=1
fi

[ "$status" -eq 0 ] && echo "check-style: ${#cpp[@]} C++ files and ${#php[@]} PHP files in style"
exit "$status"

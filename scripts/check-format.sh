#!/usr/bin/env bash
# check-format.sh: every tracked C++ file is formatted as the committed
# .clang-format says; names those that are not (clang-format -i FILE...
# formats them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
report="$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror 2>&1 >/dev/null || true)"
unformatted="$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)"
if [ -n "$unformatted" ]; then
  echo "not formatted as .clang-format says (clang-format -i FILE...):"
  printf '  %s\n' $unformatted
  exit 1
fi
if [ -n "$report" ]; then
  printf '%s\n' "$report"
  exit 1
fi
echo "every tracked C++ file is formatted ($(git ls-files -- '*.cpp' '*.h' | wc -l) files)"

#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the project differs from the
# house format of .clang-format. `clang-format -i FILE` mends a file.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r -d '' file; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || bad+=("$file")
done < <(git ls-files -z '*.cpp' '*.hpp')
if ((${#bad[@]})); then
    echo "Not in the house format (clang-format -i FILE mends it):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "format: every C++ source is in the house format"

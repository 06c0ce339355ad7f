#!/usr/bin/env bash
# Runs one scenario script through vek-replay in a fresh working folder.
#   NAME.vks     the script
#   NAME.out     the expected transcript (standard output), compared exactly
#   NAME.before/ optional: copied into the working folder before the run
#   NAME.after/  optional: the working folder must equal it after the run;
#                without it the folder must hold nothing new
#   NAME.setup   optional: a bash script that makes what git cannot hold (a
#                named pipe, a device); run in the working folder before the run
#                and in the expected folder; its exit status 77 skips the scenario
# Files named .gitkeep only keep empty folders in git and are ignored. Links are
# compared as links; pipes, devices and sockets by their kind.
set -u
replay=$1
script=$2
base=${script%.vks}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -d $base.before ]]; then
    cp -a "$base.before/." "$work/"
    find "$work" -name .gitkeep -delete
fi
mkdir -p "$work/.expected"
if [[ -d $base.after ]]; then
    cp -a "$base.after/." "$work/.expected/"
elif [[ -d $base.before ]]; then
    cp -a "$base.before/." "$work/.expected/"
fi
find "$work/.expected" -name .gitkeep -delete
if [[ -f $base.setup ]]; then
    for folder in "$work" "$work/.expected"; do
        (cd "$folder" && bash "$base.setup")
        status=$?
        if [[ $status -eq 77 ]]; then
            echo "skipped: $base.setup cannot make what the scenario needs here"
            exit 77
        elif [[ $status -ne 0 ]]; then
            echo "$base.setup failed with status $status"
            exit 1
        fi
    done
fi

actual_out=$(mktemp)
trap 'rm -rf "$work" "$actual_out"' EXIT
(cd "$work" && "$replay" "$script") >"$actual_out" 2>"$work/.stderr"
status=$?
failed=0
if [[ $status -ne 0 ]]; then
    echo "vek-replay exited with status $status:"
    cat "$work/.stderr"
    failed=1
fi
if [[ -f $base.out ]]; then
    if ! diff -u "$base.out" "$actual_out"; then
        echo "transcript differs from $base.out"
        failed=1
    fi
else
    echo "missing expected transcript $base.out; actual transcript:"
    cat "$actual_out"
    failed=1
fi
rm -f "$work/.stderr"
# Pipes, devices and sockets: the same kinds under the same names; diff cannot
# compare them, so they go once compared.
specials() {
    (cd "$1" && find . -path ./.expected -prune -o ! -type f ! -type d ! -type l -printf '%y %P\n' |
        sort)
}
if ! diff <(specials "$work/.expected") <(specials "$work"); then
    echo "pipes, devices or sockets differ from the expected folder"
    failed=1
fi
find "$work" ! -type f ! -type d ! -type l -delete
# Compare the working folder (without .expected) with the expected tree, byte for
# byte, links as links.
if ! (cd "$work" && diff -r -q --no-dereference --exclude=.expected .expected . ) >/dev/null; then
    echo "files differ from the expected folder:"
    (cd "$work" && diff -r --no-dereference --exclude=.expected .expected . | cat -A | head -60)
    failed=1
fi
exit $failed

#!/usr/bin/env bash
# The tables, templates and art under assets/ are written by the generators in tools/. Run every
# generator on a copy of the two folders and fail, naming the files, when the copy differs: an
# asset edited by hand is lost the next time its generator runs.
#
#     generated_content.sh <source dir> <work dir> <python>
set -euo pipefail
src=$1 work=$2 python=${3:-python3}

rm -rf "$work"
mkdir -p "$work"
cp -r "$src/tools" "$src/assets" "$work/"
# Generators read the tables others write, so they run in a fixed order: tables and economy first.
generators=$(cd "$work" && { ls tools/tables/generate_*.py tools/economy/generate_*.py; ls tools/*/generate_*.py; } | awk '!seen[$0]++')
for g in $generators; do
    if ! (cd "$work" && "$python" "$g" > /dev/null 2> "$work/generator.err"); then
        echo "FAIL: $g stopped with an error:"; cat "$work/generator.err"; exit 1
    fi
done
if ! diff -rq "$src/assets" "$work/assets" > "$work/diff.txt"; then
    echo "FAIL: these assets differ from what tools/ generates (edit the generator, then re-run it):"
    sed "s|$work/||g; s|$src/||g" "$work/diff.txt"
    exit 1
fi
echo "every generated asset matches its generator ($(echo "$generators" | wc -w) generators)"

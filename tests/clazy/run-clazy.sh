#!/usr/bin/env bash
# Runs Qt's checker (clazy, level 1) over the project's own sources and fails on any warning.
# Headers are checked through the sources that include them.
#   run-clazy.sh <build dir with compile_commands.json> <source dir>
set -euo pipefail
build_dir=$1
source_dir=$2
folders='AlarmConfig|AlarmConfigUI|simhost|demo'

mapfile -t sources < <(grep -o '"file": *"[^"]*"' "$build_dir/compile_commands.json" \
    | sed 's/^"file": *"\(.*\)"$/\1/' \
    | grep -E "^$source_dir/($folders)/" | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "no sources of $source_dir found in $build_dir/compile_commands.json"; exit 1; }

report=$(printf '%s\n' "${sources[@]}" \
    | xargs -P "$(nproc)" -n 4 clazy-standalone -p "$build_dir" --checks=level1 2>&1 \
    | grep -E 'warning:|error:' | sort -u || true)
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    echo "clazy: $(printf '%s\n' "$report" | wc -l) findings in ${#sources[@]} sources"
    exit 1
fi
echo "clazy: ${#sources[@]} sources clean at level 1"

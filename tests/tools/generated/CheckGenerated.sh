#!/usr/bin/env bash
# The content generators (*.gen.py) are committed beside the files they write, and the build
# reads only the written files. This check runs every generator on a copy of its folder and
# compares the folder afterwards with the committed one, so a generator and its output cannot
# drift apart. Python is not a build dependency: without python3 the check is skipped (exit 77).
set -euo pipefail
top=$1
command -v python3 >/dev/null || { echo "python3 not found: generators not checked"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$top"
mapfile -t gens < <(find content tests -name '*.gen.py' -not -path '*/build*' | sort)
status=0
n=0
for gen in "${gens[@]}"; do
  dir=$(dirname "$gen")
  copy="$scratch/$dir"
  if [ ! -d "$copy" ]; then mkdir -p "$(dirname "$copy")"; cp -r "$dir" "$copy"; fi
  if ! (cd "$copy" && PYTHONDONTWRITEBYTECODE=1 python3 "$(basename "$gen")" >/dev/null); then
    echo "FAIL: $gen did not run"; status=1
  fi
  n=$((n + 1))
done
for dir in $(printf '%s\n' "${gens[@]}" | xargs -n1 dirname | sort -u); do
  if ! diff -rq --exclude=__pycache__ "$dir" "$scratch/$dir"; then
    echo "FAIL: what the generators in $dir write differs from what is committed there;"
    echo "      run them (python3 NAME.gen.py) and commit their output"
    status=1
  fi
done
[ $status -eq 0 ] && echo "the $n generators write exactly what is committed"
exit $status

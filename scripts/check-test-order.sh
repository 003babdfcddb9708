#!/usr/bin/env bash
# Runs every test program of a build in shuffled order (seeds 1, 2 and 3, or
# those given in SEEDS) and then each test alone, six at a time, and prints
# only what fails; a program whose last line is no summary is reported as a
# crash. Tests must leave the program state as they found it, so both runs
# pass exactly when the suite passes in its own order. Not part of the CI run.
#   bash scripts/check-test-order.sh [build folder]
set -uo pipefail
cd "${1:-build}/tests"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
programs=$(ls | grep -E '^(test_|korvane_)' | grep -v 'benchmark\|recorder')

for t in $programs; do
  [ -f "$t" ] && [ -x "$t" ] || continue
  for s in ${SEEDS:-1 2 3}; do echo "$t $s"; done
done | xargs -P6 -L1 bash -c 'out=$(./$0 --gtest_shuffle --gtest_random_seed=$1 2>&1)
  echo "$out" | grep -E "^\[  FAILED  \] [A-Za-z].*\(" | sed "s/^/$0 seed $1: /"
  echo "$out" | grep -qE "^\[  (PASSED|FAILED)  \]" || echo "$0 seed $1: no summary: $(echo "$out" | tail -2)"'

for t in $programs; do
  [ -f "$t" ] && [ -x "$t" ] || continue
  ./"$t" --gtest_list_tests | awk -v p="$t" '/^[^ ]/ { s = $1 } /^  / { print p, s $1 }'
done | xargs -P6 -L1 bash -c 'out=$(./$0 --gtest_filter="$1" 2>&1)
  echo "$out" | grep -qE "^\[  PASSED  \] 1 test|^\[  SKIPPED \] 1 test" || echo "$0 alone $1: $(echo "$out" | grep -E "Failure|FAILED" | head -2 | tr "\n" " ")"'

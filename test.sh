#!/usr/bin/env bash
# Sets everything up, builds, and runs every test in build/: the program's tests and every fuzz
# target replayed over its committed corpus. Ends with one summary line.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# --package: the tools that build and check the Debian packages (tests/packaging).
"$here/scripts/setup.sh" --package || { echo "tests: 0 passed, 1 failed (setup or build failed)"; exit 1; }
build_dir=${VELMORA_BUILD_DIR:-$here/build}

passed=0
failed=0
skipped=0
status=0
# Runs ctest in $1 and adds its counts to the totals.
run_ctest() {
    local log summary
    log=$(mktemp)
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log"
    ((PIPESTATUS[0] == 0)) || status=1
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    # A test that could not run (a missing device or library) says why and is counted apart,
    # never as passed.
    local not_run
    not_run=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped' "$log")
    rm -f "$log"
    if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        failed=$((failed + BASH_REMATCH[1]))
        skipped=$((skipped + not_run))
        passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1] - not_run))
    else
        echo "no test ran in $1"
        failed=$((failed + 1))
        status=1
    fi
}

run_ctest "$build_dir"
echo "tests: $passed passed, $failed failed, $skipped skipped"
exit "$status"

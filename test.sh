#!/usr/bin/env bash
# Sets everything up, builds, and runs every test; ends with one summary line.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh" || { echo "tests: 0 passed, 1 failed (setup or build failed)"; exit 1; }
build_dir=${VELMORA_BUILD_DIR:-$here/build}

log=$(mktemp)
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
rm -f "$log"
if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=${BASH_REMATCH[1]}
    total=${BASH_REMATCH[2]}
    echo "tests: $((total - failed)) passed, $failed failed"
else
    echo "tests: 0 passed, 1 failed (no test ran)"
    status=1
fi
exit "$status"

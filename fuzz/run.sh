#!/usr/bin/env bash
# Fuzzes one target, or all of them one after another, for a given time each.
#
#   fuzz/run.sh TARGET|all SECONDS [libFuzzer options...]
#   fuzz/run.sh list
#
# TARGET is a name from fuzz/CMakeLists.txt (mot, dabdata, label, rds, devices, stations,
# service, library, capture). Builds build-fuzz/ first (clang, address and undefined-behaviour
# sanitizers).
# The run starts from the committed corpus fuzz/corpus/TARGET and works on a copy of it in
# build-fuzz/fuzz/work/TARGET; crashes and the inputs that caused them land in
# build-fuzz/fuzz/artifacts/TARGET/. With FUZZ_MERGE=1 the inputs that found new coverage
# are merged back into the committed corpus (keep it small: it runs in every test run).
# One process, one worker: the machine is shared.
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VELMORA_FUZZ_BUILD_DIR:-$here/build-fuzz}
targets=(mot dabdata label rds devices stations service library capture)

if [[ ${1:-} == list ]]; then
    printf '%s\n' "${targets[@]}"
    exit 0
fi
if (($# < 2)); then
    echo "usage: $0 TARGET|all SECONDS [libFuzzer options...]   (targets: ${targets[*]})" >&2
    exit 2
fi
which=$1
seconds=$2
shift 2
if [[ $which == all ]]; then
    chosen=("${targets[@]}")
else
    chosen=("$which")
fi

"$here/scripts/setup.sh" --fuzz-only || exit 1

status=0
for target in "${chosen[@]}"; do
    binary=$build_dir/bin/fuzz_$target
    if [[ ! -x $binary ]]; then
        echo "no fuzz target \"$target\" (targets: ${targets[*]})" >&2
        exit 2
    fi
    work=$build_dir/fuzz/work/$target
    artifacts=$build_dir/fuzz/artifacts/$target
    mkdir -p "$work" "$artifacts"
    cp -n "$here/fuzz/corpus/$target"/* "$work"/ 2>/dev/null || true

    echo "==> fuzz_$target for ${seconds}s"
    log=$build_dir/fuzz/$target.log
    (cd "$artifacts" && "$binary" -max_total_time="$seconds" -workers=1 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$@" "$work") >"$log" 2>&1
    result=$?
    runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
    speed=$(grep -E '^stat::average_exec_per_sec' "$log" | awk '{print $2}')
    coverage=$(grep -E '#[0-9]+[[:space:]]+DONE' "$log" | grep -oE 'cov: [0-9]+' | tail -n 1)
    if ((result == 0)); then
        echo "    clean: ${runs:-?} runs, ${speed:-?}/s, ${coverage:-cov: ?}"
    else
        status=1
        echo "    FINDING (exit $result): see $log and $artifacts"
        grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5 | sed 's/^/    /'
    fi
    if [[ ${FUZZ_MERGE:-0} == 1 ]]; then
        # Only inputs that reach new code, not new hit counts: the corpus stays small. The
        # control file lies outside /tmp, which each target replaces with a private one.
        (cd "$artifacts" && "$binary" -merge=1 -use_counters=0 -merge_control_file="$build_dir/fuzz/$target.merge" \
            "$here/fuzz/corpus/$target" "$work") >>"$log" 2>&1
        echo "    corpus: $(ls "$here/fuzz/corpus/$target" | wc -l) files"
    fi
done
exit "$status"
